// The FM channel, repeater offset and roaming channel dialogs' models in the
// edit frame: their range rules and messages, the empty rules and the upkeep.

#include "editors/channels/fm_editor.h"
#include "editors/channels/offset_editor.h"
#include "editors/channels/roam_channel_editor.h"

#include "codeplug/band_table.h"
#include "codeplug/frequency_text.h"
#include "platform/utf8.h"
#include "support/editor_harness.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Each test gets a fresh harness for FmEditor. The harness supplies open, ui, messages, text and
// d, and d() is the data that stores write into.
class FmEditorTest : public ::testing::Test, public test::EditorHarness<FmEditor> {};

TEST_F(FmEditorTest, LeavingTheBoxHoldsTheFrequencyToTheBand)
{
    struct Case {
        std::u16string typed;
        std::u16string shown;
        bool message;
    };
    // Traced against the band of 76 to 108: 75 is raised to 76.00 and 200 is lowered to 108.00,
    // each with one warning. 87.456 lies inside the band and is only rounded to two places. Text
    // that does not read as a number, and empty text, both leave the box empty with no message.
    const Case cases[] = {
        {u"75", u"76.00", true}, {u"200", u"108.00", true}, {u"87.456", u"87.46", false},
        {u"1.2.3", u"", false},  {u"", u"", false},
    };
    for (const Case& c : cases) {
        // Cleared for each case so the count below sees only this case's messages.
        ui.messages.clear();
        open(LtFmChannels, 1, [&](FmEditor& fm, RecordEditFrame&) {
            // The correction runs when the box is left, so the text is typed between entering and
            // leaving it.
            fm.enterBox(FmFrequencyBox);
            fm.editText(FmFrequencyBox, c.typed);
            fm.leaveBox(FmFrequencyBox);
            EXPECT_EQ(fm.form()[FmFrequencyBox].text, c.shown);
        });
        // The narrowing copy labels a failing case; every typed text here is plain ASCII.
        EXPECT_EQ(messages().size(), c.message ? 1u : 0u) << std::string(c.typed.begin(), c.typed.end());
        if (c.message) {
            EXPECT_EQ(messages()[0], text(OutOfRangeText));
            EXPECT_EQ(ui.messages[0].icon, Icon::Warning);
        }
    }
}

TEST_F(FmEditorTest, StoresTheRoundedValueAndAnEmptyTextTakesAChannelOutOfUse)
{
    // FM channel 4 (index 3) is the working FM channel.
    open(LtFmChannels, 2, [&](FmEditor& fm, RecordEditFrame& frame) {
        // A store rounds the same way leaving the box does: row 2 writes 87.46 to FM[1].
        fm.editText(FmFrequencyBox, u"87.456");  // stored without leaving the box
        // Next stores row 2 and loads row 3, which is FM[2]; the empty text then stores that
        // channel as out of use.
        frame.store(StoreMove::Next);
        fm.editText(FmFrequencyBox, u"");
        frame.store(StoreMove::Next);
        // Row 4 is loaded here, and its stored value shows with two decimals.
        EXPECT_EQ(fm.form()[FmFrequencyBox].text, u"91.00");
        fm.editText(FmFrequencyBox, u"");
        frame.store(StoreMove::Ok);
    });
    EXPECT_DOUBLE_EQ(d().FM[1].RxFre, 87.46);
    EXPECT_EQ(d().FM[2].Valid, 0);
    EXPECT_DOUBLE_EQ(d().FM[2].RxFre, 90.0);  // the frequency stays
    EXPECT_EQ(d().FM[3].Valid, 0);
    EXPECT_EQ(d().Globe.Option.Work_FMCH, 0);  // the first FM channel in use
}

