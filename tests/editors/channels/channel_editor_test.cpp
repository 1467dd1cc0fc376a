// The channel dialog's model without widgets: the kind table and the other
// control rules, the number boxes, showing records the lists cannot show
// plainly, and the store step and stepping through the edit frame.

#include "editors/channels/channel_editor.h"

#include "app/record_editing.h"
#include "codeplug/list_type.h"
#include "program/default_channel.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "../../app/recording_grid.h"
#include "support/edit_code_plug.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace qm {
namespace {

using test::membersOf;

// The channel model in a dialog whose buttons a script presses.
class ScriptedChannelDialog final : public RecordDialog {
public:
    using Step = std::function<void(ChannelEditor&, RecordEditFrame&)>;

    // Builds the real ChannelEditor. The picker is moved in, and the dialog's steps stay empty
    // until set.
    ScriptedChannelDialog(ProgramContext& ctx, UserInterface& ui, ChannelEditorMemory& memory, ContactPicker picker)
        : editor(ctx, ui, memory, std::move(picker))
    {
    }

    ChannelEditor& model() override { return editor; }
    // Runs the steps in order. closed is checked before each step, so a step that closes the
    // dialog ends the run, and any later steps are skipped.
    void exec(RecordEditFrame& frame) override
    {
        for (std::size_t k = 0; k < steps.size() && !closed; ++k)
            steps[k](editor, frame);
    }
    // Only records the close; exec reads the flag before running the next step.
    void close() override { closed = true; }

    ChannelEditor editor;
    std::vector<Step> steps;
    bool closed = false;
};

// A box as the user edits it: enters it, types the text, leaves it.
void typeInto(ChannelEditor& editor, int box, std::u16string_view text)
{
    // Enter, edit, then leave, so the box's leave rules run as they would after real typing.
    editor.enterBox(box);
    editor.editText(box, text);
    editor.leaveBox(box);
}

// A step that stores through the frame with the given move, for example Next or Ok.
ScriptedChannelDialog::Step press(StoreMove move)
{
    return [move](ChannelEditor&, RecordEditFrame& frame) { frame.store(move); };
}

// Only sets the text and never leaves the box; the store step is left to apply the name.
ScriptedChannelDialog::Step name(std::u16string text)
{
    return [text](ChannelEditor& editor, RecordEditFrame&) { editor.editText(NameBox, text); };
}

class ChannelEditorTest : public ::testing::Test {
protected:
    // Starts from the edit code plug and turns on both APRS options, so APRS controls are active
    // in the tested rules.
    ChannelEditorTest()
    {
        initAllData(ctx);
        *ctx.working = *test::editCodePlug();
        ctx.settings.extendedOptions[ExtAprs] = 1;
        ctx.settings.extendedOptions[ExtAnalogAprsRx] = 1;
    }

    DataSet& d() { return *ctx.working; }
    // Rows are 1-based: row 1 is Channels[0].
    ChannelData& channel(int row) { return d().Channels[static_cast<std::size_t>(row - 1)]; }
    std::u16string text(int key) { return getLangText(ctx, LangKey::fromTag(key)); }

    // A model showing the row, as the edit frame loads it.
    ChannelEditor& show(int row)
    {
        // The picker records the choice it was shown and returns picked. Leaving picked empty
        // means the user chose nothing.
        editor = std::make_unique<ChannelEditor>(ctx, ui, memory, [this](const ContactChoice& shown) {
            pickerSaw = shown;
            return picked;
        });
        RecordPosition position;
        position.listType = LtChannels;
        position.row = row;
        position.recordIndex = row - 1;
        editor->load(d(), position);
        return *editor;
    }
    const FormControl& control(int id) const { return editor->form()[id]; }
    std::u16string chosen(int id) const { return editor->form().chosenText(id); }

