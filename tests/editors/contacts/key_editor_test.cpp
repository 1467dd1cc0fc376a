// The AES and ARC4 key dialogs' model: what a store writes (the key kept
// by an empty box, the digit count, ARC4's padding), the AES number check
// and the key kept masked until asked for.

#include "editors/contacts/key_editor.h"

#include "app/record_editing.h"
#include "codeplug/list_type.h"
#include "program/language.h"
#include "program/data_sets.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "radio/image/radio_areas.h"
#include "radio/image/whole_image.h"
#include "../../app/recording_grid.h"
#include "support/edit_code_plug.h"
#include "support/program_folder.h"
#include "support/scripted_record_dialog.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace qm::key_editor_test {
namespace {

using ScriptedKeyDialog = test::ScriptedRecordDialog<KeyEditor>;
using Step = ScriptedKeyDialog::Step;

// Each helper returns a Step, a callable that the scripted dialog runs on the editor and its
// frame, in list order, while the record is open. This one puts text into the key box the way
// typing would.
Step type(std::u16string text) { return test::typeStep<KeyEditor>(KeyBox, std::move(text)); }
Step press(StoreMove move) { return test::pressStep<KeyEditor>(move); }
// Selects the entry at index in the key number choice. The tests pass the number they expect
// stored: choosing 9 leaves KeyNo 9.
Step chooseNumber(int index)
{
    return [index](KeyEditor& e, RecordEditFrame&) { e.choose(KeyNumberChoice, index); };
}
// Checks the key box at the moment the step runs. Placed after Next or Prev, it checks what the
// newly loaded record shows, not what was typed before.
Step expectBox(std::u16string text)
{
    return [text](KeyEditor& e, RecordEditFrame&) { EXPECT_EQ(e.form()[KeyBox].text, text); };
}

class KeyEditorTest : public ::testing::Test {
protected:
    // Only initAllData fills the working data here; no edit code plug is copied in, so aes() and
    // arc4() start from the filled tables.
    KeyEditorTest() { initAllData(ctx); }

    // Takes the zero-based entry. open takes the one-based row, so open(KeyKind::Aes, 4, ...)
    // edits aes(3).
    AESKeyData& aes(int index) { return ctx.working->AesKeys[static_cast<std::size_t>(index)]; }
    ARC4KeyData& arc4(int index) { return ctx.working->Arc4Keys[static_cast<std::size_t>(index)]; }

    // The key tables and their in-use bits as a write would send them.
    std::vector<std::uint8_t> keysForRadio()
    {
        // The encoding runs on what test::copyOf returns, not on ctx.working. The EXPECT_TRUE
        // matters: if the encoding fails, the bytes compared afterwards mean nothing.
        auto copy = test::copyOf(*ctx.working);
        RadioImage image;
        UnitMap plan;
        EXPECT_TRUE(encodeForWrite(ctx, BlockMarkingState{}, *copy, image, marksInto(plan), {0, 1}, 936, ui));
        std::vector<std::uint8_t> bytes;
        // The four areas are joined in a fixed order: AES keys, AES in-use bits, ARC4 keys, ARC4
        // in-use bits. Two results can then be compared byte for byte.
        for (const auto& area : {area::AesKeyArea, area::AesKeyInUse, area::Arc4KeyArea, area::Arc4KeyInUse}) {
            const auto stretch = image.bytes(area.address, area.length);
            bytes.insert(bytes.end(), stretch.begin(), stretch.end());
        }
        return bytes;
    }

