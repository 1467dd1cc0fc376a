// The receive group list dialog's model: the contacts it shows, In and Out
// with the room of 64, the store step (members by contact index, an empty
// list out of use, the default name, the channels' upkeep), and two
// group-call contacts with one radio ID.

#include "editors/contacts/group_list_editor.h"

#include "app/record_editing.h"
#include "codeplug/list_type.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "../../app/recording_grid.h"
#include "support/edit_code_plug.h"
#include "support/program_folder.h"
#include "support/scripted_record_dialog.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <numeric>

namespace qm::group_list_editor_test {
namespace {

using ScriptedGroupDialog = test::ScriptedRecordDialog<GroupListEditor>;
using Step = ScriptedGroupDialog::Step;

constexpr int In = int{GroupMembersBase} + InButton;
constexpr int Out = int{GroupMembersBase} + OutButton;

Step press(StoreMove move) { return test::pressStep<GroupListEditor>(move); }
Step pressButton(int control)
{
    return [control](GroupListEditor& e, RecordEditFrame&) { e.press(control); };
}
Step selectAvailable(std::vector<int> rows)
{
    return [rows](GroupListEditor& e, RecordEditFrame&) { e.lists().selectAvailable(rows, rows.front()); };
}

std::vector<std::int32_t> rowNumbers(const ListViewRows& view)
{
    std::vector<std::int32_t> numbers;
    for (const ListRow& row : view.rows)
        numbers.push_back(row.number);
    return numbers;
}

class GroupListEditorTest : public ::testing::Test {
protected:
    GroupListEditorTest()
    {
        initAllData(ctx);
        *ctx.working = *test::editCodePlug();
        // Contacts 0 "TG 9" and 3 "TG 91" are the members of list 1.
        for (int k = 0; k < 3; ++k)
            useGroupCall(10 + k, 100 + k);
    }

    ContactData& contact(int index) { return ctx.working->Contacts[static_cast<std::size_t>(index)]; }
    GCallData& group(int index) { return ctx.working->GroupLists[static_cast<std::size_t>(index)]; }
    void useGroupCall(int index, int id)
    {
        contact(index).Valid = 1;
        contact(index).Call_Type = 1;
        contact(index).Code = id;
        contact(index).Name.assignWithNul(u"Group " + std::u16string(1, char16_t(u'A' + index % 26)) +
                                          std::u16string(1, char16_t(u'a' + index / 26 % 26)));
    }

    std::unique_ptr<GroupListEditor> loaded(int row)
    {
        auto editor = std::make_unique<GroupListEditor>(ctx, texts, ui);
        RecordPosition position;
        position.listType = LtGroupLists;
        position.row = row;
        position.recordIndex = row - 1;
        editor->load(*ctx.working, position);
        return editor;
    }