    // Opens the row in a dialog running the steps, as a double-click does.
    // The steps run in turn until one closes the dialog; after the last the
    // user leaves (Cancel).
    void open(int row, std::vector<ScriptedChannelDialog::Step> steps)
    {
        // RecordEditors repaints through grids, so tests can check which rows were redrawn. The
        // factory hands the steps to each dialog it makes.
        RecordEditors editors(ctx, ui, grids);
        editors.setEditor(LtChannels, [&] {
            auto dialog = std::make_unique<ScriptedChannelDialog>(ctx, ui, memory, ContactPicker{});
            dialog->steps = std::move(steps);
            return dialog;
        });
        editors.openRow(LtChannels, row);
    }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::ScriptedUi ui;
    test::RecordingGrid grids;
    ChannelEditorMemory memory;
    std::unique_ptr<ChannelEditor> editor;
    std::optional<ContactChoice> picked;
    std::optional<ContactChoice> pickerSaw;
};

// ---- The kind table ----

// What each kind leaves enabled (E) or disabled (D), encryption rows aside.
struct KindRow {
    int control;
    // One letter per kind, 0 to 3. For example, "EDDD" is enabled only for kind 0.
    const char* byKind;  // kinds 0 to 3
};
const KindRow KindTable[] = {
    {AnalogAprsMuteCheck, "EDED"}, {BandwidthChoice, "EDDD"}, {DecodeTypeChoice, "EDEE"},
    {EncodeTypeChoice, "EDEE"},    {CtcssBox, "EDEE"},        {SquelchChoice, "EDEE"},
    {SignalChoice, "EDDD"},        {PttIdChoice, "EDDD"},     {TwoToneDecodeChoice, "EDDD"},
    {ReverseCheck, "EDED"},        {ContactButton, "DEEE"},   {RadioIdChoice, "DEEE"},
    {ColourCodeChoice, "DEEE"},    {SlotChoice, "DEEE"},      {GroupListChoice, "DEEE"},
    {DmrModeChoice, "DEEE"},       {SmsForChoice, "DEEE"},    {TdmaAdaptiveCheck, "DEEE"},
    {CallConfirmationCheck, "DEEE"}, {RangingCheck, "DEEE"},  {SmsConfirmationCheck, "DEEE"},
    {TalkerAliasCheck, "DEEE"},    {DigitalAprsRxCheck, "EEEE"},
};

// The encryption rows for kinds 1 to 3 by the key mode and the cipher:
// numbered list, cipher, ARC4 key, AES key, multi key, random key.
struct EncryptionRow {
    int mode;
    int cipher;  // 0 AES, 1 ARC4
    // One letter per EncryptionRows control, in order. Mode 0 rows have four letters, so the multi
    // and random keys go unchecked.
    const char* states;
};
const EncryptionRow EncryptionTable[] = {
    {0, 0, "EDDD"},  // multi and random keys are not touched
    {0, 1, "EDDD"},
    {1, 0, "DEDEEE"},
    {1, 1, "DEEDDD"},
};
constexpr int EncryptionRows[] = {DigitalEncryptionChoice, EncryptTypeChoice, Arc4KeyChoice,
                                  AesKeyChoice,            MultiKeyChoice,    RandomKeyChoice};

// Each key mode and cipher is tried with each kind on row 2, against both the kind table and the
// encryption rows.
TEST_F(ChannelEditorTest, KindTableWithTheEncryptionRows)
{
    for (const EncryptionRow& e : EncryptionTable) {
        d().OptionEx.EncryptionType() = static_cast<std::uint8_t>(e.mode);
        for (int kind = 0; kind < 4; ++kind) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " mode " << e.mode << " cipher " << e.cipher);
            ChannelEditor& m = show(2);  // a digital channel
            // The cipher is chosen before the kind, so the states checked are those the kind
            // change leaves.
            m.choose(EncryptTypeChoice, e.cipher);
            m.choose(TypeChoice, kind);
            EXPECT_EQ(m.working().Type, kind);
            for (const KindRow& row : KindTable)
                EXPECT_EQ(control(row.control).enabled, row.byKind[kind] == 'E') << "control " << row.control;
            const std::string_view states = e.states;
            // An analog channel disables the first four; the multi and
            // random keys keep what the digital kind gave them.
            for (std::size_t k = 0; k < (kind == 0 ? 4 : states.size()); ++k) {
                bool enabled = kind != 0 && states[k] == 'E';
                if (kind == 2 && EncryptionRows[k] == AesKeyChoice && e.mode == 1)
                    enabled = true;  // a kind 2 channel keeps its AES key in both ciphers
                EXPECT_EQ(control(EncryptionRows[k]).enabled, enabled) << "encryption row " << k;
            }
        }
    }
}

