// Every window of the program on a small screen: a 1366 x 768 screen less a
// task bar of 40 pixels. The offscreen platform has no task bar, so its one
// screen is the area the task bar leaves. Each window, opened the way the
// user opens it, lies within that area with its buttons in sight.

#include "app/help_tips.h"
#include "app/program_state.h"
#include "app/record_editing.h"
#include "app/ui/list_grids.h"
#include "app/ui/main_window.h"
#include "app/ui/page_tree_view.h"
#include "app/ui/program_start.h"
#include "app/ui/qt_user_interface.h"
#include "app/ui/show_progress_window.h"
#include "csv/ui/conflict_window.h"
#include "editors/contacts/ui/contact_picker_dialog.h"
#include "editors/options/ui/page_tabs.h"
#include "editors/signalling/ui/dtmf_code_dialog.h"
#include "editors/signalling/ui/five_tone_code_dialog.h"
#include "editors/signalling/ui/five_tone_user_tones_dialog.h"
#include "program/language.h"
#include "program/program_lang_texts.h"
#include "radio/link/radio_info.h"
#include "radio/link/transfer_progress.h"
#include "radio/link/ui/frm_comm_obj.h"
#include "radio/link/ui/frm_emg.h"
#include "radio/link/ui/frm_pass_word.h"
#include "radio/link/ui/frm_progress.h"
#include "radio/link/ui/frm_show_log.h"
#include "support/fake_five_tone_window.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/window_check.h"
#include "update/ui/frm_delete_file_block.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace qm {
namespace {

// The windows to look at on the small screen.
const std::set<QString> Pictured = {"Frm_X_CH", "Frm_APRS"};

// Walks up from the control's parent and stops at the window itself, so only scroll areas inside
// the window count. Any QAbstractScrollArea counts, which covers list and table views as well as
// QScrollArea.
bool insideScrollArea(const QWidget& control, const QWidget& window)
{
    for (const QWidget* w = control.parentWidget(); w && w != &window; w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(w))
            return true;
    // Reaching the window, or a widget with no parent, without meeting a scroll area means the
    // control sits in the window's fixed part.
    return false;
}

// The window lies within the screen's available area, and its buttons are
// in sight: every button outside the scroll areas, and every button that
// closes the window or moves it to another record lies outside them. A
// window placed once the window system has framed it gets the time it
// needs.
void expectFits(QWidget& window, const std::string& where)
{
    const QRect area = window.screen()->availableGeometry();
    // Processes events in 10 ms slices for up to 5 seconds, stopping as soon as the frame fits. A
    // window manager may frame or move the window after it is shown. If time runs out, the check
    // below reports the frame's size and position.
    for (QDeadlineTimer deadline(5000); !area.contains(window.frameGeometry()) && !deadline.hasExpired();)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    const std::string name = where + " " + window.objectName().toStdString();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << name << ": " << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " at "
        << window.frameGeometry().x() << "," << window.frameGeometry().y();
    // Buttons with these object names close the window or step to another record, so they may
    // never sit inside a scroll area.
    static const std::set<QString> WindowButtons = {"CommandOK",    "CommandCancel", "Command_Prev",
                                                    "Command_Next", "Command_Close", "CommandClose"};
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        // Buttons hidden within the window are skipped. Visibility is judged relative to the
        // window, not the screen.
        if (!button->isVisibleTo(&window))
            continue;
        const bool scrolled = insideScrollArea(*button, window);
        // A button inside a scroll area fails only when it is one of the window buttons; any other
        // button may scroll.
        EXPECT_FALSE(scrolled && WindowButtons.count(button->objectName()))
            << name << ": " << button->objectName().toStdString() << " scrolls away";
        // A scrolled button is not checked on the screen, since the user reaches it by scrolling.
        if (scrolled)
            continue;
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        // Two checks must both hold: the button's rectangle, mapped to global coordinates, lies in
        // the area, and its visible region is its whole rectangle, so no parent clips any part of
        // it.
        EXPECT_TRUE(area.contains(onScreen) && button->visibleRegion() == QRegion(button->rect()))
            << name << ": " << button->objectName().toStdString() << " out of sight";
    }
}

// The size is set before the application is fetched, so it is in place when the application is
// first made.
QApplication& smallScreenApplication()
{
    test::setScreenSize(test::SmallScreen);
    return test::qtApplication();
}