    // The factory gives RecordEditors a scripted dialog that carries the steps, and openRow runs
    // them. Whatever the last step stores is therefore in ctx.working when open returns.
    void open(KeyKind kind, int row, std::vector<Step> steps)
    {
        // The list type comes from the kind's design, so one helper serves both the AES and ARC4
        // dialogs.
        const int listType = keyDesign(kind).listType;
        RecordEditors editors(ctx, ui, grids);
        editors.setEditor(listType, [&] {
            auto dialog = std::make_unique<ScriptedKeyDialog>(kind, texts, ui);
            dialog->steps = std::move(steps);
            return dialog;
        });
        editors.openRow(listType, row);
    }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    ProgramLangTexts texts{ctx};
    test::ScriptedUi ui;
    test::RecordingGrid grids;
};

TEST_F(KeyEditorTest, AesStoreKeepsAStoredKeyForAnEmptyBoxAndCountsTheDigitsTyped)
{
    struct Case {
        const char* name;
        std::uint8_t set;
        std::u16string stored;
        std::uint8_t storedLength;
        std::u16string shown;  // the box at opening
        std::u16string typed;  // empty: the box cleared
        std::uint8_t wantSet;
        std::u16string wantText;
        std::uint8_t wantLength;
    };
    // Each case sets entry 3's stored state, checks the box at opening, types, and presses OK. For
    // "entered, box cleared", KeySet 1 shows ABCDEF; clearing the box keeps ABCDEF with length 6.
    // For "never entered, key typed", 0f is stored as 0F, KeySet becomes 1 and the length becomes
    // 2.
    const Case cases[] = {
        {"default, box left empty", 0, u"0", 0, u"", u"", 0, u"0", 0},
        {"loaded, box left empty", 0, u"ABCDEF", 6, u"", u"", 0, u"ABCDEF", 6},
        {"entered, box cleared", 1, u"ABCDEF", 6, u"ABCDEF", u"", 1, u"ABCDEF", 6},
        {"entered, new key", 1, u"ABCDEF", 6, u"ABCDEF", u"12ab", 1, u"12AB", 4},
        {"never entered, key typed", 0, u"0", 0, u"", u"0f", 1, u"0F", 2},
    };
    // All cases share aes(3), so each case resets KeySet, KeyText and KeyOpt before opening.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        aes(3).KeySet = c.set;
        aes(3).KeyText.assign(c.stored);
        aes(3).KeyOpt = c.storedLength;
        open(KeyKind::Aes, 4, {expectBox(c.shown), type(c.typed), press(StoreMove::Ok)});
        EXPECT_EQ(aes(3).KeySet, c.wantSet);
        EXPECT_EQ(aes(3).KeyText.text(), c.wantText);
        EXPECT_EQ(aes(3).KeyOpt, c.wantLength);
    }
}

// A load forgets which keys were typed in: a dialog that only showed a
// loaded key, left by OK, Previous or Next, leaves the radio that key.
TEST_F(KeyEditorTest, KeyOnlyLookedAtReachesTheRadioAsLoaded)
{
    // Entries 3 and 4 of both tables get an entered key and key number i + 1. The AES key has 20
    // digits, with KeyOpt 20.
    for (int i : {3, 4}) {
        aes(i).KeySet = 1;
        aes(i).KeyNo = static_cast<std::uint8_t>(i + 1);
        aes(i).KeyText.assign(u"0123456789ABCDEF0123");
        aes(i).KeyOpt = 20;
        arc4(i).KeySet = 1;
        arc4(i).KeyNo = static_cast<std::uint8_t>(i + 1);
        arc4(i).KeyText.assign(u"A1B2C3D4E5");
    }
    // The data passes through getCurAllData and setCurAllData before the baseline is encoded, so
    // the baseline is taken after a load.
    getCurAllData(ctx);
    ASSERT_TRUE(setCurAllData(ctx));
    const std::vector<std::uint8_t> loaded = keysForRadio();
    // Offset 34 into AES entry 3's bytes holds the digit count. The baseline must carry 20 there,
    // or the later comparison proves nothing about the count.
    ASSERT_EQ(loaded[area::AesKeys.address(3) - area::AesKeyArea.address + 34], 20) << "the key's digit count";

    // For each kind, row 4 opens with an empty box: the loaded key is not shown. Next, Prev and OK
    // then take entries 3 and 4 through stores with the box untouched.
    for (KeyKind kind : {KeyKind::Aes, KeyKind::Arc4})
        open(kind, 4, {expectBox(u""), press(StoreMove::Next), press(StoreMove::Prev), press(StoreMove::Ok)});
    EXPECT_EQ(aes(3).KeyOpt, 20);
    EXPECT_EQ(aes(4).KeyOpt, 20);
    // Every byte must match the baseline, in-use bits included.
    EXPECT_TRUE(keysForRadio() == loaded);
}