TEST_F(ChannelEditorTest, KindsSelectTheirFirstRows)
{
    channel(1).WN = 1;
    channel(1).RPGA = 2;
    ChannelEditor& m = show(1);
    m.choose(TypeChoice, 1);
    // Row 1 starts with WN 1, and choosing kind 1 resets it to the bandwidth list's first row.
    EXPECT_EQ(m.working().WN, 0) << "the bandwidth list's own rule stores its first row";
    EXPECT_EQ(m.working().RPGA, 2) << "kind 1 only disables the signalling";
    m.choose(TypeChoice, 2);
    EXPECT_EQ(m.working().RPGA, 0);
    m.choose(TypeChoice, 0);
    EXPECT_TRUE(control(DecodeTypeChoice).enabled);
    EXPECT_TRUE(control(CtcssBox).enabled);
}

TEST_F(ChannelEditorTest, SquelchListFollowsTonesSignallingAndReverse)
{
    struct Case {
        int decode, encode;
        bool reverse;
        int signal;
        std::vector<int> modes;  // rows of the complete list
    };
    // Each case sets decode, encode, reverse and signalling, then lists the expected squelch rows.
    // For example, decode 1 offers rows 0 and 1, but the same with reverse offers only row 0.
    const Case cases[] = {
        {0, 0, false, 0, {0}},          {1, 0, false, 0, {0, 1}},    {0, 0, false, 1, {0, 2}},
        {2, 0, false, 3, {0, 1, 2, 3, 4}}, {0, 1, true, 0, {0, 1}},  {1, 0, true, 0, {0}},
    };
    for (const Case& c : cases) {
        ChannelEditor& m = show(1);
        m.choose(DecodeTypeChoice, c.decode);
        m.choose(EncodeTypeChoice, c.encode);
        m.tick(ReverseCheck, c.reverse);
        m.choose(SignalChoice, c.signal);
        std::vector<std::u16string> expected;
        for (int k : c.modes)
            expected.push_back(text(20068 + k));
        EXPECT_EQ(control(SquelchChoice).items, expected) << c.decode << c.encode << c.reverse << c.signal;
    }
}

TEST_F(ChannelEditorTest, TxPermitKeepsItsRowAcrossKindsWhereTheListHasIt)
{
    ChannelEditor& m = show(1);
    // Row 2 exists in both the analog and digital permit lists, so it survives the change to kind
    // 1. Row 3 exists only in the digital list and falls back to row 0 for kind 0.
    m.choose(TxPermitChoice, 2);
    m.choose(TypeChoice, 1);
    EXPECT_EQ(control(labelOf(TxPermitChoice)).text, text(20081));
    EXPECT_EQ(control(TxPermitChoice).items.size(), 4u);
    EXPECT_EQ(control(TxPermitChoice).index, 2);
    m.choose(TxPermitChoice, 3);
    m.choose(TypeChoice, 0);
    EXPECT_EQ(control(labelOf(TxPermitChoice)).text, text(20027));
    EXPECT_EQ(control(TxPermitChoice).index, 0) << "the analog list has no fourth row";
    EXPECT_EQ(m.working().RepLock, 0);
}