// Checks the premise of every other test here: the primary screen's available area is exactly the
// small screen, starting at the origin.
TEST(SmallScreen, IsTheScreenTheWindowsSee)
{
    EXPECT_EQ(smallScreenApplication().primaryScreen()->availableGeometry(), QRect(QPoint(0, 0), test::SmallScreen));
}

// The parameter is a language index; the suite runs once for each value listed at the
// instantiation below.
class WindowsFit : public ::testing::TestWithParam<int> {
protected:
    WindowsFit()
    {
        // Fixes the date that start-up sees, so every run starts from the same state.
        services.today = std::chrono::year_month_day{std::chrono::year(2024), std::chrono::month(5),
                                                     std::chrono::day(1)};
        // Start-up picks a language of its own. The test's language is set only afterwards, and
        // formReLoad then redraws the main window in it.
        window = startProgram(state, ui, tips, services);
        ctx.settings.language = languageOfIndex(GetParam());
        window->formReLoad();
    }

    std::string language() const { return languageOfIndex(GetParam()).langFile; }

    // Runs the action; each window it opens (modal while the action runs,
    // modeless after it) is measured, checked by alsoCheck and closed.
    // Returns the names of the windows.
    std::vector<QString> measureOpened(const std::function<void()>& action,
                                       const std::function<void(QWidget&)>& alsoCheck = {})
    {
        std::vector<QString> seen;
        // Checks the fit and records the name. It runs the extra check while the window is still
        // open, and saves a picture only for the listed windows in languages 1 and 2. Then it
        // closes the window.
        auto measureAndClose = [&](QWidget& opened) {
            expectFits(opened, language());
            seen.push_back(opened.objectName());
            if (alsoCheck)
                alsoCheck(opened);
            if (Pictured.count(opened.objectName()) && (GetParam() == 1 || GetParam() == 2)) {
                EXPECT_TRUE(opened.grab().save(test::screenshotPath(
                    "small_screen_" + opened.objectName().toStdString() + "_" + language() + ".png")));
            }
            // reject ends a dialog's exec loop, which lets the blocked action return. Other
            // windows are simply closed.
            if (auto* dialog = qobject_cast<QDialog*>(&opened))
                dialog->reject();
            else
                opened.close();
        };
        // A zero-interval timer also fires inside a modal dialog's own event loop. A window opened
        // with exec is therefore measured and closed while the action is still blocked in it.
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // The window is taken only once it is visible, so it is never measured before it is
            // shown.
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
                measureAndClose(*modal);
        });
        watch.start();
        action();
        watch.stop();
        // Windows still open after the action returns are modeless ones. The main window, hidden
        // widgets and top-level widgets that are neither windows nor dialogs are skipped.
        for (QWidget* opened : QApplication::topLevelWidgets()) {
            const bool aWindow = opened->windowType() == Qt::Window || opened->windowType() == Qt::Dialog;
            if (opened != window.get() && opened->isVisible() && aWindow)
                measureAndClose(*opened);
        }
        // Callers use the names to require that a command opened something, or exactly one window.
        return seen;
    }

    void measure(QWidget& shown)
    {
        shown.show();
        expectFits(shown, language());
    }

    // Members are built in declaration order, so the small screen and the application exist before
    // the program folder, state, interface and main window.
    QApplication& app = smallScreenApplication();
    test::ProgramFolder dir;
    ProgramState state{dir.path(), dir.config()};
    // A reference into state, so ui and tips, declared after it, share the program state's
    // context.
    ProgramContext& ctx = state.ctx;
    QtUserInterface ui{ctx};
    HelpTips tips{ctx};
    StartupServices services;
    std::unique_ptr<MainWindow> window;
};

TEST_P(WindowsFit, TheMainWindowAndEveryWindowItsCommandsOpen)
{
    // The main window comes first. The tree is then fully expanded so that every item's text is
    // checked for being shown whole.
    measure(*window);
    window->tree().expandAll();
    QApplication::processEvents();
    test::expectTreeItemsShownWhole(window->tree());
    for (const char* command :
         {"Frm_Opt", "FrmDTMF", "Frm2Tone", "Frm5Tone", "FrmAlert", "Frm_APRS", "Frm_Friend", "Frm_OneKey",
          "Frm_TxAlias", "Frm_Normal", "MnuToolDefaultCH", "MnuModelInfo", "MnuSetLanguage", "MnuToolMode",
          "MnuToolAnnex", "MnuToolExtended", "MnuToolFont", "MnuToolAprs", "MnuToolRec", "MnuToolOut",
          "MnuToolUpdate", "MnuSetCom", "MnuToolBootImage", "MnuToolZoneHide", "MnuToolChannelAlias",
          "MnuHelpAbout", "MnuHelpAutoTest", "MnuToolIn", "mnuFileOpen", "MnuProWrite"}) {
        // Each name is run as if chosen from the menu. An empty result means the command opened no
        // window at all.
        const std::vector<QString> seen = measureOpened([&] { window->runCommand(command); });
        EXPECT_FALSE(seen.empty()) << command;
    }
}

