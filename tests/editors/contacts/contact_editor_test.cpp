// The digital contact dialog's model without widgets: opening used and
// unused rows of both lists, the call type and all-call rules, the ID box,
// and the store step through the edit frame with its checks.

#include "editors/contacts/contact_editor.h"

#include "app/record_editing.h"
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

namespace qm::contact_editor_test {
namespace {

using ScriptedContactDialog = test::ScriptedRecordDialog<ContactEditor>;

// Enters, edits and leaves the box, so the leave rules run as they do in the dialog. It is used on
// models made by show, outside the frame.
void typeInto(ContactEditor& editor, int box, std::u16string_view text)
{
    editor.enterBox(box);
    editor.editText(box, text);
    editor.leaveBox(box);
}

ScriptedContactDialog::Step type(int box, std::u16string text) { return test::typeStep<ContactEditor>(box, text); }
ScriptedContactDialog::Step select(int control, int index)
{
    return [control, index](ContactEditor& e, RecordEditFrame&) { e.choose(control, index); };
}
ScriptedContactDialog::Step press(StoreMove move) { return test::pressStep<ContactEditor>(move); }

class ContactEditorTest : public ::testing::Test {
protected:
    ContactEditorTest()
    {
        initAllData(ctx);
        *ctx.working = *test::editCodePlug();
        // Turns on every extended option, so the boxes they govern are visible unless a test
        // clears one, as the remarks test does.
        ctx.settings.extendedOptions.fill(1);
    }

    DataSet& d() { return *ctx.working; }
    ContactData& contact(int index) { return d().Contacts[static_cast<std::size_t>(index)]; }
    std::u16string text(int key) { return getLangText(ctx, LangKey::fromTag(key)); }

    // A model showing the row, as the edit frame loads it.
    ContactEditor& show(int row, int listType = LtContacts, int page = 0)
    {
        // Replaces the held model each time. The record index is page * 20000 + row - 1, so row 5
        // on page 3 gives 60004.
        editor = std::make_unique<ContactEditor>(ctx);
        RecordPosition position;
        position.listType = listType;
        position.row = row;
        position.recordIndex = page * 20000 + row - 1;
        editor->load(d(), position);
        return *editor;
    }
    // Reads from the model made by the last call to show, so show must have run first.
    const FormControl& control(int id) const { return editor->form()[id]; }