TEST_F(ChannelEditorTest, DmrModesSetThroughModeAndTdmaAndTheColourCodes)
{
    struct Case {
        int mode;
        int simplex, tdma, cc;
        std::size_t codes;
    };
    // Modes 0 and 1 keep CC 15 with 16 colour codes. Modes 2 and 3 reset CC to 0 and offer 15
    // codes.
    for (const Case& c : {Case{0, 1, 0, 15, 16}, Case{1, 0, 0, 15, 16}, Case{2, 1, 1, 0, 15}, Case{3, 1, 2, 0, 15}}) {
        channel(2).CC = 15;
        channel(2).TDMA = 0;
        // Stores a mode different from the one chosen, so the choice always changes the mode.
        channel(2).DmrMode = static_cast<std::uint8_t>((c.mode + 1) % 4);  // a choice that changes the mode
        ChannelEditor& m = show(2);
        m.choose(DmrModeChoice, c.mode);
        EXPECT_EQ(m.working().simplex, c.simplex) << c.mode;
        EXPECT_EQ(m.working().TDMA, c.tdma) << c.mode;
        EXPECT_EQ(m.working().CC, c.cc) << c.mode;
        EXPECT_EQ(control(ColourCodeChoice).items.size(), c.codes) << c.mode;
    }
}

TEST_F(ChannelEditorTest, CheckBoxCouplings)
{
    ChannelEditor& m = show(1);
    // Talk-around unticks reverse and clears Invert. Ticking analog APRS mute ticks digital APRS
    // receive, and unticking that clears the mute.
    m.tick(ReverseCheck, true);
    m.tick(TalkAroundCheck, true);
    EXPECT_FALSE(control(ReverseCheck).checked);
    EXPECT_EQ(m.working().Invert, 0);
    EXPECT_EQ(m.working().TalkAround, 1);
    m.tick(AnalogAprsMuteCheck, true);
    EXPECT_TRUE(control(DigitalAprsRxCheck).checked);
    EXPECT_EQ(m.working().BS_Mode, 1);
    m.tick(DigitalAprsRxCheck, false);
    EXPECT_FALSE(control(AnalogAprsMuteCheck).checked);
    EXPECT_EQ(m.working().AnaAprsMute, 0);
}

TEST_F(ChannelEditorTest, AesKeyNoneDisablesMultiAndRandomKeys)
{
    d().OptionEx.EncryptionType() = 1;
    d().AesKeys[0].KeyNo = 7;
    ChannelEditor& m = show(2);
    // Choosing row 1 stores EMG_Key 1. Row 0 (no key) disables the multi and random keys.
    m.choose(AesKeyChoice, 1);
    EXPECT_EQ(m.working().EMG_Key, 1);
    EXPECT_TRUE(control(MultiKeyChoice).enabled);
    m.choose(AesKeyChoice, 0);
    EXPECT_FALSE(control(MultiKeyChoice).enabled);
    EXPECT_FALSE(control(RandomKeyChoice).enabled);
}

// ---- Number boxes ----

TEST_F(ChannelEditorTest, FrequenciesAgainstTheBand)
{
    struct Case {
        std::u16string_view rx, tx;
        std::u16string_view rxShown, txShown;
        int dup;
        double offset;
        bool talkAroundKept;
        std::size_t messages;
    };
    // Transmit below receive gives Dup 2; above gives Dup 1 with the difference as offset. A
    // receive frequency of 520 is refused with one message. A transmit frequency of 500 is clamped
    // to the limit 480, giving an offset of 41.5.
    const Case cases[] = {
        {u"438.5", u"438.5", u"438.50000", u"438.50000", 0, 0, true, 0},
        {u"438.5", u"430", u"438.50000", u"430.00000", 2, 8.5, false, 0},
        {u"438.5", u"440.0125", u"438.50000", u"440.01250", 1, 1.5125, false, 0},
        {u"520", u"430.025", u"430.02500", u"430.02500", 0, 0, true, 1},  // the old receive frequency stays
        {u"438.5", u"500", u"438.50000", u"480.00000", 1, 41.5, false, 1},  // the nearest limit
    };
    for (const Case& c : cases) {
        // Reset for each case because the previous case wrote to the working channel.
        channel(1).RX_Fre = 430.025;
        channel(1).TalkAround = 1;
        ui.messages.clear();
        ChannelEditor& m = show(1);
        m.editText(RxBox, c.rx);
        // Only the transmit box is left, so its leave rules run while the receive text is still as
        // typed.
        typeInto(m, TxBox, c.tx);
        SCOPED_TRACE(std::string(c.rx.begin(), c.rx.end()) + " / " + std::string(c.tx.begin(), c.tx.end()));
        EXPECT_EQ(control(RxBox).text, c.rxShown);
        EXPECT_EQ(control(TxBox).text, c.txShown);
        EXPECT_EQ(m.working().Dup, c.dup);
        EXPECT_NEAR(m.working().Offset_Fre, c.offset, 1e-9);
        EXPECT_EQ(control(TalkAroundCheck).checked, c.talkAroundKept);
        EXPECT_EQ(ui.messages.size(), c.messages);
    }
}

