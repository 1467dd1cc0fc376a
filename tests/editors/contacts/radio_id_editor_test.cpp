// The radio ID dialog's model: the ID box's leave rule, the default name,
// the colour code kept, and the store step through the edit frame.

#include "editors/contacts/radio_id_editor.h"

#include "app/record_editing.h"
#include "codeplug/digit_text.h"
#include "codeplug/list_type.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "../../app/recording_grid.h"
#include "support/edit_code_plug.h"
#include "support/program_folder.h"
#include "support/scripted_record_dialog.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm::radio_id_editor_test {
namespace {

using ScriptedRadioIdDialog = test::ScriptedRecordDialog<RadioIdEditor>;

// Tests the radio ID dialog's model, mostly by scripting it through the same record editors the
// list grid uses. Each test builds a ScriptedRadioIdDialog from a list of steps, and RecordEditors
// opens it on a one-based row. The steps then type into boxes, press a store move or check the
// form in between. The results are read back from ctx.working, which the fixture fills from the
// shared edit code plug, and from the messages the scripted UI collected. The type and press
// helpers wrap the support steps so the step lists stay short.
ScriptedRadioIdDialog::Step type(int box, std::u16string text) { return test::typeStep<RadioIdEditor>(box, text); }
ScriptedRadioIdDialog::Step press(StoreMove move) { return test::pressStep<RadioIdEditor>(move); }

class RadioIdEditorTest : public ::testing::Test {
protected:
    RadioIdEditorTest()
    {
        // initAllData must run first so that ctx.working exists before the fixture's code plug is
        // copied over it.
        initAllData(ctx);
        *ctx.working = *test::editCodePlug();
    }

    // Takes a zero-based record index, while the grid rows are one-based: row 2 opens person(1).
    PersonData& person(int index) { return ctx.working->RadioIDs[static_cast<std::size_t>(index)]; }

    // Each call builds a fresh RecordEditors. The factory captures steps by reference, so it is
    // only valid while openRow runs inside this call.
    void open(int row, std::vector<ScriptedRadioIdDialog::Step> steps)
    {
        RecordEditors editors(ctx, ui, grids);
        editors.setEditor(LtRadioIds, [&] {
            auto dialog = std::make_unique<ScriptedRadioIdDialog>(ctx);
            dialog->steps = std::move(steps);
            return dialog;
        });
        editors.openRow(LtRadioIds, row);
    }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::ScriptedUi ui;
    test::RecordingGrid grids;
};

TEST_F(RadioIdEditorTest, IdBoxHoldsTheIdToItsRangeOnLeaving)
{
    // Pairs of typed and shown text: 0 is raised to 1, a too-large ID is cut to 16777215, leading
    // zeros go, text that is not all digits is cleared, and empty stays empty.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"0", u"1"}, {u"99999999", u"16777215"}, {u"007", u"7"}, {u"1e5", u""}, {u"", u""}, {u"16777215", u"16777215"},
    };
    for (const auto& [typed, shown] : cases) {
        RadioIdEditor editor(ctx);
        RecordPosition position;
        position.listType = LtRadioIds;
        // Row 3 is record index 2, keeping the grid's one-based row beside the zero-based record
        // index.
        position.row = 3;
        position.recordIndex = 2;
        editor.load(*ctx.working, position);
        editor.enterBox(RadioIdBox);
        editor.editText(RadioIdBox, typed);  // as pasted: the window's key filter is not here
        editor.leaveBox(RadioIdBox);
        // The typed text is narrowed per unit for the failure message, which is only readable
        // because every case is ASCII.
        EXPECT_EQ(editor.form()[RadioIdBox].text, shown) << std::string(typed.begin(), typed.end());
    }
}

TEST_F(RadioIdEditorTest, StoresIdAndNameKeepsTheColourCode)
{
    // person(1) is in use, and its colour code must survive the store.
    person(1).CC = 7;
    // person(2) is out of use, and this leftover must end up as 0 once the record is taken into
    // use.
    person(2).CC = 9;  // an unused record's leftover
    // Row 2 is person(1): it gets 1234. Next stores and moves to row 3, person(2), which gets 55,
    // then the name check runs, then OK stores.
    open(2, {type(RadioIdBox, u"1234"), press(StoreMove::Next), type(RadioIdBox, u"55"),
             [](RadioIdEditor& e, RecordEditFrame&) {
                 e.enterBox(RadioNameBox);  // the default name comes in
                 EXPECT_EQ(e.form()[RadioNameBox].text, u"Radio 1");
             },
             press(StoreMove::Ok)});
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(person(1).Code, 1234);
    // The name of person(1) was not touched by the script, so it keeps its code plug value.
    EXPECT_EQ(person(1).Name.text(), u"Me too");
    EXPECT_EQ(person(1).CC, 7);
    EXPECT_EQ(person(2).Valid, 1);
    EXPECT_EQ(person(2).Code, 55);
    EXPECT_EQ(person(2).Name.text(), u"Radio 1");
    EXPECT_EQ(person(2).CC, 0);
}

TEST_F(RadioIdEditorTest, NameInUseIsRefusedAndAnEmptyIdFreesTheRecord)
{
    // This snapshot proves that a refused store writes nothing to the record.
    const PersonData before = person(1);
    // "Me" is a name another record already uses, so OK is refused with the message under key
    // 99000.
    open(2, {type(RadioNameBox, u"Me"), press(StoreMove::Ok)});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, getLangText(ctx, langKey(99000)));
    EXPECT_EQ(person(1), before);

    // The same ID as another radio ID is accepted; an empty ID frees the
    // record and keeps its other fields.
    ui.messages.clear();
    // Typing record 0's ID into row 2 gives two records the same ID, and no message is expected.
    open(2, {type(RadioIdBox, std::u16string(numToText(person(0).Code))), press(StoreMove::Ok)});
    EXPECT_TRUE(ui.messages.empty());
    // With the ID emptied, the name typed in the same session is not stored: the record only drops
    // out of use.
    open(2, {type(RadioIdBox, u""), type(RadioNameBox, u"Gone"), press(StoreMove::Ok)});
    EXPECT_EQ(person(1).Valid, 0);
    EXPECT_EQ(person(1).Name.text(), u"Me too");
}

} // namespace
} // namespace qm::radio_id_editor_test