    // Opens the row in a dialog running the steps, as a double-click does;
    // after the last step the user leaves (Cancel). The caption seen first.
    std::u16string open(int row, std::vector<ScriptedContactDialog::Step> steps, int listType = LtContacts)
    {
        RecordEditors editors(ctx, ui, grids);
        std::u16string caption;
        // Put first, so the caption is read before any scripted step changes the form.
        steps.insert(steps.begin(), [&caption](ContactEditor& e, RecordEditFrame&) {
            caption = e.form()[FormCaption].text;
        });
        editors.setEditor(listType, [&] {
            auto dialog = std::make_unique<ScriptedContactDialog>(ctx);
            dialog->steps = std::move(steps);
            return dialog;
        });
        editors.openRow(listType, row);
        return caption;
    }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::ScriptedUi ui;
    test::RecordingGrid grids;
    // Keeps the model alive after show returns, so control() can read it.
    std::unique_ptr<ContactEditor> editor;
};

// Unused rows open with an empty ID and the default name. The contacts list picks call type 1 and
// two ring items. The received list picks type 0 and three ring items.
TEST_F(ContactEditorTest, UnusedRowsOpenWithTheDefaultNameAndTheListsCallType)
{
    show(5);
    EXPECT_EQ(control(ContactIdBox).text, u"");
    EXPECT_EQ(control(ContactNameBox).text, u"Contact 1");
    EXPECT_EQ(control(ContactCallTypeChoice).index, 1);
    EXPECT_EQ(control(ContactRingChoice).items, (std::vector{text(20553), text(20557)}));

    show(1, LtRxContacts);
    EXPECT_EQ(control(ContactCallTypeChoice).index, 0);
    EXPECT_EQ(control(ContactRingChoice).items, (std::vector{text(20553), text(20554), text(20557)}));
}

// Row 2, a private call marked as a friend, offers an extra last ring item, shown at index 2. Row
// 3 holds the all-call ID, and both its ID box and ring choice are disabled.
TEST_F(ContactEditorTest, UsedRowShowsItsFieldsRingAndFriendMark)
{
    contact(1).Ring = 2;
    contact(1).MyFriend = 1;
    contact(1).City.assignWithNul(u"Berlin");
    show(2);  // "Bob", private call
    EXPECT_EQ(control(ContactIdBox).text, u"2345678");
    EXPECT_EQ(control(ContactNameBox).text, u"Bob");
    EXPECT_EQ(control(ContactCityBox).text, u"Berlin");
    EXPECT_EQ(control(ContactRingChoice).items.back(), text(20558));
    EXPECT_EQ(control(ContactRingChoice).index, 2);

    show(3);  // "All", all call
    EXPECT_EQ(control(ContactIdBox).text, u"16777215");
    EXPECT_FALSE(control(ContactIdBox).enabled);
    EXPECT_FALSE(control(ContactRingChoice).enabled);
}

TEST_F(ContactEditorTest, AllCallIdFollowsTheCallTypeWhileNoOtherContactHoldsIt)
{
    struct Case {
        bool allCallTaken;
        std::u16string typed;
        std::u16string shown;
        int callType;
        bool idEnabled;
    };
    // contact(2), "All", holds the all-call ID when it is in use. The second case shows the ID
    // cleared while it is taken. In the third, a larger number is shown as the all-call ID, but
    // the call type stays 1.
    const Case cases[] = {
        {false, u"16777215", u"16777215", 2, false},
        {true, u"16777215", u"", 1, true},
        {true, u"20000000", u"16777215", 1, true},  // its rules follow the next time
        {false, u"0042", u"42", 1, true},
        {false, u"", u"", 1, true},
    };
    for (const Case& c : cases) {
        contact(2).Valid = c.allCallTaken ? 1 : 0;
        ContactEditor& e = show(6);
        typeInto(e, ContactIdBox, c.typed);
        EXPECT_EQ(control(ContactIdBox).text, c.shown) << std::string(c.typed.begin(), c.typed.end());
        EXPECT_EQ(control(ContactCallTypeChoice).index, c.callType);
        EXPECT_EQ(control(ContactIdBox).enabled, c.idEnabled);
    }

    contact(2).Valid = 0;
    ContactEditor& e = show(6);
    typeInto(e, ContactIdBox, u"55");
    // Choosing all call fills in the ID and locks the box. Going back to private (0) empties it,
    // unlocks it and brings back three ring items.
    e.choose(ContactCallTypeChoice, 2);
    EXPECT_EQ(control(ContactIdBox).text, u"16777215");
    EXPECT_FALSE(control(ContactIdBox).enabled);
    e.choose(ContactCallTypeChoice, 0);
    EXPECT_EQ(control(ContactIdBox).text, u"");
    EXPECT_TRUE(control(ContactIdBox).enabled);
    EXPECT_EQ(control(ContactRingChoice).items.size(), 3u);

    contact(2).Valid = 1;
    show(6).choose(ContactCallTypeChoice, 2);
    // Choosing all call is refused while another contact holds the ID, and the choice stays at
    // group call.
    EXPECT_EQ(control(ContactCallTypeChoice).index, 1) << "the all-call ID is taken";
}

// Call types are 0 private, 1 group and 2 all call. A group call may not reuse ID 9, but a private
// one may. The ID is typed again after choosing private, because that choice empties the box.
TEST_F(ContactEditorTest, StoreChecksRefuseAndKeepTheRecord)
{
    struct Case {
        const char* what;
        std::int16_t sameName;
        std::vector<ScriptedContactDialog::Step> steps;
        std::optional<int> message;
    };
    std::vector<Case> cases;
    cases.push_back({"group call ID in use", 0, {type(ContactIdBox, u"9"), press(StoreMove::Ok)}, 99001});
    cases.push_back({"a private call may share it", 0,
                     {type(ContactIdBox, u"9"), select(ContactCallTypeChoice, 0), type(ContactIdBox, u"9"), press(StoreMove::Ok)},
                     std::nullopt});
    cases.push_back({"name in use", 0, {type(ContactIdBox, u"77"), type(ContactNameBox, u"Bob"), press(StoreMove::Ok)}, 99000});
    cases.push_back({"equal names allowed", 1, {type(ContactIdBox, u"77"), type(ContactNameBox, u"Bob"), press(StoreMove::Ok)},
                     std::nullopt});
    for (Case& c : cases) {
        *ctx.working = *test::editCodePlug();
        // At 1, a name already held by another contact, here "Bob", is allowed.
        ctx.settings.user.sameName = c.sameName;
        ui.messages.clear();
        const ContactData before = contact(5);
        open(6, std::move(c.steps));
        if (c.message) {
            ASSERT_EQ(ui.messages.size(), 1u) << c.what;
            EXPECT_EQ(ui.messages[0].text, text(*c.message)) << c.what;
            EXPECT_EQ(contact(5), before) << c.what;
        } else {
            EXPECT_TRUE(ui.messages.empty()) << c.what;
            EXPECT_EQ(contact(5).Valid, 1) << c.what;
            // The name case types 77, while the private-call case typed 9.
            EXPECT_EQ(contact(5).Code, c.sameName ? 77 : 9) << c.what;
        }
    }
}

// With contact(3) out of use, row 1 is the only group call. Emptying its ID or switching it to
// private is refused with 99006, and nothing is written.
TEST_F(ContactEditorTest, TheOnlyGroupCallContactStays)
{
    contact(3).Valid = 0;  // "TG 9" is the only group call left
    for (auto step : {type(ContactIdBox, u""), select(ContactCallTypeChoice, 0)}) {
        ui.messages.clear();
        const ContactData before = contact(0);
        open(1, {step, press(StoreMove::Ok)});
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, text(99006));
        EXPECT_EQ(contact(0), before);
    }
}

TEST_F(ContactEditorTest, StoringWritesTheFieldsAndClearsTheFriendMarkOffPrivateCall)
{
    contact(1).MyFriend = 1;
    contact(1).Ring = 1;
    contact(1).Remarks.assignWithNul(u"old");
    ctx.settings.extendedOptions[ExtRemarks] = 0;  // hidden, still stored
    // Switching "Bob" to group call clears the friend mark. The remarks option is off, yet the old
    // remarks stay stored, and the ID is untouched.
    open(2, {select(ContactCallTypeChoice, 1), type(ContactCityBox, u"Oslo"), select(ContactRingChoice, 1), press(StoreMove::Ok)});
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(contact(1).Call_Type, 1);
    EXPECT_EQ(contact(1).MyFriend, 0);
    EXPECT_EQ(contact(1).Ring, 2);  // the second group-call row is the online alert
    EXPECT_EQ(contact(1).City.text(), u"Oslo");
    EXPECT_EQ(contact(1).Remarks.text(), u"old");
    EXPECT_EQ(contact(1).Code, 2345678);

    show(2);
    EXPECT_FALSE(control(ContactRemarksBox).visible);
    EXPECT_FALSE(control(ContactRemarksLabel).visible);
    // The received list shows the remarks box even with the option off.
    show(2, LtRxContacts);
    EXPECT_TRUE(control(ContactRemarksBox).visible);
}

// A group-call record, copied from contact 0, that holds the all-call ID shows that ID on load.
TEST_F(ContactEditorTest, AGroupCallRecordHoldingTheAllCallIdKeepsIt)
{
    contact(5) = contact(0);
    contact(5).Code = AllCallId;
    contact(5).Name.assignWithNul(u"Import");
    show(6);
    EXPECT_EQ(control(ContactIdBox).text, u"16777215");

    // "All" holds the ID: refused, nothing stored.
    const ContactData before = contact(5);
    open(6, {press(StoreMove::Ok)});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, text(99001));
    EXPECT_EQ(contact(5), before);

