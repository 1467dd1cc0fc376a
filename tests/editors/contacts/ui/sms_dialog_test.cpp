// The prepared SMS dialog on the offscreen platform
// (Frm_X_SMS_<language>.png in the build folder's screenshots): its texts
// whole, a message of two lines shown and typed, Enter starting a line and
// never pressing OK.

#include "editors/contacts/ui/sms_dialog.h"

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
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace qm {
namespace {

// A frame that counts the stores.
struct CountingFrame final : RecordEditFrame {
    // Each call to store is counted, so the test can tell whether the dialog stored the record.
    void store(StoreMove) override { ++stores; }
    int stores = 0;
};

TEST(SmsDialogTest, ShowsAndTypesLinesWithTheTextsWhole)
{
    QApplication& app = test::qtApplication();
    (void)app;
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::RecordedTips tips;
    initAllData(ctx);
    *ctx.working = *test::editCodePlug();
    // Message 0 holds two lines split by CR LF.
    ctx.working->preparedSms()[0].Context.assignWithNul(u"Hello\r\nWorld");
    for (int langIndex : {1, 5}) {
        ctx.settings.language = languageOfIndex(langIndex);
        const QString language = QString::fromStdString(ctx.settings.language.langFile).section('.', 0, 0);
        SmsDialog dialog(ctx, tips);
        RecordPosition position;
        position.listType = LtSms4;
        position.row = 1;
        position.recordIndex = 0;
        // The caption joins a language text with the row suffix ---1.
        position.caption = getLangText(ctx, langKey(20903)) + u"---1";
        position.nextEnabled = true;
        dialog.model().load(*ctx.working, position);
        RecordWindow& window = dialog.window();
        CountingFrame frame;
        // The checks run from the event loop that run starts, once the window is up, and end it
        // with reject.
        QTimer::singleShot(0, &window, [&] {
            test::expectRealTextsShownWhole(window);
            test::saveScreenshot(window, QStringLiteral("Frm_X_SMS_%1").arg(language));
            auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("Text1_1"));
            ASSERT_NE(text, nullptr);
            // The box shows CR LF as a single line break.
            EXPECT_EQ(text->toPlainText(), "Hello\nWorld");
            text->setFocus();
            text->moveCursor(QTextCursor::End);
            // Return goes to the text box as a key event, as if typed.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QCoreApplication::sendEvent(text, &enter);
            text->insertPlainText(QStringLiteral("Bye"));
            // The model's text keeps CR LF between lines, the new line included.
            EXPECT_EQ(dialog.model().form()[SmsTextBox].text, u"Hello\r\nWorld\r\nBye");
            // Enter started a line without pressing OK, so nothing was stored.
            EXPECT_EQ(frame.stores, 0);
            window.reject();
        });
        // Blocks until the timer's reject closes the window; frame receives any store.
        window.run(frame);
    }
    // The first tip form recorded names the prepared SMS form.
    EXPECT_EQ(tips.forms.front(), u"FrmPrefabricatedSMS");
}

} // namespace
} // namespace qm
