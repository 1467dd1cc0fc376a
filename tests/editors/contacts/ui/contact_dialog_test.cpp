// The contact chapter's record dialogs on the offscreen platform: a digital
// and a received contact (Frm_X_Contact_<language>_<list>.png in the build
// folder's screenshots) and a radio ID (Frm_X_Person_<language>.png) as the
// user sees them, and the widgets bound to their models.

#include "editors/contacts/ui/contact_dialog.h"
#include "editors/contacts/ui/radio_id_dialog.h"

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
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace qm {
namespace {

// Builds contact and radio ID record dialogs on the offscreen platform and checks them in more
// than one language. The open template creates the dialog type and loads a one-based row into its
// model with a caption and prev and next states. It then syncs the window and shows it before the
// tests look at widgets by object name. The City and Callsign extended options are switched on in
// the constructor, before any dialog is built. Screenshots are saved per language and list.
class ContactDialogTest : public ::testing::Test {
protected:
    ContactDialogTest()
    {
        initAllData(ctx);
        *ctx.working = *test::editCodePlug();
        ctx.settings.extendedOptions[ExtCity] = 1;
        ctx.settings.extendedOptions[ExtCallsign] = 1;
    }

    // Defaults to ContactDialog, and RadioIdDialog is passed for the radio ID test.
    template <class Dialog = ContactDialog>
    std::unique_ptr<Dialog> open(int listType, int row, int captionKey = 0)
    {
        auto dialog = std::make_unique<Dialog>(ctx, tips);
        RecordPosition position;
        position.listType = listType;
        position.row = row;
        position.recordIndex = row - 1;
        // Contacts default to caption key 20500 and every other list to 20599, and callers may
        // pass their own key, as the radio ID test does with 20100.
        if (captionKey == 0)
            captionKey = listType == LtContacts ? 20500 : 20599;
        // The row is appended as one digit, so this caption holds only for rows 1 to 9, giving
        // "---2" for row 2.
        position.caption = getLangText(ctx, LangKey::fromTag(captionKey)) + u"---" +
                           std::u16string(1, char16_t(u'0' + row));
        // Previous is enabled on every row but the first, and Next is always enabled.
        position.prevEnabled = row > 1;
        position.nextEnabled = true;
        dialog->model().load(*ctx.working, position);
        RecordWindow& window = dialog->window();
        window.sync();
        window.show();
        QApplication::processEvents();
        return dialog;
    }

    // Declared first so that the QApplication exists before the dialogs that open creates.
    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::RecordedTips tips;
};

TEST_F(ContactDialogTest, DigitalAndReceivedContactShowTheirTextsWhole)
{
    // Copies "Bob" into the received list at the same index so that both lists show the same entry
    // at row 2.
    ctx.working->RxContacts[1] = ctx.working->Contacts[1];
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        const QString language = QString::fromStdString(ctx.settings.language.langFile).section('.', 0, 0);
        for (int listType : {LtContacts, LtRxContacts}) {
            auto dialog = open(listType, 2);  // "Bob"
            RecordWindow& window = dialog->window();
            test::expectRealTextsShownWhole(window);
            test::saveScreenshot(window, QStringLiteral("Frm_X_Contact_%1_%2")
                                             .arg(language, listType == LtContacts ? "contact" : "received"));
            EXPECT_EQ(window.findChild<QLineEdit*>("TextBox1_1")->text(), "Bob");
            EXPECT_EQ(window.findChild<QComboBox*>("ComboBox1_1")->currentIndex(), 0);
            // The state box shows for the received contacts only.
            EXPECT_EQ(window.findChild<QLineEdit*>("TextBox1_4")->isVisible(), listType == LtRxContacts);
        }
    }
}

TEST_F(ContactDialogTest, RadioIdShowsItsTextsWhole)
{
    // Uses languages 1 and 5 here, where the contact test uses 1 and 4.
    for (int langIndex : {1, 5}) {
        ctx.settings.language = languageOfIndex(langIndex);
        const QString language = QString::fromStdString(ctx.settings.language.langFile).section('.', 0, 0);
        auto dialog = open<RadioIdDialog>(LtRadioIds, 2, 20100);  // "Me too"
        RecordWindow& window = dialog->window();
        test::expectRealTextsShownWhole(window);
        test::saveScreenshot(window, QStringLiteral("Frm_X_Person_%1").arg(language));
        EXPECT_EQ(window.findChild<QLineEdit*>("Text1_1")->text(), "Me too");
    }
}

} // namespace
} // namespace qm
