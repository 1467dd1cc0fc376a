// The scan list dialog's model in the edit frame: members up to 50, the
// priority lists following them, the revert choices of each priority
// selection, the time lists and the store of the record and settings copies.

#include "editors/channels/scan_list_editor.h"

#include "support/editor_harness.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::membersOf;
using test::numbersOf;

// list turns a ScanSetting into the control number of its list, counted from ScanFirstSetting.
class ScanListEditorTest : public ::testing::Test, public test::EditorHarness<ScanListEditor> {
protected:
    static int button(int memberControl) { return ScanMembersBase + memberControl; }
    static int list(ScanSetting s) { return int{ScanFirstSetting} + int{s}; }
    ScanData& scan() { return d().ScanLists[0]; }
};

// The 48 members are channels 21 to 68. Of the five rows selected only two fit under the cap of
// 50. Channel 21, moved Out, goes to the end of the available list, and the 49 members that are
// stored leave slot 49 at −1.
TEST_F(ScanListEditorTest, InStopsAtFiftyMembersAndOutGoesToTheEnd)
{
    test::useChannels(d(), 120);
    ScanData& s = scan();
    s.CHs = 48;
    for (int k = 0; k < 48; ++k)
        s.CH_Index[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k + 20);
    open(LtScanLists, 1, [&](ScanListEditor& e, RecordEditFrame& frame) {
        const std::vector<int> rows{0, 1, 2, 3, 4};
        e.lists().selectAvailable(rows, 0);
        e.press(button(InButton));
        EXPECT_EQ(e.lists().members().count(), 50);
        EXPECT_EQ(numbersOf(e.lists().members().rows).back(), 2);  // the first two of the five
        e.lists().selectMember(0);
        e.press(button(OutButton));
        EXPECT_EQ(numbersOf(e.lists().available().rows).back(), 21);
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(scan().CHs, 49);
    EXPECT_EQ(scan().CH_Index[49], -1);
}

// The priority lists offer only the current members. When channel 5 leaves, list 1 falls back to
// row 0, which stores 0, and channel 10 chosen in list 2 stores 10 + 1 = 11.
TEST_F(ScanListEditorTest, PriorityListsFollowTheMembersAndStoreChannelNumberPlusOne)
{
    scan().Set.Scn_PriorityCh = 3;
    open(LtScanLists, 1, [&](ScanListEditor& e, RecordEditFrame& frame) {
        // Members 2, 3, 5, 10; priority channel 1 is channel 5, 2 the selected channel.
        EXPECT_EQ(e.form().chosenText(list(PriorityChannel1)), u"Ana 5");
        EXPECT_EQ(e.form().chosenText(list(PriorityChannel2)), text(langKey(10320)));
        EXPECT_TRUE(e.form()[list(PriorityChannel1)].enabled);
        e.lists().selectMember(2);  // channel 5 leaves
        e.press(button(OutButton));
        EXPECT_EQ(e.form()[list(PriorityChannel1)].index, 0);
        EXPECT_EQ(e.form().chosenText(list(PriorityChannel1)), text(langKey(2430)));
        e.choose(list(PriorityChannel2), e.form().findItem(list(PriorityChannel2), u"Ana 10"));
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(scan().Set.Scn_PriorityCH1, 0);
    EXPECT_EQ(scan().Set.Scn_PriorityCH2, 11);  // channel 10
}

TEST_F(ScanListEditorTest, RevertChoicesFollowThePrioritySelection)
{
    struct Case {
        int selection;
        int storedRevert;
        std::vector<int> offered;
        int stored;
    };
    const Case cases[] = {
        {0, 2, {0, 1, 4, 5}, 0},  // a choice not offered shows and stores the first
        {1, 6, {0, 1, 2, 4, 5, 6}, 6},
        {2, 7, {0, 1, 3, 4, 5, 7}, 7},
        {3, 3, {0, 1, 2, 3, 4, 5, 6, 7}, 3},
        {7, 5, {0, 1, 4, 5}, 5},  // a selection outside 0..3 shows row 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(revertChoicesOffered(c.selection < 4 ? c.selection : 0), c.offered);
        scan().Set.Scn_PriorityCh = static_cast<std::uint8_t>(c.selection);
        scan().Set.Scn_RevertCh = static_cast<std::uint8_t>(c.storedRevert);
        open(LtScanLists, 1, [&](ScanListEditor& e, RecordEditFrame& frame) {
            EXPECT_EQ(e.form()[list(RevertChannel)].items.size(), c.offered.size());
            frame.store(StoreMove::Ok);
        });
        EXPECT_EQ(scan().Set.Scn_RevertCh, c.stored) << c.selection;
    }
}

// Selection 2 offers 0, 1, 3, 4, 5 and 7, so 6 gives way to 0 and row 5 means 7. Selection 3
// offers all eight values, so 7 stays in place at row 7.
TEST_F(ScanListEditorTest, ARevertChoiceSurvivesAChangeOfSelectionThatOffersIt)
{
    scan().Set.Scn_PriorityCh = 3;
    scan().Set.Scn_RevertCh = 6;
    open(LtScanLists, 1, [&](ScanListEditor& e, RecordEditFrame& frame) {
        e.choose(list(PrioritySelection), 2);  // does not offer 6: the first choice
        EXPECT_EQ(e.settings().Scn_RevertCh, 0);
        e.choose(list(RevertChannel), 5);      // value 7
        EXPECT_EQ(e.settings().Scn_RevertCh, 7);
        e.choose(list(PrioritySelection), 3);  // offers 7: it stays
        EXPECT_EQ(e.form().chosenText(list(RevertChannel)), e.form()[list(RevertChannel)].items[7]);
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(scan().Set.Scn_PriorityCh, 3);
    EXPECT_EQ(scan().Set.Scn_RevertCh, 7);
}

// Times are counted in tenths of a second. 3 is not in the LookBackTimeA list, so it shows 0.5 and
// stores 5; a dwell of 0 shows 0.1 and stores 1, and the dwell list has 50 entries.
TEST_F(ScanListEditorTest, TimesAreWholeTenthsHeldToTheirLists)
{
    ScanSet& set = scan().Set;
    set.Scn_LookBackTimeA = 3;
    set.Scn_LookBackTimeB = 50;
    set.Scn_DropoutDelay = 17;
    set.Scn_DwellTime = 0;
    open(LtScanLists, 1, [&](ScanListEditor& e, RecordEditFrame& frame) {
        EXPECT_EQ(e.form().chosenText(list(LookBackTimeA)), u"0.5");
        EXPECT_EQ(e.form().chosenText(list(LookBackTimeB)), u"5.0");
        EXPECT_EQ(e.form().chosenText(list(DropoutDelayTime)), u"1.7");
        EXPECT_EQ(e.form().chosenText(list(DwellTime)), u"0.1");
        EXPECT_EQ(e.form()[list(DwellTime)].items.size(), 50u);
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(set.Scn_LookBackTimeA, 5);
    EXPECT_EQ(set.Scn_LookBackTimeB, 50);
    EXPECT_EQ(set.Scn_DropoutDelay, 17);
    EXPECT_EQ(set.Scn_DwellTime, 1);
}

// A name of only spaces disables the settings frame. On store only Valid changes, and the dwell
// choice made before is dropped.
TEST_F(ScanListEditorTest, ABlankNameTakesTheListOutOfUseAndKeepsItsContents)
{
    const ScanData before = scan();
    open(LtScanLists, 1, [&](ScanListEditor& e, RecordEditFrame& frame) {
        e.choose(list(DwellTime), 9);
        e.editText(ScanNameBox, u"   ");
        EXPECT_FALSE(e.form()[ScanFrame].enabled);
        frame.store(StoreMove::Ok);
    });
    ScanData expected = before;
    expected.Valid = 0;
    EXPECT_EQ(scan(), expected);
}

// After the name is cleared and typed again the stored dwell 4 shows once more, because the choice
// of row 9 is not kept.
TEST_F(ScanListEditorTest, TypingANameAgainShowsTheSettingsCopyAgain)
{
    scan().Set.Scn_DwellTime = 4;
    open(LtScanLists, 1, [&](ScanListEditor& e, RecordEditFrame&) {
        e.choose(list(DwellTime), 9);
        e.editText(ScanNameBox, u"");
        e.editText(ScanNameBox, u"S");
        EXPECT_TRUE(e.form()[ScanFrame].enabled);
        EXPECT_EQ(e.form().chosenText(list(DwellTime)), u"0.4");
    });
}

// Slot 4 repeats channel index 2. The repeat is shown once among the numbers counted from one, and
// the stored list keeps the indexes counted from zero without it.
TEST_F(ScanListEditorTest, ADuplicateMemberIsShownAndStoredOnce)
{
    ScanData& s = scan();
    s.CHs = 5;
    s.CH_Index[4] = 2;
    open(LtScanLists, 1, [&](ScanListEditor& e, RecordEditFrame& frame) {
        EXPECT_EQ(numbersOf(e.lists().members().rows), (std::vector{2, 3, 5, 10}));
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(membersOf(scan()), (std::vector{1, 2, 4, 9}));
}

// Row 2 is out of use, so it offers every channel in use under the next default name. Storing a
// name that is already taken shows the message of key 99000, keeps the typed name and leaves the
// record out of use.
TEST_F(ScanListEditorTest, AnUnusedListOffersEveryChannelUnderTheNextDefaultName)
{
    open(LtScanLists, 2, [&](ScanListEditor& e, RecordEditFrame& frame) {
        EXPECT_EQ(e.form()[ScanNameBox].text, u"Scan List 1");
        EXPECT_EQ(numbersOf(e.lists().available().rows), (std::vector{1, 2, 3, 4, 5, 6, 10, 4000}));
        e.editText(ScanNameBox, u"Scan 1");
        e.lists().selectAvailable(std::vector{0}, 0);
        e.press(button(InButton));
        frame.store(StoreMove::Ok);  // the name is taken
        EXPECT_EQ(e.form()[ScanNameBox].text, u"Scan 1");
    });
    EXPECT_EQ(messages(), (std::vector{text(langKey(99000))}));
    EXPECT_EQ(d().ScanLists[1].Valid, 0);
}

} // namespace
} // namespace qm
