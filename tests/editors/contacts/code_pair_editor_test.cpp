// The code pair dialog's model: the code normaliser, the leave rules of the
// two boxes (the second shown masked once left) and the store, which runs
// both leave rules.

#include "editors/contacts/code_pair_editor.h"

#include "app/record_editing.h"
#include "codeplug/digit_text.h"
#include "codeplug/list_type.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "../../app/recording_grid.h"
#include "support/program_folder.h"
#include "support/scripted_record_dialog.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace qm::code_pair_editor_test {
namespace {

using ScriptedCodePairDialog = test::ScriptedRecordDialog<CodePairEditor>;
using Step = ScriptedCodePairDialog::Step;

Step type(int box, std::u16string text) { return test::typeStep<CodePairEditor>(box, std::move(text)); }
Step press(StoreMove move) { return test::pressStep<CodePairEditor>(move); }
Step expectBoxes(std::u16string first, std::u16string second)
{
    return [first, second](CodePairEditor& e, RecordEditFrame&) {
        EXPECT_EQ(e.form()[FirstCodeBox].text, first);
        EXPECT_EQ(e.form()[SecondCodeBox].text, second);
    };
}

// The text the second box shows once it has been left. Every case expects it there, whatever was
// typed.
const std::u16string Masked = getCodeShowText(0);

// The output is always four hex digits. "&H" marks hex and the digits are uppercased. Texts with
// no number give "0000", while a numeric zero is raised to "0001". Values over 65535, such as
// "&H10000" (65536) and "70000", give "FFFF". "2.5" gives "0002", and "255" read as decimal gives
// "00FF".
TEST(CheckEncrypt, NormalisesToFourDigitsWithin1To65535)
{
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"&H", u"0000"},      {u"", u"0000"},        {u"ABC", u"0000"},    {u"&H0", u"0001"},
        {u"&HABC", u"0ABC"},   {u"&HFFFF", u"FFFF"},  {u"&H10000", u"FFFF"}, {u"&Hffff", u"FFFF"},
        {u"0", u"0001"},       {u"70000", u"FFFF"},   {u"2.5", u"0002"},    {u"255", u"00FF"},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(checkEncrypt(text), want) << std::string(text.begin(), text.end());
}

class CodePairEditorTest : public ::testing::Test {
protected:
    // Only initAllData runs here, without the edit code plug, so every pair starts at its default.
    // The first test checks that default as 65535 for both codes.
    CodePairEditorTest() { initAllData(ctx); }

    // The index is 0-based, while open takes the 1-based grid row, so row 5 edits pair(4).
    EMG_CodeData& pair(int index) { return ctx.working->CodePairs[static_cast<std::size_t>(index)]; }

    void open(int row, std::vector<Step> steps)
    {
        RecordEditors editors(ctx, ui, grids);
        editors.setEditor(LtCodePairs, [&] {
            auto dialog = std::make_unique<ScriptedCodePairDialog>(texts);
            dialog->steps = std::move(steps);
            return dialog;
        });
        editors.openRow(LtCodePairs, row);
    }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    // Built from ctx, so it must be declared after ctx. The dialog receives these texts instead of
    // the context.
    ProgramLangTexts texts{ctx};
    test::ScriptedUi ui;
    test::RecordingGrid grids;
};

// Both codes of the default pair show as "FFFF", and storing with Ok changes nothing.
TEST_F(CodePairEditorTest, DefaultPairShowsFourDigitsAndStaysOnOk)
{
    ASSERT_EQ(pair(0), (EMG_CodeData{65535, 65535}));
    open(1, {expectBoxes(u"FFFF", u"FFFF"), press(StoreMove::Ok)});
    EXPECT_EQ(pair(0), (EMG_CodeData{65535, 65535}));
}

// Each case resets pair(4) to {0x4321, 0x1234}, so a kept second code shows up as 0x1234. Typed
// digits are read as hex, so "12" stores 0x12. An empty or five-character second box keeps the old
// code.
TEST_F(CodePairEditorTest, LeaveRulesOfBothBoxes)
{
    struct Case {
        const char* name;
        std::u16string first, second;  // typed
        std::u16string shownFirst;
        EMG_CodeData stored;
    };
    const Case cases[] = {
        {"zero is raised to 1", u"0", u"0", u"0001", {1, 1}},
        // The store runs the leave rule again: "0000" is raised to 1.
        {"empty first box shows 0000, empty second keeps its code", u"", u"", u"0000", {1, 0x1234}},
        {"three digits get a leading zero", u"abc", u"12", u"0ABC", {0x0ABC, 0x12}},
        {"five characters keep the second code", u"FFFF", u"12345", u"FFFF", {65535, 0x1234}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pair(4) = {0x4321, 0x1234};
        // The first box shows its normalised text, and the second shows the mask in every case.
        open(5, {type(FirstCodeBox, c.first), type(SecondCodeBox, c.second), expectBoxes(c.shownFirst, Masked),
                 press(StoreMove::Ok)});
        EXPECT_EQ(pair(4), c.stored);
    }
}

// Row 31 edits pair(30). Both boxes are typed but never left, and Next still stores 7 and 8,
// because the store runs both leave rules. Row 32 (pair 31) then shows its codes as plain digits,
// not masked, and its Next button is disabled. Ok there stores its unchanged values.
TEST_F(CodePairEditorTest, StoreRunsBothLeaveRulesAndNextShowsPlainDigits)
{
    pair(31) = {0x10, 0x20};
    open(31, {[](CodePairEditor& e, RecordEditFrame&) {
                  e.editText(FirstCodeBox, u"7");   // typed, never left
                  e.editText(SecondCodeBox, u"8");
              },
              press(StoreMove::Next), expectBoxes(u"0010", u"0020"),
              [](CodePairEditor& e, RecordEditFrame&) { EXPECT_FALSE(e.form()[NextButton].enabled); },
              press(StoreMove::Ok)});
    EXPECT_EQ(pair(30), (EMG_CodeData{7, 8}));
    EXPECT_EQ(pair(31), (EMG_CodeData{0x10, 0x20}));
}

// Follows Code_E through the box events. Entering while the mask is shown keeps 2. Leaving with
// "0" raises it to 1. Entering the second box after typing "0" takes 0 as it stands. Ok then
// stores 1, because the store's leave rule raises 0 again.
TEST_F(CodePairEditorTest, EnteringTheSecondBoxTakesItsDigitsAsTyped)
{
    pair(0) = {1, 2};
    open(1, {[](CodePairEditor& e, RecordEditFrame&) {
                 e.enterBox(SecondCodeBox);
                 e.leaveBox(SecondCodeBox);  // the mask shown
                 e.enterBox(SecondCodeBox);  // the mask changes nothing
                 EXPECT_EQ(e.pair().Code_E, 2);
                 e.editText(SecondCodeBox, u"0");
                 e.enterBox(FirstCodeBox);   // leaving raises 0 to 1
                 EXPECT_EQ(e.pair().Code_E, 1);
                 e.editText(SecondCodeBox, u"0");
                 e.enterBox(SecondCodeBox);  // entering takes the digits as they stand
                 EXPECT_EQ(e.pair().Code_E, 0);
             },
             press(StoreMove::Ok)});
    EXPECT_EQ(pair(0), (EMG_CodeData{1, 1}));
}

} // namespace
} // namespace qm::code_pair_editor_test