TEST_F(ChannelEditorTest, CorrectionAndUserToneAreHeldToTheirRanges)
{
    struct Case {
        int box;
        std::u16string_view typed, shown;
        int stored;
    };
    // The correction is shown tenfold and stored in tenths: 1257 shows 1250 and stores 125. Tones
    // are held to 50.0..260.0 and stored in tenths, so 88.46 becomes 88.5 and 885. Unreadable tone
    // text shows 251.1.
    const Case cases[] = {
        {CorrectionBox, u"1257", u"1250", 125}, {CorrectionBox, u"-37", u"-30", -3},
        {CorrectionBox, u"x", u"0", 0},         {CtcssBox, u"45", u"50.0", 500},
        {CtcssBox, u"300", u"260.0", 2600},     {CtcssBox, u"abc", u"251.1", 2511},
        {CtcssBox, u"88.46", u"88.5", 885},
    };
    for (const Case& c : cases) {
        ChannelEditor& m = show(1);
        typeInto(m, c.box, c.typed);
        EXPECT_EQ(control(c.box).text, c.shown);
        EXPECT_EQ(c.box == CtcssBox ? m.working().Define_CTCSS : m.working().Offset_Fre_Ex, c.stored)
            << std::string(c.typed.begin(), c.typed.end());
    }
}

TEST_F(ChannelEditorTest, CorrectionShowsItsTenfoldWithoutOverflow)
{
    // The shown text is ten times the stored value. -32768 gives -327680, which does not fit in
    // int16, so the text must be built in a wider type.
    channel(1).Offset_Fre_Ex = 4000;
    EXPECT_EQ(show(1).form()[CorrectionBox].text, u"40000");
    channel(1).Offset_Fre_Ex = -32768;
    EXPECT_EQ(show(1).form()[CorrectionBox].text, u"-327680");
}

TEST_F(ChannelEditorTest, NameRules)
{
    // Code page 936 stores each of these letters in two bytes. After trimming blanks, 16 bytes
    // hold eight letters, so the last two are cut.
    ctx.ansiCodePage = 936;
    ChannelEditor& m = show(1);
    m.editText(NameBox, u"  \u9891\u9053\u9891\u9053\u9891\u9053\u9891\u9053\u9891\u9053 ");
    EXPECT_EQ(control(NameBox).text, u"\u9891\u9053\u9891\u9053\u9891\u9053\u9891\u9053") << "trimmed, then cut to 16 bytes";
    // An empty name disables the settings panel. Entering the box again fills in a default name
    // and re-enables it.
    m.editText(NameBox, u"");
    EXPECT_FALSE(control(SettingsPanel).enabled);
    m.enterBox(NameBox);
    EXPECT_FALSE(control(NameBox).text.empty()) << "an empty box takes the default name";
    EXPECT_TRUE(control(SettingsPanel).enabled);
}

// ---- Showing ----

TEST_F(ChannelEditorTest, VfoWithoutNameShowsItsRowTextInALockedBox)
{
    // With no stored name, row 4001 shows "VFO A" in a box the user cannot edit.
    channel(4001).Name.setNul();
    show(4001);
    EXPECT_EQ(control(NameBox).text, u"VFO A");
    EXPECT_FALSE(control(NameBox).enabled);
}

