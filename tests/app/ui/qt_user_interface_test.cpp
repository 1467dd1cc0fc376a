// The Qt message boxes of the running program answer with the button the
// user clicks.

#include "app/ui/qt_user_interface.h"
#include "program/program_context.h"
#include "support/qt_application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

// Once the box is up: what it shows, then a click on its button.
struct Shown {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int width = 0;
};

void clickWhenShown(QMessageBox::StandardButton button, Shown& shown)
{
    QTimer::singleShot(0, [button, &shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            clickWhenShown(button, shown);
            return;
        }
        shown = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->width()};
        box->button(button)->click();
    });
}

TEST(QtUserInterface, AMessageBoxAnswersWithTheButtonClicked)
{
    test::qtApplication();
    ProgramContext ctx;
    QtUserInterface qtUi(ctx);
    UserInterface& ui = qtUi;
    const std::pair<QMessageBox::StandardButton, Answer> cases[] = {
        {QMessageBox::Yes, Answer::Yes},
        {QMessageBox::No, Answer::No},
        {QMessageBox::Cancel, Answer::Cancel},
    };
    for (const auto& [button, answer] : cases) {
        Shown shown;
        clickWhenShown(button, shown);
        EXPECT_EQ(ui.message(u"Save first?", Buttons::YesNoCancel, Icon::Warning), answer);
        EXPECT_EQ(shown.title, "QM73_B");
        EXPECT_EQ(shown.text, "Save first?");
        EXPECT_EQ(shown.icon, QMessageBox::Warning);
        EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }

    Shown shown;
    clickWhenShown(QMessageBox::Ok, shown);
    EXPECT_EQ(ui.message(u"Band Error!", Buttons::OkCancel, Icon::Critical, u"Band"), Answer::Ok);
    EXPECT_EQ(shown.title, "Band");
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
}

// A short text under a long title: the box is wide enough for the title and
// the title bar's buttons.
TEST(QtUserInterface, AMessageBoxIsWideEnoughForItsTitle)
{
    test::qtApplication();
    ProgramContext ctx;
    QtUserInterface qtUi(ctx);
    UserInterface& ui = qtUi;
    const std::u16string_view title = u"Изменение модели или диапазона радиостанции";
    Shown shown;
    clickWhenShown(QMessageBox::Ok, shown);
    ui.message(u"OK?", Buttons::Ok, Icon::Warning, title);
    const int titleWidth = QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromStdU16String(std::u16string(title)));
    EXPECT_GT(shown.width, titleWidth + 60);
}

} // namespace
} // namespace qm
