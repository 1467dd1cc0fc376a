// The address book dialog's model: numbers kept as typed digit strings and
// compared as texts, the name test, and the store step through the edit
// frame.

#include "editors/contacts/address_book_editor.h"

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

namespace qm::address_book_editor_test {
namespace {

using ScriptedAddressBookDialog = test::ScriptedRecordDialog<AddressBookEditor>;

ScriptedAddressBookDialog::Step type(int box, std::u16string text)
{
    return test::typeStep<AddressBookEditor>(box, text);
}
ScriptedAddressBookDialog::Step press(StoreMove move) { return test::pressStep<AddressBookEditor>(move); }

class AddressBookEditorTest : public ::testing::Test {
protected:
    // Starts from initAllData and then copies the shared edit code plug into the working data.
    // Rows 1 and 2 are then set so that every test has "12" named Home and "0012" with no name.
    // The cases below collide with these two entries or pass them by.
    AddressBookEditorTest()
    {
        initAllData(ctx);
        *ctx.working = *test::editCodePlug();
        use(0, u"12", u"Home");
        // Same digits as row 1 but with leading zeros, and an empty name. This one entry shows
        // both that numbers compare as texts and that an empty name still counts as a name.
        use(1, u"0012", u"");
    }

    CBData& entry(int index) { return ctx.working->AddressBook[static_cast<std::size_t>(index)]; }
    // Marks the entry in use and writes its number as the typed digit string. Num holds the digit
    // count, so "0012" gives 4, and the load shows only that many digits.
    void use(int index, std::u16string number, std::u16string name)
    {
        entry(index).Valid = 1;
        entry(index).Num = static_cast<std::int16_t>(number.size());
        entry(index).CallID.assignWithNul(number);
        entry(index).CBName.assignWithNul(name);
    }

    // Installs a factory for the address book list that returns a scripted dialog holding the
    // steps, then opens the 1-based grid row. Load, checks and store all run through the real edit
    // frame. The RecordEditors object lives only for this call.
    void open(int row, std::vector<ScriptedAddressBookDialog::Step> steps)
    {
        RecordEditors editors(ctx, ui, grids);
        editors.setEditor(LtAddressBook, [&] {
            auto dialog = std::make_unique<ScriptedAddressBookDialog>(ctx);
            dialog->steps = std::move(steps);
            return dialog;
        });
        editors.openRow(LtAddressBook, row);
    }