TEST_F(ChannelEditorTest, UnusedRowShowsAFreshChannel)
{
    // Row 7 is unused in the edit code plug. It shows a named fresh channel whose receive
    // frequency is the band's receive midpoint.
    ASSERT_EQ(channel(7).Valid, 0);
    ChannelEditor& m = show(7);
    EXPECT_FALSE(control(NameBox).text.empty());
    EXPECT_TRUE(control(SettingsPanel).enabled);
    EXPECT_DOUBLE_EQ(m.working().RX_Fre, ctx.band.Limits.rxMid(0));
}

TEST_F(ChannelEditorTest, ValuesTheListsCannotShowPlainly)
{
    // Each value has no plain row. TDMA 1 limits the colour list to 15 entries, so CC 15 shows as
    // "0" but stays stored until the user chooses.
    channel(2).TDMA = 1;
    channel(2).CC = 15;
    channel(2).EMG_Key = 3;  // AES key entry 2, which has no number
    d().AesKeys[2].KeyNo = 0;
    channel(2).ScanList = 255;
    channel(2).Call_ID = 9999;  // no contact
    ChannelEditor& m = show(2);
    EXPECT_EQ(chosen(ColourCodeChoice), u"0");
    EXPECT_EQ(control(ColourCodeChoice).items.size(), 15u);
    EXPECT_EQ(m.working().CC, 15) << "kept until the user chooses";
    EXPECT_EQ(chosen(AesKeyChoice), text(20050));
    EXPECT_EQ(m.working().EMG_Key, 3);
    EXPECT_EQ(chosen(ScanListChoice), text(20089));
    EXPECT_EQ(control(ContactButton).text, u"");
    // Call_ID 9999 matches no contact, so the button is empty and contactText reports -1.
    EXPECT_EQ(m.contactText(), u"-1 ");
}

TEST_F(ChannelEditorTest, DmrModeAboveTheListShowsItsFirstRowAndStays)
{
    // Mode 7 is beyond the list. The list shows row 0 while the stored mode stays 7.
    channel(2).DmrMode = 7;
    ChannelEditor& m = show(2);
    EXPECT_EQ(control(DmrModeChoice).index, 0);
    EXPECT_EQ(m.working().DmrMode, 7);
}

TEST_F(ChannelEditorTest, TonesOutsideTheirListsShowAndStoreTheFirstRow)
{
    channel(1).Dec_Type = 2;
    channel(1).Dec_DCS = 512;
    channel(1).Enc_Type = 2;
    channel(1).Enc_DCS = 1024;
    channel(1).Dec_CTCSS = 51;
    ChannelEditor& m = show(1);
    // Out-of-list DCS codes show the first code, D000I or D000N. The encode value is rewritten to
    // 0 at once, and the decode list is shown because Dec_Type is 2.
    EXPECT_EQ(chosen(DecodeDcsChoice), u"D000I");
    EXPECT_EQ(chosen(EncodeDcsChoice), u"D000N");
    EXPECT_EQ(m.working().Enc_DCS, 0);
    EXPECT_EQ(chosen(DecodeCtcssChoice), text(20002));
    EXPECT_TRUE(control(DecodeDcsChoice).visible);
    EXPECT_FALSE(control(DecodeCtcssChoice).visible);
}

TEST_F(ChannelEditorTest, CouplingsHoldOneFixedWayWhateverWasShownBefore)
{
    for (int before : {1, 2}) {
        channel(1).Invert = 1;
        channel(1).TalkAround = 1;
        channel(1).AnaAprsMute = 1;
        channel(1).BS_Mode = 0;
        // Leaves a tick on the row shown first, so the test shows that loading row 1 does not
        // inherit it.
        channel(before).TalkAround = 1;  // the row shown first leaves its own ticks
        ChannelEditor& m = show(before);
        RecordPosition position;
        position.listType = LtChannels;
        position.row = 1;
        position.recordIndex = 0;
        m.load(d(), position);
        // Row 1 has both Invert and TalkAround set. Reverse stays ticked and talk-around is
        // cleared, and AnaAprsMute forces BS_Mode to 1.
        EXPECT_TRUE(control(ReverseCheck).checked);
        EXPECT_FALSE(control(TalkAroundCheck).checked);
        EXPECT_EQ(m.working().Invert, 1);
        EXPECT_EQ(m.working().TalkAround, 0);
        EXPECT_EQ(m.working().BS_Mode, 1);
        EXPECT_TRUE(control(DigitalAprsRxCheck).checked);
    }
}