    // The ID free: it becomes the all-call contact.
    ui.messages.clear();
    contact(2).Valid = 0;
    // With "All" out of use, the same record is stored as call type 2 and keeps the ID.
    open(6, {press(StoreMove::Ok)});
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(contact(5).Valid, 1);
    EXPECT_EQ(contact(5).Call_Type, 2);
    EXPECT_EQ(contact(5).Code, AllCallId);
}

TEST_F(ContactEditorTest, ReceivedContactsByPageAndSteppingOverUnusedRows)
{
    // Page 3 of the received list, so row 5 edits record 60004, and the caption shows the 1-based
    // 60005.
    ctx.editState.editContactList = 3;
    const std::u16string caption = open(5, {type(ContactIdBox, u"123"), type(ContactNameBox, u"Heard"), press(StoreMove::Next),
                                            press(StoreMove::Next), press(StoreMove::Ok)},
                                        LtRxContacts);
    EXPECT_EQ(caption, text(20599) + u"---60005");
    const ContactData& heard = d().RxContacts[60004];
    EXPECT_EQ(heard.Valid, 1);
    EXPECT_EQ(heard.Name.text(), u"Heard");
    EXPECT_EQ(heard.Call_Type, 0);
    // The next rows showed default names but no ID: they stay unused.
    EXPECT_EQ(d().RxContacts[60005].Valid, 0);
    EXPECT_EQ(d().RxContacts[60006].Valid, 0);
    // After two Next presses from row 5, the list row is left at 7.
    EXPECT_EQ(ctx.editState.editListRow[LtRxContacts], 7);
}

} // namespace
} // namespace qm::contact_editor_test
