// The zone dialog's model in the edit frame: the member lists and their
// limits, the A and B channels following the members, the repair of stored
// members, the name and hide rules and the store with its upkeep.

#include "editors/channels/zone_editor.h"

#include "support/editor_harness.h"

#include <gtest/gtest.h>

#include <numeric>

namespace qm {
namespace {

using test::membersOf;
using test::numbersOf;

class ZoneEditorTest : public ::testing::Test, public test::EditorHarness<ZoneEditor> {
protected:
    static int button(int memberControl) { return ZoneMembersBase + memberControl; }
    static void select(ZoneEditor& z, std::vector<int> rows) { z.lists().selectAvailable(rows, rows.front()); }
    static std::u16string chosen(const ZoneEditor& z, int list) { return z.form().chosenText(list); }
    // A zone in use with these channel indexes as members.
    void setZone(int index, const std::u16string& name, std::vector<std::int16_t> members, int a, int b)
    {
        ZoneData& z = d().Zones[static_cast<std::size_t>(index)];
        z.Valid = 1;
        z.ZoneName.assignWithNul(name);
        z.CHs = static_cast<std::int16_t>(members.size());
        z.CH_Index.fill(-1);
        std::copy(members.begin(), members.end(), z.CH_Index.begin());
        z.CurWorkCH = static_cast<std::int16_t>(a);
        z.CurWorkCH_Sub = static_cast<std::int16_t>(b);
    }
};

TEST_F(ZoneEditorTest, InMovesTheSelectedRowsInOrderWhileThereIsRoom)
{
    test::useChannels(d(), 300);
    std::vector<std::int16_t> members(245);
    std::iota(members.begin(), members.end(), std::int16_t{0});
    setZone(2, u"Full", members, 0, 1);
    open(LtZones, 3, [&](ZoneEditor& z, RecordEditFrame& frame) {
        ASSERT_EQ(z.lists().members().count(), 245);
        // Available: channels 246..300 in number order; choose ten of them.
        select(z, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        z.press(button(InButton));
        EXPECT_EQ(z.lists().members().count(), 250);
        EXPECT_EQ(numbersOf(z.lists().members().rows).back(), 250);
        int stillSelected = 0;
        for (const ListRow& row : z.lists().available().rows)
            stillSelected += row.selected ? 1 : 0;
        EXPECT_GE(stillSelected, 5);  // the five that did not fit
        EXPECT_EQ(z.lists().available().rows.front().number, 251);

        z.press(button(InButton));  // full: nothing, no message
        EXPECT_EQ(z.lists().members().count(), 250);
        EXPECT_TRUE(messages().empty());
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(d().Zones[2].CHs, 250);
    EXPECT_EQ(d().Zones[2].CH_Index[249], 249);
}

TEST_F(ZoneEditorTest, ButtonsWithoutASelectionShowTheirMessage)
{
    open(LtZones, 1, [&](ZoneEditor& z, RecordEditFrame&) {
        z.press(button(InButton));
        z.press(button(OutButton));
        z.press(button(FirstOrderButton + 2));  // Up
        z.press(button(FirstOrderButton + 3));  // Down
    });
    EXPECT_EQ(messages(), (std::vector{text(langKey(99002)), text(langKey(99003)), text(langKey(99002)),
                                       text(langKey(99002))}));
}

TEST_F(ZoneEditorTest, OutReturnsAChannelToItsPlaceUntilTheAvailableListIsSorted)
{
    // Zone A: members 1, 2, 3, 5 (indexes 0, 1, 2, 4); available 4, 6, 10, 4000.
    open(LtZones, 1, [&](ZoneEditor& z, RecordEditFrame&) {
        EXPECT_EQ(numbersOf(z.lists().available().rows), (std::vector{4, 6, 10, 4000}));
        z.lists().selectMember(1);
        z.press(button(OutButton));
        EXPECT_EQ(numbersOf(z.lists().available().rows), (std::vector{2, 4, 6, 10, 4000}));
        EXPECT_EQ(z.lists().members().current, 1);  // the next member is selected
        z.press(button(FirstOrderButton + 5));      // available list by name
        z.lists().selectMember(0);
        z.press(button(OutButton));
        EXPECT_EQ(numbersOf(z.lists().available().rows).back(), 1);
    });
}

TEST_F(ZoneEditorTest, AAndBFollowTheMembers)
{
    // Zone A: A channel 5 (index 4), B channel 2 (index 1).
    open(LtZones, 1, [&](ZoneEditor& z, RecordEditFrame& frame) {
        EXPECT_EQ(chosen(z, ZoneAChoice), u"Ana 5");
        EXPECT_EQ(chosen(z, ZoneBChoice), u"Digi 2");
        z.lists().selectMember(3);  // Ana 5, the A channel, leaves
        z.press(button(OutButton));
        EXPECT_EQ(chosen(z, ZoneAChoice), u"Ana 1");  // the first member other than B
        EXPECT_EQ(chosen(z, ZoneBChoice), u"Digi 2");
        z.lists().selectMember(0);
        z.press(button(OutButton));
        z.lists().selectMember(0);
        z.press(button(OutButton));  // Digi 2 (B) leaves; Ana 3 alone stays
        EXPECT_EQ(chosen(z, ZoneAChoice), u"Ana 3");
        EXPECT_EQ(chosen(z, ZoneBChoice), u"Ana 3");
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(membersOf(d().Zones[0]), (std::vector{2}));
    EXPECT_EQ(d().Zones[0].CurWorkCH, 2);
    EXPECT_EQ(d().Zones[0].CurWorkCH_Sub, 2);
}

TEST_F(ZoneEditorTest, AStoredZoneWithAEqualToBShowsBothUntilTheMembersChange)
{
    setZone(3, u"Same", {0, 2}, 2, 2);
    open(LtZones, 4, [&](ZoneEditor& z, RecordEditFrame&) {
        EXPECT_EQ(chosen(z, ZoneAChoice), u"Ana 3");
        EXPECT_EQ(chosen(z, ZoneBChoice), u"Ana 3");
        select(z, {0});
        z.press(button(InButton));
        EXPECT_EQ(chosen(z, ZoneAChoice), u"Ana 3");
        EXPECT_EQ(chosen(z, ZoneBChoice), u"Ana 1");  // the first member differing from A
    });
}

TEST_F(ZoneEditorTest, StoredMembersAreRepairedWhenShownEvenOnCancel)
{
    // 5, 9, 5, 12, 14 as channel numbers; channels 12 and 14 in use.
    test::useChannels(d(), 14);
    setZone(4, u"Repair", {4, 8, 4, 11, 13}, 4, 8);
    open(LtZones, 5, [&](ZoneEditor& z, RecordEditFrame&) {
        EXPECT_EQ(numbersOf(z.lists().members().rows), (std::vector{5, 9, 12, 14}));
    });
    EXPECT_EQ(d().Zones[4].CHs, 4);
    EXPECT_EQ(membersOf(d().Zones[4]), (std::vector{4, 8, 11, 13}));
}

TEST_F(ZoneEditorTest, MembersOutsideTheChannelsAreNotShownAndDropOutOnStore)
{
    ZoneData& z = d().Zones[5];
    setZone(5, u"Damaged", {0, 4000, 4500, 1, 3000}, 0, 0);  // VFO A, beyond the list, a channel not in use
    z.CHs = 400;                                             // beyond the member array
    open(LtZones, 6, [&](ZoneEditor& zone, RecordEditFrame& frame) {
        EXPECT_EQ(numbersOf(zone.lists().members().rows), (std::vector{1, 2}));
        for (const ListRow& row : zone.lists().available().rows)
            EXPECT_LE(row.number, ChannelRows);  // the VFOs are never offered
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(membersOf(d().Zones[5]), (std::vector{0, 1}));
}

TEST_F(ZoneEditorTest, NamesAreStoredWithTheirNulAndBlanksOnlyKeepTheZone)
{
    struct Case {
        std::u16string typed;
        int valid;
        std::u16string raw;
    };
    const Case cases[] = {
        {u"Zone 1", 1, std::u16string(u"Zone 1") + u'\0' + std::u16string(9, u' ')},
        {u"Sixteen chars!!!", 1, u"Sixteen chars!!!"},
        {u"   ", 1, std::u16string(1, u'\0') + std::u16string(15, u' ')},
        {u"", 0, u""},
    };
    for (const Case& c : cases) {
        open(LtZones, 1, [&](ZoneEditor& z, RecordEditFrame& frame) {
            z.editText(ZoneNameBox, c.typed);
            frame.store(StoreMove::Ok);
        });
        EXPECT_EQ(d().Zones[0].Valid, c.valid) << std::string(c.typed.begin(), c.typed.end());
        if (c.valid) {
            EXPECT_EQ(d().Zones[0].ZoneName.raw(), c.raw);
        }
        d().Zones[0].Valid = 1;
    }
}

TEST_F(ZoneEditorTest, ANameInUseIsRefusedAndNothingIsWritten)
{
    const ZoneData before = d().Zones[0];
    open(LtZones, 1, [&](ZoneEditor& z, RecordEditFrame& frame) {
        z.editText(ZoneNameBox, u"Zone B");
        z.tick(ZoneHideCheck, true);
        frame.store(StoreMove::Next);
        EXPECT_EQ(z.form()[ZoneNameBox].text, u"Zone B");  // still open on the row
    });
    EXPECT_EQ(messages(), (std::vector{text(langKey(99000))}));
    EXPECT_EQ(d().Zones[0], before);
}

TEST_F(ZoneEditorTest, AnUnusedZoneShowsTheHideBoxClear)
{
    d().Zones[1].ZoneHide = 1;
    open(LtZones, 2, [&](ZoneEditor& z, RecordEditFrame& frame) {
        EXPECT_TRUE(z.form()[ZoneHideCheck].checked);
        frame.store(StoreMove::Next);  // on to zone 3, not in use
        EXPECT_FALSE(z.form()[ZoneHideCheck].checked);
        EXPECT_EQ(z.form()[ZoneNameBox].text, u"Zone 1");
        EXPECT_TRUE(z.lists().members().rows.empty());
        select(z, {0});
        z.press(button(InButton));
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(d().Zones[2].Valid, 1);
    EXPECT_EQ(d().Zones[2].ZoneHide, 0);
}

TEST_F(ZoneEditorTest, TakingAZoneOutOfUseClearsThePriorityZoneNamingIt)
{
    // Priority zone A names zone 2 (1-based); B names zone 1.
    d().Globe.Option.PriZoneB = 1;
    open(LtZones, 2, [&](ZoneEditor& z, RecordEditFrame& frame) {
        while (!z.lists().members().rows.empty()) {
            z.lists().selectMember(0);
            z.press(button(OutButton));
        }
        EXPECT_EQ(z.form()[ZoneAChoice].index, -1);
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(d().Zones[1].Valid, 0);
    EXPECT_EQ(d().Zones[1].CHs, 4);  // the other fields stay
    EXPECT_EQ(d().Globe.Option.PriZoneA, 0);
    EXPECT_EQ(d().Globe.Option.PriZoneB, 1);
}

TEST_F(ZoneEditorTest, OrderButtonsSortOnceAndMoveTheSelectedMember)
{
    open(LtZones, 2, [&](ZoneEditor& z, RecordEditFrame& frame) {
        // Zone B: Ana 5 (5), Ana 10 (10), Last (4000).
        z.press(button(FirstOrderButton + 1));  // by name: "Ana 10" before "Ana 5"
        EXPECT_EQ(numbersOf(z.lists().members().rows), (std::vector{10, 5, 4000}));
        z.lists().selectMember(2);
        z.press(button(FirstOrderButton + 2));  // Up, twice
        z.press(button(FirstOrderButton + 2));
        EXPECT_EQ(numbersOf(z.lists().members().rows), (std::vector{4000, 10, 5}));
        z.press(button(FirstOrderButton + 3));  // Down
        EXPECT_EQ(numbersOf(z.lists().members().rows), (std::vector{10, 4000, 5}));
        z.press(button(FirstOrderButton + 0));  // by number
        EXPECT_EQ(numbersOf(z.lists().members().rows), (std::vector{5, 10, 4000}));
        z.lists().selectMember(2);
        z.press(button(FirstOrderButton + 2));
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(membersOf(d().Zones[1]), (std::vector{4, 3999, 9}));
}

} // namespace
} // namespace qm