// ---- The contact button ----

TEST_F(ChannelEditorTest, ContactPickerChoiceOrNone)
{
    ChannelEditor& m = show(2);  // contact 1 "Bob"
    const std::u16string before = control(ContactButton).text;
    // With picked empty, the picker sees the current contact name, nothing changes, and the memory
    // records the pick. Tips on focus are turned off only for the receive box.
    m.press(ContactButton);
    ASSERT_TRUE(pickerSaw.has_value());
    EXPECT_EQ(pickerSaw->name, before);
    EXPECT_EQ(control(ContactButton).text, before) << "none chosen: nothing changes";
    EXPECT_TRUE(memory.contactChosen);
    EXPECT_TRUE(memory.tipsOff) << "a digital channel";
    EXPECT_FALSE(m.tipOnFocus(RxBox));
    EXPECT_TRUE(m.tipOnFocus(NameBox));

    // The returned code is that of Contacts[3], so Call_ID becomes index 3.
    picked = ContactChoice{u"TG 91", d().Contacts[3].Code, {}};
    m.press(ContactButton);
    EXPECT_EQ(control(ContactButton).text, u"TG 91");
    EXPECT_EQ(m.working().Call_ID, 3);
}

// ---- Storing and stepping ----

TEST_F(ChannelEditorTest, EmptiedNameTakesTheChannelOutOfUse)
{
    const ChannelData before = channel(5);
    // Channel 5 is index 4 and belongs to zone 0. Storing with an empty name marks it unused,
    // drops the other edits, and removes it from the zones.
    ASSERT_TRUE(std::ranges::count(membersOf(d().Zones[0]), 4));
    open(5, {[](ChannelEditor& m, RecordEditFrame&) { m.choose(PowerChoice, 3); }, name(u""), press(StoreMove::Ok)});
    EXPECT_EQ(channel(5).Valid, 0);
    EXPECT_EQ(channel(5).Power, before.Power) << "the edits are dropped";
    EXPECT_EQ(channel(5).Name.raw(), before.Name.raw());
    EXPECT_FALSE(std::ranges::count(membersOf(d().Zones[0]), 4)) << "the references follow";
}

TEST_F(ChannelEditorTest, NamesAreStoredWithNulAndBlanks)
{
    // "Abc" is stored as the letters, a NUL, then blanks up to 16 units. A 16-character name fills
    // the field with no NUL.
    open(5, {name(u"Abc"), press(StoreMove::Next), name(u"Sixteen chars 16"), press(StoreMove::Ok)});
    EXPECT_EQ(channel(5).Name.raw(), std::u16string_view(u"Abc\0            ", 16));
    EXPECT_EQ(channel(6).Name.raw(), u"Sixteen chars 16");
    EXPECT_EQ(channel(6).Valid, 1);
}

