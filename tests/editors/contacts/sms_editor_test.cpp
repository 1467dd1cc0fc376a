// The SMS dialog's model: what a message keeps of its blanks and line
// breaks, when it takes the record out of use, the byte limit, and the
// fields a stored message clears.

#include "editors/contacts/sms_editor.h"

#include "app/record_editing.h"
#include "codeplug/list_type.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "../../app/recording_grid.h"
#include "support/edit_code_plug.h"
#include "support/program_folder.h"
#include "support/scripted_record_dialog.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace qm::sms_editor_test {
namespace {

using ScriptedSmsDialog = test::ScriptedRecordDialog<SmsEditor>;

// Tests the SMS dialog's model through RecordEditors, with each store scripted as typing the text
// and pressing OK on a one-based row of the LtSms4 list. One test runs cases against record 1 and
// checks the record's state afterwards. That state is whether it is in use, the raw text field,
// and the three side fields a stored message zeroes. A second test drives an SmsEditor directly
// under a double-byte code page to check the 200-byte cut on pasted text.
class SmsEditorTest : public ::testing::Test {
protected:
    SmsEditorTest()
    {
        initAllData(ctx);
        *ctx.working = *test::editCodePlug();
    }

    // Takes a zero-based index into the prepared messages, so row 2 in store is sms(1).
    PreSMSData& sms(int index) { return ctx.working->preparedSms()[static_cast<std::size_t>(index)]; }

    // The factory captures text by reference, so it is only valid while openRow runs inside this
    // call.
    void store(int row, std::u16string text)
    {
        RecordEditors editors(ctx, ui, grids);
        editors.setEditor(LtSms4, [&] {
            auto dialog = std::make_unique<ScriptedSmsDialog>(ctx);
            dialog->steps = {test::typeStep<SmsEditor>(SmsTextBox, text), test::pressStep<SmsEditor>(StoreMove::Ok)};
            return dialog;
        });
        editors.openRow(LtSms4, row);
    }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::ScriptedUi ui;
    test::RecordingGrid grids;
};

TEST_F(SmsEditorTest, StoresTheTextWithItsLineBreaksAndLeadingBlanks)
{
    // Exactly 200 characters fill the field with no room left for the nul that the shorter cases
    // store after their text.
    const std::u16string full(200, u'x');
    struct Case {
        std::u16string typed;
        std::u16string stored;  // the field's raw text; empty: not in use
    };
    // Text made only of line breaks or blanks takes the record out of use. Otherwise trailing
    // blanks are dropped but leading ones and every line break stay, including a trailing one.
    const Case cases[] = {
        {u"\r\n\r\n\r\n", u""},
        {u"  \r\n ", u""},
        {u" Hi there  ", u" Hi there" + std::u16string(1, u'\0')},
        {u"Line 1\r\nLine 2", u"Line 1\r\nLine 2" + std::u16string(1, u'\0')},
        {u"Ends\r\n", u"Ends\r\n" + std::u16string(1, u'\0')},
        {full, full},
    };
    for (const Case& c : cases) {
        sms(1) = sms(0);  // in use, "Hello"
        // These nonzero fields must read 0 after any store that keeps the message in use.
        sms(1).SmsNumber = 1234;
        sms(1).SmsAttr2 = 1;
        sms(1).SmsKind = 2;
        store(2, c.typed);
        const std::string what(c.typed.begin(), c.typed.end());
        EXPECT_TRUE(ui.messages.empty()) << what;
        if (c.stored.empty()) {
            EXPECT_EQ(sms(1).Valid, 0) << what;
            EXPECT_EQ(sms(1).Context.text(), u"Hello") << what;  // the other fields stay
            continue;
        }
        EXPECT_EQ(sms(1).Valid, 1) << what;
        // Only the first stored.size() units are compared, because the raw field runs on past the
        // text and its nul.
        EXPECT_EQ(sms(1).Context.raw().substr(0, c.stored.size()), c.stored) << what;
        EXPECT_EQ(sms(1).SmsNumber, 0) << what;
        EXPECT_EQ(sms(1).SmsAttr2, 0) << what;
        EXPECT_EQ(sms(1).SmsKind, 0) << what;
    }
}

TEST_F(SmsEditorTest, HoldsTwoHundredBytesAndShowsTheStoredText)
{
    // Under code page 936 each of the CJK characters below takes two bytes: 150 pasted characters
    // are 300 bytes, cut to 100 characters.
    ctx.ansiCodePage = 936;
    SmsEditor editor(ctx);
    RecordPosition position;
    position.listType = LtSms4;
    position.row = 1;
    position.recordIndex = 0;
    // Row 1 with record index 0 loads sms(0), whose text is "Hello".
    editor.load(*ctx.working, position);
    EXPECT_EQ(editor.form()[SmsTextBox].text, u"Hello");
    editor.editText(SmsTextBox, std::u16string(150, u'\u4e2d'));  // pasted
    EXPECT_EQ(editor.form()[SmsTextBox].text, std::u16string(100, u'\u4e2d'));
    // A line break takes two of the bytes.
    const std::u16string lines = std::u16string(99, u'a') + u"\r\n" + std::u16string(100, u'b');
    editor.editText(SmsTextBox, lines);
    // The sum is 99 + 2 + 99 = 200 bytes, so the cut drops only the last 'b' of the 201
    // characters.
    EXPECT_EQ(editor.form()[SmsTextBox].text, lines.substr(0, 200));
}

} // namespace
} // namespace qm::sms_editor_test