    void open(int row, std::vector<Step> steps)
    {
        RecordEditors editors(ctx, ui, grids);
        editors.setEditor(LtGroupLists, [&] {
            auto dialog = std::make_unique<ScriptedGroupDialog>(ctx, texts, ui);
            dialog->steps = std::move(steps);
            return dialog;
        });
        editors.openRow(LtGroupLists, row);
    }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    ProgramLangTexts texts{ctx};
    test::ScriptedUi ui;
    test::RecordingGrid grids;
};

TEST_F(GroupListEditorTest, ShowsMembersAndTheOtherGroupCallsByNameAndId)
{
    group(0).ContactID[2] = 11;
    group(0).ContactID[3] = 2;     // the all call: no group call
    group(0).ContactID[4] = 10000; // no contact
    group(0).ContactID[5] = 0;     // again
    group(0).G_Count = 6;
    auto editor = loaded(1);
    EXPECT_EQ(rowNumbers(editor->lists().members()), (std::vector<std::int32_t>{1, 4, 12}));
    EXPECT_EQ(rowNumbers(editor->lists().available()), (std::vector<std::int32_t>{11, 13}));
    EXPECT_EQ(editor->lists().members().rows[1].text, u"TG 91");
    EXPECT_EQ(editor->lists().members().rows[1].name, u"91");
    EXPECT_EQ(editor->form()[GroupNameBox].text, u"RX Group");

    // A count above 64 reads 64; an unused list shows the default name.
    group(0).G_Count = 300;
    EXPECT_EQ(loaded(1)->lists().members().count(), 3);
    EXPECT_EQ(loaded(2)->form()[GroupNameBox].text, u"Group List 1");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(GroupListEditorTest, InFillsTheRoomOf64AndOutGoesToTheEnd)
{
    // 60 members, 10 more selected: the first four move in, the other six
    // stay selected.
    for (int k = 0; k < 80; ++k)
        useGroupCall(100 + k, 1000 + k);
    GCallData& list = group(1);
    list.Valid = 1;
    list.G_Name.assignWithNul(u"Big");
    list.G_Count = 60;
    std::iota(list.ContactID.begin(), list.ContactID.begin() + 60, 100);
    auto editor = loaded(2);
    const int firstFree = editor->lists().available().count() - 20;  // contacts 160 .. 179 at the end
    std::vector<int> chosen(10);
    std::iota(chosen.begin(), chosen.end(), firstFree);
    editor->lists().selectAvailable(chosen, firstFree);
    editor->press(In);
    ASSERT_EQ(editor->lists().members().count(), 64);
    EXPECT_EQ(editor->lists().members().rows[63].number, 164);
    int stillSelected = 0;
    for (const ListRow& row : editor->lists().available().rows)
        stillSelected += row.selected ? 1 : 0;
    EXPECT_EQ(stillSelected, 6);
    // Full: In changes nothing and says nothing.
    editor->press(In);
    EXPECT_EQ(editor->lists().members().count(), 64);
    EXPECT_TRUE(ui.messages.empty());

    // Out of the second-to-last member: the last becomes current and the
    // member goes to the end of the available list.
    editor->lists().selectMember(62);
    editor->press(Out);
    EXPECT_EQ(editor->lists().members().current, 62);
    EXPECT_EQ(editor->lists().available().rows.back().number, 163);

    // Nothing selected: a message for each button.
    auto fresh = loaded(3);
    fresh->press(In);
    fresh->press(Out);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, getLangText(ctx, langKey(99002)));
    EXPECT_EQ(ui.messages[1].text, getLangText(ctx, langKey(99003)));
}

TEST_F(GroupListEditorTest, StoresMembersByIndexAndTheDefaultName)
{
    contact(3).Valid = 0;  // a member emptied since: not shown, dropped by the store
    open(1, {[](GroupListEditor& e, RecordEditFrame&) { e.editText(GroupNameBox, u""); },
             selectAvailable({1}), pressButton(In), press(StoreMove::Ok)});
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(group(0).Valid, 1);
    EXPECT_EQ(group(0).G_Name.raw(), u"Group List 1" + std::u16string(23, u' '));
    EXPECT_EQ(test::membersOf(group(0)), (std::vector<int>{0, 11}));
    EXPECT_EQ(group(0).ContactID[2], -1);
}

TEST_F(GroupListEditorTest, NoMembersTakeTheListOutOfUseAndOffTheChannels)
{
    const GCallData before = group(0);
    // Moved out, then Cancel: nothing stored.
    open(1, {[](GroupListEditor& e, RecordEditFrame&) { e.lists().selectMember(0); }, pressButton(Out)});
    EXPECT_EQ(group(0), before);

    open(1, {[](GroupListEditor& e, RecordEditFrame&) {
                 for (int k = 0; k < 2; ++k) {
                     e.lists().selectMember(0);
                     e.press(Out);
                 }
             },
             press(StoreMove::Ok)});
    EXPECT_EQ(group(0).Valid, 0);
    EXPECT_EQ(group(0).G_Count, 0);
    EXPECT_EQ(group(0).G_Name.raw(), std::u16string(35, u' '));
    for (int ch : {1, 3, 5})
        EXPECT_EQ(ctx.working->Channels[static_cast<std::size_t>(ch)].GroupID, 0) << ch;
    EXPECT_FALSE(grids.refills.empty());
}

TEST_F(GroupListEditorTest, TwoGroupCallsWithOneIdAreShownBothWithOneMessage)
{
    contact(12).Code = 9;  // the ID of member "TG 9" (contact 1)
    group(0).ContactID[2] = 12;
    group(0).G_Count = 3;
    open(1, {press(StoreMove::Next), press(StoreMove::Prev), press(StoreMove::Ok)});
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::u16string no = getLangText(ctx, langKey(10500));
    EXPECT_EQ(ui.messages[0].text, u"Show Contact List Error:9\r\n" + getLangText(ctx, langKey(12005)) + u" " + no +
                                       u"--1  " + no + u"--13");
    EXPECT_EQ(test::membersOf(group(0)), (std::vector<int>{0, 3, 12}));
}

} // namespace
} // namespace qm::group_list_editor_test