TEST_F(ChannelEditorTest, UniquenessBySameName)
{
    struct Case {
        int sameName;
        bool sameFrequency;
        const char* message;  // none: stored
    };
    // With sameName 0 any duplicate name is refused. With 1, only a duplicate name on the same
    // frequency is refused, and otherwise the store goes through.
    const Case cases[] = {{0, false, "This name is already in use!"},
                          {1, true, "The same channel already exists!"},
                          {1, false, nullptr}};
    for (const Case& c : cases) {
        *ctx.working = *test::editCodePlug();
        ctx.settings.user.sameName = static_cast<std::int16_t>(c.sameName);
        // Channel 5 copies channel 1, which is named "Ana 1" in these cases, with the receive
        // frequency equal or 1 higher.
        channel(5) = channel(1);
        channel(5).RX_Fre = c.sameFrequency ? channel(1).RX_Fre : channel(1).RX_Fre + 1;
        channel(5).Name.assignWithNul(u"Other");
        const ChannelData before = channel(5);
        ui.messages.clear();
        grids.rows.clear();
        open(5, {name(u"Ana 1"), press(StoreMove::Next)});  // then Cancel
        if (c.message) {
            EXPECT_EQ(ui.texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(channel(5).Name.text(), before.Name.text()) << "nothing written";
            // A refused store repaints only row 5. A successful Next also repaints row 6.
            EXPECT_EQ(grids.rows, (test::Rows{{LtChannels, 5}})) << "no step: left where it was";
        } else {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(channel(5).Name.text(), u"Ana 1");
            EXPECT_EQ(grids.rows, (test::Rows{{LtChannels, 5}, {LtChannels, 6}}));
        }
    }
}

TEST_F(ChannelEditorTest, NextSavesRepaintsAndShowsTheNextRow)
{
    open(5, {name(u"Five"), press(StoreMove::Next), name(u"Six"), press(StoreMove::Ok)});
    EXPECT_EQ(channel(5).Name.text(), u"Five");
    EXPECT_EQ(channel(6).Name.text(), u"Six");
    EXPECT_EQ(grids.rows, (test::Rows{{LtChannels, 5}, {LtChannels, 6}}));
}

TEST_F(ChannelEditorTest, VfoRowsStoreTheirShownNameAndStopAtVfoB)
{
    channel(4001).Name.setNul();
    bool nextOnVfoB = true;
    // Next from VFO A moves to the next row, where Next is disabled. Ok then stores VFO A's shown
    // name.
    open(4001, {press(StoreMove::Next), [&](ChannelEditor& m, RecordEditFrame& f) {
                    nextOnVfoB = m.form()[NextButton].enabled;
                    f.store(StoreMove::Ok);
                }});
    EXPECT_EQ(channel(4001).Name.text(), u"VFO A");
    EXPECT_EQ(channel(4001).Valid, 1);
    EXPECT_FALSE(nextOnVfoB);
}

TEST_F(ChannelEditorTest, StoreRunsTheLeaveRulesOfTheFocusedBoxFirst)
{
    open(1, {[](ChannelEditor& m, RecordEditFrame& frame) {
                 m.enterBox(RxBox);
                 // Storing while the receive box still has focus runs its leave rules first, so
                 // the typed frequency is stored.
                 m.editText(RxBox, u"438.5");  // confirmed by the click, never left
                 frame.store(StoreMove::Ok);
             }});
    EXPECT_DOUBLE_EQ(channel(1).RX_Fre, 438.5);
}

TEST_F(ChannelEditorTest, OkStoresThePowerListAsItStands)
{
    open(1, {[](ChannelEditor& m, RecordEditFrame& frame) {
                 m.choose(PowerChoice, 2);
                 frame.store(StoreMove::Ok);
             }});
    EXPECT_EQ(channel(1).Power, 2);
}

TEST_F(ChannelEditorTest, TemplateOkStoresTheTemplateAndItsFile)
{
    ctx.editDefaultChannel = true;
    // Row 0 edits the template. With no row to name it after, entering the empty name box leaves
    // it empty.
    ChannelEditor& m = show(0);
    m.editText(NameBox, u"");
    typeInto(m, RxBox, u"445");
    m.enterBox(NameBox);  // no row to name the template after
    EXPECT_EQ(m.form()[NameBox].text, u"");
    m.storeTemplate();
    // The empty template name is stored as a NUL followed by 15 blanks.
    EXPECT_EQ(ctx.defaultChannel.Name.raw(), std::u16string_view(u"\0               ", 16));
    EXPECT_DOUBLE_EQ(ctx.defaultChannel.RX_Fre, 445);
    EXPECT_TRUE(std::filesystem::exists(ctx.configFolder / DefaultChannelFile));
    EXPECT_TRUE(ui.messages.empty());
    const ChannelData stored = ctx.defaultChannel;
    ctx.defaultChannel = {};
    // Reloading from the file written by storeTemplate restores the same receive frequency.
    loadDefaultChannel(ctx);
    EXPECT_DOUBLE_EQ(ctx.defaultChannel.RX_Fre, stored.RX_Fre);
}

} // namespace
} // namespace qm
