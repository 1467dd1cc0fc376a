// The address book dialog on the offscreen platform
// (Frm_X_CB_<language>.png in the build folder's screenshots): its texts
// whole, the entry shown, and only digits taken by the number box.

#include "editors/contacts/ui/address_book_dialog.h"

#include "codeplug/list_type.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "support/edit_code_plug.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/recorded_tips.h"
#include "support/window_check.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace qm {
namespace {

// Builds the address book record dialog on the offscreen platform for two languages and loads
// address book record 0 as row 1. It checks that every real text is shown whole and saves a
// screenshot per language. It then checks the number and name boxes, and that typing into the
// number box reaches the model's form. A letter is refused there while a digit is appended. The
// window is synced from the model before it is shown, so the widgets carry the loaded values.
TEST(AddressBookDialogTest, ShowsTheEntryWithItsTextsWhole)
{
    QApplication& app = test::qtApplication();
    (void)app;
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::RecordedTips tips;
    initAllData(ctx);
    *ctx.working = *test::editCodePlug();
    CBData& entry = ctx.working->AddressBook[0];
    entry.Valid = 1;
    entry.Num = 4;
    entry.CallID.assignWithNul(u"0012");
    entry.CBName.assignWithNul(u"Home");
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        // The part of the language file name before its first dot names the screenshot.
        const QString language = QString::fromStdString(ctx.settings.language.langFile).section('.', 0, 0);
        AddressBookDialog dialog(ctx, tips);
        RecordPosition position;
        position.listType = LtAddressBook;
        position.row = 1;
        position.recordIndex = 0;
        position.caption = getLangText(ctx, langKey(20400)) + u"---1";
        position.nextEnabled = true;
        dialog.model().load(*ctx.working, position);
        RecordWindow& window = dialog.window();
        window.sync();
        window.show();
        QApplication::processEvents();
        test::expectRealTextsShownWhole(window);
        test::saveScreenshot(window, QStringLiteral("Frm_X_CB_%1").arg(language));
        auto* number = window.findChild<QLineEdit*>(QStringLiteral("Text1_0"));
        EXPECT_EQ(number->text(), "0012");
        EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("Text1_1"))->text(), "Home");
        number->setFocus();
        // Moves the cursor to the end without selecting, so each insert appends rather than
        // replaces.
        number->end(false);
        number->insert(QStringLiteral("x"));  // refused
        number->insert(QStringLiteral("5"));
        EXPECT_EQ(number->text(), "00125");
        // The accepted digit is in the model's form too, not only in the widget.
        EXPECT_EQ(dialog.model().form()[AddressNumberBox].text, u"00125");
    }
}

} // namespace
} // namespace qm
