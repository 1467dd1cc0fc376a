// The Qt message boxes of the running program answer with the button the
// user clicks; its file dialogs give the focus back to the window that
// asked for them.

#include "app/ui/qt_user_interface.h"
#include "program/program_context.h"
#include "support/modal_dialogs.h"
#include "support/qt_application.h"
#include "support/temp_dir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
    Qt::TextFormat format = Qt::AutoText;
};

void clickWhenShown(QMessageBox::StandardButton button, Shown& shown)
{
    QTimer::singleShot(0, [button, &shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            clickWhenShown(button, shown);
            return;
        }
        shown = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->width(),
                 box->textFormat()};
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

    // Texts from files and lists are never read as markup.
    clickWhenShown(QMessageBox::Ok, shown);
    ui.message(u"ImportFromFileErrorr---1--<b>x</b>.csv");
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_EQ(shown.text, "ImportFromFileErrorr---1--<b>x</b>.csv");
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

// The main window owns the dialogs; a modeless window over it (as the
// import window is) asks for a file from its focused button. Whether the
// user picks or cancels, the focus goes back to that button, so that the
// next key reaches the window that asked and not the main window.
TEST(QtUserInterface, AFileDialogGivesTheFocusBackToTheWindowThatAsked)
{
    test::qtApplication();
    test::TempDir dir;
    const std::filesystem::path file = dir.path() / "channels.csv";
    std::ofstream(file) << "No.\n";
    ProgramContext ctx;
    QtUserInterface qtUi(ctx);
    UserInterface& ui = qtUi;
    QWidget main;
    auto* mainBox = new QLineEdit(&main);
    main.show();
    qtUi.setOwner(&main);
    QDialog asking(&main);
    auto* layout = new QVBoxLayout(&asking);
    auto* choose = new QPushButton(QStringLiteral("Channels"));
    layout->addWidget(new QLineEdit);
    layout->addWidget(choose);
    asking.show();

    const QString picked = QString::fromStdU16String(file.u16string());
    struct Case {
        const char* name;
        std::function<void()> ask;
        std::function<void(QFileDialog&)> answer;
    };
    const Case cases[] = {
        {"open, picked", [&] { EXPECT_EQ(ui.chooseOpenFile(u"Channels", u"Channels (*.csv)", dir.path()), file); },
         [&](QFileDialog& d) {
             d.selectFile(picked);
             static_cast<QDialog&>(d).accept();  // as the dialog's Open button does
         }},
        {"open, cancelled", [&] { EXPECT_FALSE(ui.chooseOpenFile(u"Channels", u"Channels (*.csv)", dir.path())); },
         [](QFileDialog& d) { d.reject(); }},
        {"save, cancelled", [&] { EXPECT_FALSE(ui.chooseSaveFile(u"Channels", u"Channels (*.csv)", dir.path())); },
         [](QFileDialog& d) { d.reject(); }},
        {"folder, cancelled", [&] { EXPECT_FALSE(ui.chooseFolder(u"Recordings", dir.path())); },
         [](QFileDialog& d) { d.reject(); }},
    };
    for (const Case& c : cases) {
        mainBox->setFocus();
        asking.activateWindow();
        choose->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), choose) << c.name;
        test::whenShown<QFileDialog>(c.answer);
        c.ask();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &asking) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), choose) << c.name;
    }
}

} // namespace
} // namespace qm