TEST_F(FmEditorTest, TheVfoRowKeepsItsScanEntryAndIgnoresAnEmptyText)
{
    // A copy of the VFO record, so the whole record can be compared after the store.
    const FMData vfo = d().FM[FmVfo];
    open(LtFmChannels, 101, [&](FmEditor& fm, RecordEditFrame& frame) {
        // On the VFO row the scan choice shows entry 0 and cannot be changed.
        EXPECT_EQ(fm.form()[FmScanChoice].index, 0);
        EXPECT_FALSE(fm.form()[FmScanChoice].enabled);
        // An empty text on the VFO row is not stored, so the record below equals the copy.
        fm.editText(FmFrequencyBox, u"");
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(d().FM[FmVfo], vfo);
    // Index 10 is marked unused so that row 11 opens as a new channel.
    d().FM[10].Valid = 0;
    open(LtFmChannels, 11, [&](FmEditor& fm, RecordEditFrame& frame) {
        EXPECT_EQ(fm.form()[FmFrequencyBox].text, u"");
        EXPECT_EQ(fm.form()[FmScanChoice].index, 1);  // a new channel is scanned
        fm.editText(FmFrequencyBox, u"100.1");
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(d().FM[10].Valid, 1);
    EXPECT_EQ(d().FM[10].Scan, 1);
}

class OffsetEditorTest : public ::testing::Test, public test::EditorHarness<OffsetEditor> {};

TEST_F(OffsetEditorTest, OffsetsAreHeldToTheirRangeWithTheirMessages)
{
    struct Case {
        std::u16string typed;
        double stored;
        std::optional<LangKey> message;
    };
    // Traced cases: 0.0005 is below 0.001 and is stored as 0 with message 99023, while 0.000001
    // becomes 0 with no message. 95 is held to 90 with message 99024. -5 is stored as 5, and empty
    // text stores 0 with no message.
    const Case cases[] = {
        {u"0.0005", 0, langKey(99023)},   {u"0.000001", 0, std::nullopt}, {u"0.6", 0.6, std::nullopt},
        {u"95", 90, langKey(99024)},      {u"90", 90, std::nullopt},      {u"0.001", 0.001, std::nullopt},
        {u"", 0, std::nullopt},           {u"-5", 5, std::nullopt},
    };
    for (const Case& c : cases) {
        // checkOffset is called on its own, with no dialog open; it returns the value to store and
        // an optional message key.
        const CheckedOffset checked = checkOffset(c.typed);
        EXPECT_DOUBLE_EQ(checked.value, c.stored) << std::string(c.typed.begin(), c.typed.end());
        EXPECT_EQ(checked.message.has_value(), c.message.has_value());
        // Keys are compared only when both sides have one; a missing or extra message already
        // fails the line above.
        if (c.message && checked.message) {
            EXPECT_EQ(checked.message->number(), c.message->number());
        }
    }
    // Message 99024 names the upper limit in its text.
    EXPECT_NE(text(langKey(99024)).find(u"90 MHz"), std::u16string::npos);
}

TEST_F(OffsetEditorTest, AnEmptyEntrySwitchesTheChoiceNamingItOff)
{
    // The UHF repeater offset names entry 1.
    open(LtAutoRepOffsets, 1, [&](OffsetEditor& offset, RecordEditFrame& frame) {
        // Entry 1, which is AutoRepFreqs[0], opens with 5 MHz shown to five decimals.
        EXPECT_EQ(offset.form()[OffsetBox].text, u"5.00000");
        offset.editText(OffsetBox, u"");
        // Emptying the box and storing with Next writes 0, turns UhfAutoRep off with no message,
        // and loads row 2.
        frame.store(StoreMove::Next);
        EXPECT_EQ(offset.form()[OffsetBox].text, u"0.00000");
        // On row 2, 0.0005 is stored as 0 with message 99023, the only message this test records.
        offset.editText(OffsetBox, u"0.0005");
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(d().AutoRepFreqs[0], 0.0);
    EXPECT_EQ(d().Globe.Option.UhfAutoRep, 0);
    EXPECT_EQ(messages(), (std::vector{text(langKey(99023))}));
}

class RoamChannelEditorTest : public ::testing::Test, public test::EditorHarness<RoamChannelEditor> {
protected:
    // Band limits of 400 to 480 MHz are parsed into ctx.band.Limits before every test; the
    // corrections below are traced against them.
    RoamChannelEditorTest() { EXPECT_TRUE(getBandFreRange(u"UHF{400 - 480 MHz}", ctx.band.Limits)); }
    // Fills all three boxes without entering or leaving them, so any correction happens only
    // during the store.
    static void type(RoamChannelEditor& e, const std::u16string& rx, const std::u16string& tx,
                     const std::u16string& name)
    {
        e.editText(RoamRxBox, rx);
        e.editText(RoamTxBox, tx);
        e.editText(RoamNameBox, name);
    }
};

TEST_F(RoamChannelEditorTest, ANewChannelShowsItsDefaultsAndNeedsAFrequency)
{
    // Row 10 is RoamChannels[9], an unused record, so it opens with defaults.
    open(LtRoamChannels, 10, [&](RoamChannelEditor& e, RecordEditFrame& frame) {
        EXPECT_EQ(e.form()[RoamRxBox].text, u"");
        EXPECT_EQ(e.form()[RoamNameBox].text, u"Roam Channel 1");
        EXPECT_EQ(e.form().chosenText(RoamColourChoice), text(langKey(11912)));
        EXPECT_EQ(e.form().chosenText(RoamSlotChoice), text(langKey(11912)));
        // Three refused stores, each adding one message. The first has no receive frequency and
        // the second has no transmit frequency. In the third the two frequencies are equal once
        // 438.51234 is corrected to 438.51235.
        frame.store(StoreMove::Ok);
        e.editText(RoamRxBox, u"438.51234");
        frame.store(StoreMove::Ok);
        e.editText(RoamTxBox, u"438.51235");
        frame.store(StoreMove::Ok);
        // A refused store keeps the dialog open and keeps the corrected box text.
        EXPECT_EQ(e.form()[RoamRxBox].text, u"438.51235");  // the corrected values stay shown
    });
    EXPECT_EQ(messages(), (std::vector{text(langKey(99122)), text(langKey(99123)), text(langKey(99124))}));
    // No store succeeded, so record 9 stays unused.
    EXPECT_EQ(d().RoamChannels[9].Valid, 0);
}

TEST_F(RoamChannelEditorTest, FrequenciesAreBroughtIntoTheReceiveBands)
{
    open(LtRoamChannels, 10, [&](RoamChannelEditor& e, RecordEditFrame& frame) {
        // 438.51234 is inside the band and is corrected to 438.51235; 500 is above 480 and draws
        // the out-of-range message.
        type(e, u"438.51234", u"500", u"Far");
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(messages(), (std::vector{text(OutOfRangeText)}));
    const Wander_CHData& ch = d().RoamChannels[9];
    EXPECT_EQ(ch.Valid, 1);
    EXPECT_NEAR(ch.RX_Freq, 438.51235, 1e-9);
    EXPECT_DOUBLE_EQ(ch.TX_Freq, 480.0);  // a new record: the nearest band limit
    // The name is padded with spaces to 16 characters: 3 letters plus 13 spaces.
    EXPECT_EQ(ch.WCName.raw(), u"Far" + std::u16string(13, u' '));
    // The default choices, left untouched, are stored as CC 16 and Slot 2.
    EXPECT_EQ(ch.CC, 16);
    EXPECT_EQ(ch.Slot, 2);
}

TEST_F(RoamChannelEditorTest, NamesAreUniqueAndClearingEverythingTakesTheChannelOutOfUse)
{
    const Wander_CHData before = d().RoamChannels[0];
    open(LtRoamChannels, 1, [&](RoamChannelEditor& e, RecordEditFrame& frame) {
        // Another channel is already named Roam 2, so this store is refused with message 99000 and
        // nothing is written.
        e.editText(RoamNameBox, u"Roam 2");
        frame.store(StoreMove::Ok);
        // With all three boxes empty, the store only clears Valid; every other field keeps its old
        // value.
        type(e, u"", u"", u"");
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(messages(), (std::vector{text(langKey(99000))}));
    Wander_CHData expected = before;
    expected.Valid = 0;
    EXPECT_EQ(d().RoamChannels[0], expected);
}

TEST_F(RoamChannelEditorTest, RefusingChecksRunBeforeTheBandCorrectionAndFocusTheirBox)
{
    const std::u16string band = text(OutOfRangeText);
    struct Case {
        std::u16string rx, tx, name;
        std::vector<std::u16string> messages;
        std::u16string rxShown, txShown;  // the boxes after the store
        int focus;                        // -1: the focus is not moved
        bool stored;
    };
    // The refusing checks run on the typed text in the order receive, transmit, name. Each one
    // focuses its own box and leaves 500 and 600 uncorrected. Only when all three pass are both
    // boxes held to 480, and the now-equal frequencies are refused without moving the focus. The
    // last case passes every check and is stored.
    const Case cases[] = {
        {u"", u"500", u"New", {text(langKey(99122))}, u"", u"500", RoamRxBox, false},
        {u"500", u"", u"New", {text(langKey(99123))}, u"500", u"", RoamTxBox, false},
        {u"500", u"600", u"Roam 2", {text(langKey(99000))}, u"500", u"600", RoamNameBox, false},
        // Both held to the band limit: equal after the correction.
        {u"500", u"600", u"New", {band, band, text(langKey(99124))}, u"480.00000", u"480.00000", -1, false},
        {u"438.5", u"500", u"New", {band}, u"438.50000", u"480.00000", -1, true},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        open(LtRoamChannels, 10, [&](RoamChannelEditor& e, RecordEditFrame& frame) {
            type(e, c.rx, c.tx, c.name);
            // Focus requests carry a serial; a different serial after the store means the store
            // asked for focus.
            const FocusRequest before = e.form().focusRequest();
            frame.store(StoreMove::Ok);
            EXPECT_EQ(e.form()[RoamRxBox].text, c.rxShown);
            EXPECT_EQ(e.form()[RoamTxBox].text, c.txShown);
            const FocusRequest after = e.form().focusRequest();
            EXPECT_EQ(after.serial != before.serial ? after.control : -1, c.focus);
        });
        const std::string row = toUtf8(c.rx + u" " + c.tx + u" " + c.name);
        EXPECT_EQ(messages(), c.messages) << row;
        // closed must match stored in every case: the dialog closes only on the row that gets
        // stored.
        EXPECT_EQ(closed, c.stored) << row;
        EXPECT_EQ(d().RoamChannels[9].Valid, c.stored ? 1 : 0) << row;
    }
}

} // namespace
} // namespace qm