TEST_F(KeyEditorTest, Arc4StorePadsTheKeyWithZerosInFront)
{
    // Row 1 gets 1a2b and number 9, and Next stores it. Row 2 then opens with an empty box, and OK
    // stores it untouched.
    open(KeyKind::Arc4, 1, {type(u"1a2b"), chooseNumber(9), press(StoreMove::Next), expectBox(u""),
                            press(StoreMove::Ok)});
    // Four typed digits are raised to capitals and get six zeros in front, making ten.
    EXPECT_EQ(arc4(0).KeyText.text(), u"0000001A2B");
    EXPECT_EQ(arc4(0).KeySet, 1);
    EXPECT_EQ(arc4(0).KeyNo, 9);
    // Never entered and stored with an empty box: ten zeros, still not entered,
    // and the box stays empty at the next opening.
    EXPECT_EQ(arc4(1).KeyText.text(), u"0000000000");
    EXPECT_EQ(arc4(1).KeySet, 0);
    open(KeyKind::Arc4, 2, {expectBox(u"")});
}

TEST_F(KeyEditorTest, AesNumberHeldByAnotherEntryIsRefusedButItsOwnIsNot)
{
    // Entry 1 (row 2) holds number 7. Row 1 choosing 7 is refused with one message and the choice
    // falls back to index 0. Choosing 5, the row's own number, is accepted silently, and 9 is what
    // OK stores.
    aes(0).KeyNo = 5;
    aes(1).KeyNo = 7;
    open(KeyKind::Aes, 1,
         {chooseNumber(7),
          [](KeyEditor& e, RecordEditFrame&) { EXPECT_EQ(e.form()[KeyNumberChoice].index, 0); },
          chooseNumber(5), chooseNumber(9), press(StoreMove::Ok)});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, getLangText(ctx, langKey(21700)));
    EXPECT_EQ(aes(0).KeyNo, 9);

    // ARC4 numbers may repeat.
    arc4(1).KeyNo = 7;
    // ARC4 row 1 may take 7 although arc4(1) holds it. The message count stays at one from the AES
    // part, so nothing new was said.
    open(KeyKind::Arc4, 1, {chooseNumber(7), press(StoreMove::Ok)});
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(arc4(0).KeyNo, 7);
}

TEST_F(KeyEditorTest, KeyStaysMaskedUntilAskedForAtEveryLoad)
{
    aes(0).KeySet = 1;
    aes(0).KeyText.assign(u"C0FFEE");
    // Both flags must agree: a concealed box goes with an unticked show-key box, and the reverse.
    auto masked = [](bool want) {
        return [want](KeyEditor& e, RecordEditFrame&) {
            EXPECT_EQ(e.form()[KeyBox].concealed, want);
            EXPECT_EQ(e.form()[ShowKeyCheck].checked, !want);
        };
    };
    // Ticking unmasks only the current load. Next and Prev each reload and mask again, and row 1
    // still holds its entered key C0FFEE.
    open(KeyKind::Aes, 1,
         {masked(true), [](KeyEditor& e, RecordEditFrame&) { e.tick(ShowKeyCheck, true); }, masked(false),
          press(StoreMove::Next), masked(true), press(StoreMove::Prev), masked(true), expectBox(u"C0FFEE")});
}

TEST_F(KeyEditorTest, BoxKeepsHexadecimalDigitsOnlyInCapitals)
{
    // The editor is built and loaded without a record-editing frame, so editText receives the raw
    // pasted text.
    KeyEditor editor(KeyKind::Arc4, texts, ui);
    RecordPosition position;
    position.listType = LtArc4Keys;
    position.row = 1;
    editor.load(*ctx.working, position);
    editor.editText(KeyBox, u"ab cd-ef g 0123456789");  // as pasted: the window's filter is not here
    // Spaces, the dash and the g are dropped and a to f become capitals, leaving the ten
    // characters ABCDEF0123.
    EXPECT_EQ(editor.form()[KeyBox].text, u"ABCDEF0123");
}

} // namespace
} // namespace qm::key_editor_test