// Where the screen has room for every page of the options, each shows at
// its natural size, without scrolling.
TEST_P(WindowsFit, TheOptionsShowEveryPageWhole)
{
    measureOpened([&] { window->runCommand("Frm_Opt"); },
                  [](QWidget& form) {
                      // Runs while the options window is open, before it is closed.
                      auto* tabs = form.findChild<PageTabs*>();
                      auto* scroll = form.findChild<QScrollArea*>();
                      // A failed assertion returns from this check only, not from the test.
                      ASSERT_TRUE(tabs && scroll);
                      for (int page = 0; page < tabs->count(); ++page) {
                          tabs->setCurrentIndex(page);
                          QApplication::processEvents();
                          // The scroll area's widget holds the current page. Its size hint must
                          // fit the viewport in both directions, so no scroll bar is needed.
                          const QSize natural = scroll->widget()->sizeHint();
                          EXPECT_LE(natural.width(), scroll->viewport()->width()) << page;
                          EXPECT_LE(natural.height(), scroll->viewport()->height()) << page;
                      }
                  });
}

TEST_P(WindowsFit, EveryRecordDialog)
{
    // Tries every list type. Those without an editor are skipped, and each of the others must open
    // exactly one dialog for row 1.
    for (int listType = 0; listType < ListTypeCount; ++listType) {
        if (!window->recordEditors().hasEditor(listType))
            continue;
        const std::vector<QString> seen = measureOpened([&] { window->recordEditors().openRow(listType, 1); });
        EXPECT_EQ(seen.size(), 1u) << listType;
    }
}

TEST_P(WindowsFit, WindowsOpenedFromOtherWindows)
{
    // These objects are shared inputs for the windows below. They outlive every window made from
    // them.
    const ProgramLangTexts texts(ctx);
    TransferProgress display(ctx, TransferMode::Read);
    TransferObjSel objects;
    test::FakeFiveToneWindow host;
    std::array<std::int16_t, UserToneCount> tones{};
    std::vector<std::function<std::unique_ptr<QWidget>()>> makers = {
        [&] { return std::make_unique<FrmProgress>(ctx, display, [] {}, [] {}, &tips, window.get()); },
        [&] { return std::make_unique<FrmCommObj>(ctx, objects, &tips, window.get()); },
        [&] { return std::make_unique<FrmPassWord>(ctx, window.get()); },
        [&] { return std::make_unique<FrmShowLog>(ctx, state.commLog, window.get()); },
        [&] { return std::make_unique<FrmEMG>(ctx, RadioInfoData{}, RadioIdentity{}, &tips, window.get()); },
        [&] {
            return std::make_unique<csv::ConflictWindow>(ctx, tips, std::vector<std::u16string>{u"1"},
                                                         window.get());
        },
        [&] {
            return std::make_unique<ContactPickerDialog>(*ctx.working, texts, tips, ContactPickRequest{},
                                                         window.get());
        },
        [&] { return std::make_unique<DtmfSpecialDialog>(ctx, texts, window.get()); },
        [&] {
            return std::make_unique<SpecialCallDialog>(ctx, texts, ui, host, SpecialCallTarget::EncodeEntry,
                                                       window.get());
        },
        [&] { return std::make_unique<FiveToneUserTonesDialog>(ctx, texts, tones, window.get()); },
        [&] { return std::make_unique<FrmDeleteFileBlock>(ctx, state.update, ui, window.get()); },
        [&] { return std::make_unique<ShowProgressWindow>(ctx, window.get()); },
    };
    for (const auto& make : makers) {
        // Each window is made fresh with the main window as parent. It is destroyed at the end of
        // its iteration, before the next one is made.
        std::unique_ptr<QWidget> shown = make();
        measure(*shown);
    }
}

// Runs the whole suite in languages 1, 2, 4 and 5.
INSTANTIATE_TEST_SUITE_P(Languages, WindowsFit, ::testing::Values(1, 2, 4, 5));

} // namespace
} // namespace qm