    test::ProgramFolder dir;
    // Members are built in declaration order, so dir already exists when ctx reads its path and
    // config.
    ProgramContext ctx{dir.path(), dir.config()};
    test::ScriptedUi ui;
    // Records the grid rows refreshed after each store, checked as grids.rows.
    test::RecordingGrid grids;
};

// Every case edits row 3 (entry index 2) and stores with Ok. Refused cases must leave entry 2 as
// it was. Accepted ones overwrite it, so later cases run against the previous case's number and
// name in that same row.
TEST_F(AddressBookEditorTest, NumbersAreDigitStringsComparedAsTexts)
{
    struct Case {
        std::u16string number;
        std::u16string name;
        int message;  // 0 none
    };
    const Case cases[] = {
        {u"012", u"Cousin", 0},     // "12" and "0012" are other numbers
        {u"0012", u"Other", 99001}, // the number of row 2
        {u"7", u"Home", 99000},     // the name of row 1
        {u"7", u"home", 0},         // names compare exactly
        {u"12345678901234", u"Far away", 0},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the size check counts only this case's refusal.
        ui.messages.clear();
        const CBData before = entry(2);
        open(3, {type(AddressNumberBox, c.number), type(AddressNameBox, c.name), press(StoreMove::Ok)});
        const std::string what(c.number.begin(), c.number.end());
        if (c.message != 0) {
            ASSERT_EQ(ui.messages.size(), 1u) << what;
            EXPECT_EQ(ui.messages[0].text, getLangText(ctx, LangKey::fromTag(c.message))) << what;
            EXPECT_EQ(entry(2), before) << what;
            continue;
        }
        EXPECT_TRUE(ui.messages.empty()) << what;
        EXPECT_EQ(entry(2).Valid, 1) << what;
        // Num must equal the typed length, for example 3 for "012" and 14 for the last case.
        EXPECT_EQ(entry(2).Num, static_cast<std::int16_t>(c.number.size())) << what;
        EXPECT_EQ(entry(2).CallID.text(), c.number) << what;
        EXPECT_EQ(entry(2).CBName.text(), c.name) << what;
    }
    // The 14-digit number fills its field without a NUL and shows whole.
    EXPECT_EQ(entry(2).CallID.raw(), u"12345678901234");
    // After the loop, entry 2 holds the last case. A fresh model is loaded directly, without the
    // frame, to see whether the full 14-digit field reads back whole. Row 3 maps to record index
    // 2.
    AddressBookEditor editor(ctx);
    RecordPosition position;
    position.listType = LtAddressBook;
    position.row = 3;
    position.recordIndex = 2;
    editor.load(*ctx.working, position);
    EXPECT_EQ(editor.form()[AddressNumberBox].text, u"12345678901234");
}

TEST_F(AddressBookEditorTest, ShowsTheCountedDigitsAndEmptiesANonNumber)
{
    // With Num 1, the load shows "1" instead of "12" even though the stored text is longer.
    entry(0).Num = 1;  // only "1" of "12" counts
    AddressBookEditor editor(ctx);
    RecordPosition position;
    position.listType = LtAddressBook;
    position.row = 1;
    position.recordIndex = 0;
    editor.load(*ctx.working, position);
    EXPECT_EQ(editor.form()[AddressNumberBox].text, u"1");
    EXPECT_EQ(editor.form()[AddressNameBox].text, u"Home");
    // Each text holds a character other than a digit: an exponent, a sign or a trailing blank.
    // Leaving the box empties it rather than keeping part of it.
    for (const std::u16string pasted : {u"1e5", u"-5", u"12 "}) {
        editor.enterBox(AddressNumberBox);
        editor.editText(AddressNumberBox, pasted);  // as pasted: the window's key filter is not here
        editor.leaveBox(AddressNumberBox);
        EXPECT_EQ(editor.form()[AddressNumberBox].text, u"");
    }
}

// Row 1 is stored by Next with an empty number. The frame then shows row 2's "0012", and Ok stores
// that entry's new name.
TEST_F(AddressBookEditorTest, EmptyNumberFreesTheEntryAndNextStoresAndMoves)
{
    // An empty number frees the entry and keeps its other fields; Next
    // stores and shows the next entry.
    open(1, {type(AddressNumberBox, u""), type(AddressNameBox, u"Gone"), press(StoreMove::Next),
             [](AddressBookEditor& e, RecordEditFrame&) { EXPECT_EQ(e.form()[AddressNumberBox].text, u"0012"); },
             type(AddressNameBox, u"Office"), press(StoreMove::Ok)});
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(entry(0).Valid, 0);
    // The entry is out of use, but its old name stays; the typed "Gone" is not written.
    EXPECT_EQ(entry(0).CBName.text(), u"Home");
    EXPECT_EQ(entry(1).CBName.text(), u"Office");
    // One refresh for each store, in order: row 1 by Next, then row 2 by Ok.
    EXPECT_EQ(grids.rows, (test::Rows{{LtAddressBook, 1}, {LtAddressBook, 2}}));
}

TEST_F(AddressBookEditorTest, AnEmptyNameIsStoredEmptyAndCollidesWithAnother)
{
    // Row 2 holds "0012" without a name: a second entry without one is refused.
    open(4, {type(AddressNumberBox, u"6"), press(StoreMove::Ok)});
    // Row 4 gets number "6" and no name, which collides with row 2's empty name. The refusal uses
    // the name message, 99000.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, getLangText(ctx, langKey(99000)));
    EXPECT_EQ(entry(3).Valid, 0);
    EXPECT_EQ(entry(1).CBName.text(), u"");
}

} // namespace
} // namespace qm::address_book_editor_test
