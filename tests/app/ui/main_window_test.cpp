// The main window: its menus and tool bar, the page tree and what each node
// shows, the closing question and the window placement.

#include "app/help_tips.h"
#include "app/ui/list_grids.h"
#include "app/ui/main_menus.h"
#include "app/ui/main_window.h"
#include "app/ui/page_tree_view.h"
#include "platform/ini_file.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/scripted_ui.h"
#include "support/window_check.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QHeaderView>
#include <QMenuBar>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTextEdit>
#include <QKeyEvent>
#include <QToolBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qm {
namespace {

// The text of a key as english.ini, the file that comes with the program,
// holds it: read line by line here, apart from the program's own lookup.
QString englishText(LangKey key)
{
    // Opens the shipped file under the source data folder; if it cannot be opened, the first
    // getline fails, the loop never runs, and the failure below is recorded.
    std::ifstream in(test::sourceDataDir() / "language" / "english.ini");
    // The header is built from the key's section name, and only a whole line equal to it (after
    // the carriage return is stripped) enters the section; any other bracketed line leaves it.
    const std::string header = "[" + std::string(sectionName(key.section())) + "]";
    // For key 12 the prefix is "12=", so a line "120=..." does not match key 12, because the '='
    // must follow the digits directly.
    const std::string prefix = std::to_string(key.number()) + "=";
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        // Drops a trailing carriage return so that files with Windows line endings still match the
        // header and give values without a stray '\r'.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with("["))
            inSection = line == header;
        else if (inSection && line.starts_with(prefix))
            return QString::fromStdString(line.substr(prefix.size()));
    }
    // Reached when the file ends without the key; the failure is recorded, and the empty string
    // returned then also fails the comparison that used it.
    ADD_FAILURE() << "english.ini lacks " << header << " " << key.number();
    return {};
}

// Each test gets a fresh program folder, context, scripted UI and help-tips object; members are
// built in declaration order, so ctx takes dir's paths and helpTips takes the finished ctx.
class MainWindowTest : public ::testing::Test {
protected:
    // Fills the context before any window exists; a test that changes settings does so afterwards
    // but before makeWindow, so the new window reads them.
    MainWindowTest() { initAllData(ctx); }

    // The placement file inside this test's config folder, where a closing window writes its size
    // and position.
    QString placementFile() const { return QString::fromStdString((dir.config() / PlacementFileName).string()); }

    // Each call builds a new window over the same context, scripted UI and tips, so a second
    // window sees what the first one stored.
    std::unique_ptr<MainWindow> makeWindow() { return std::make_unique<MainWindow>(ctx, ui, helpTips); }

    // Looks an action up by object name among the window's children; the result is null if no
    // action carries that name.
    QAction* entry(const MainWindow& window, std::string_view name)
    {
        // fromLatin1 with an explicit length, since a string_view need not end in a null byte.
        return window.findChild<QAction*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }

    // The application object must exist before any widget is made; declaring it first makes it the
    // first member built.
    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::ScriptedUi ui;
    HelpTips helpTips{ctx};
};

TEST_F(MainWindowTest, EveryMenuEntryAndToolTipShowsItsText)
{
    auto window = makeWindow();
    // Walks the menu design table, so every designed menu and entry is matched to the built window
    // by object name.
    for (const MenuDesign& menu : mainMenus()) {
        QMenu* m = window->findChild<QMenu*>(QString::fromLatin1(menu.name.data(), menu.name.size()));
        ASSERT_NE(m, nullptr) << menu.name;
        EXPECT_EQ(m->title(), englishText(menu.caption)) << menu.name;
        for (const MenuItem& item : menu.items) {
            QAction* action = entry(*window, item.name);
            ASSERT_NE(action, nullptr) << item.name;
            // A design item without a caption stands for a separator, and the window must build it
            // as a separator action.
            if (!item.caption) {
                EXPECT_TRUE(action->isSeparator());
                continue;
            }
            const QString caption = action->text();
            EXPECT_EQ(caption, englishText(*item.caption)) << item.name;
            EXPECT_FALSE(caption.isEmpty()) << item.name;
            // A caption that parses as an integer, such as "12", fails here, so a bare key number
            // shown in place of its text cannot pass.
            bool isNumber = false;
            caption.toInt(&isNumber);
            EXPECT_FALSE(isNumber) << item.name;
        }
    }
    // Spot checks: the shortcut of one entry, and the help-tip key word stored on another entry as
    // a property.
    EXPECT_EQ(entry(*window, "mnuFileNew")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(entry(*window, "mnuFileOpen")->property(HelpTipKeyProperty).toString(), "FileOpen");

    // Tool bar buttons with their expected tool tips; the port button's tip is expected to be
    // empty.
    const std::pair<const char*, QString> tips[] = {
        {"TNewFile", "New"},
        {"TOpenFile", "Open..."},
        {"TSaveFile", "Save"},
        {"TCommRead", "Read from Radio"},
        {"TCommPort", ""},
        {"TCommWrite", "Write to Radio"},
        {"TAbout", "About..."},
        {"T_Up", "Up"},
        {"T_Down", "Down"},
    };
    for (const auto& [button, tip] : tips)
        EXPECT_EQ(window->findChild<QAction*>(button)->toolTip(), tip) << button;
    // The count includes any separator actions, since QToolBar::actions returns those as well.
    EXPECT_EQ(window->findChild<QToolBar*>("tbToolBar")->actions().size(), 13);
}

// One build of the window: the settings it is built from, then the entries expected to be visible
// and hidden.
struct VisibilityCase {
    std::string name;
    std::string editionCode;
    bool editionFlag;
    bool testMode;
    bool helpTips;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

TEST_F(MainWindowTest, EntriesFollowTheEditionTheTestModeAndTheHelpTips)
{
    // Hidden in every case, whatever the edition, test mode or tips.
    const std::vector<std::string> never{"MnuHelpContent"};
    const VisibilityCase cases[] = {
        {"Chinese edition", "Soft_China", true, false, false, {"MnuToolAprs", "MnuToolAnnex", "MnuToolRec"},
         {"MnuToolIn", "MnuToolOut", "MnuToolMode", "MnuToolFont", "MnuSetLanguage", "MnuHelpAutoTest",
          "MnuViewQuickHelp"}},
        {"English edition in test mode", "Soft_English", false, true, false,
         {"MnuToolIn", "MnuToolOut", "MnuToolMode", "MnuHelpAutoTest", "MnuToolRec"}, {"MnuToolFont", "MnuSetLanguage"}},
        {"Russian edition with help tips", "Soft_Russian", false, false, true,
         {"MnuToolFont", "MnuSetLanguage", "MnuViewQuickHelp"}, {"MnuHelpAutoTest"}},
    };
    // Each case writes the settings and then makes its own window, because the window reads them
    // when it is built.
    for (const VisibilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.settings.editionCode = c.editionCode;
        ctx.settings.editionFlag = c.editionFlag;
        ctx.settings.testMode = c.testMode;
        ctx.run.helpTipsOn = c.helpTips;
        auto window = makeWindow();
        for (const auto& name : c.shown)
            EXPECT_TRUE(entry(*window, name)->isVisible()) << name;
        for (const auto& name : c.hidden)
            EXPECT_FALSE(entry(*window, name)->isVisible()) << name;
        for (const auto& name : never)
            EXPECT_FALSE(entry(*window, name)->isVisible()) << name;
        // The list-edit menu's own action stays hidden in all three cases.
        EXPECT_FALSE(window->findChild<QMenu*>("MnuListEdit")->menuAction()->isVisible());
        // isVisibleTo is used because the window is never shown here, and plain isVisible would be
        // false for every child.
        EXPECT_EQ(window->findChild<QGroupBox*>("Frame_QH")->isVisibleTo(window.get()), c.helpTips);
        EXPECT_EQ(entry(*window, "MnuViewQuickHelp")->isChecked(), c.helpTips);
    }
}

TEST_F(MainWindowTest, CommandsStayDisabledUntilTheirCommandIsSet)
{
    auto window = makeWindow();
    // Exit and the tool bar toggle work without a command, while entries that run a command start
    // disabled.
    EXPECT_TRUE(entry(*window, "mnuFileExit")->isEnabled());
    EXPECT_TRUE(entry(*window, "MnuViewToolBar")->isEnabled());
    EXPECT_FALSE(entry(*window, "mnuFileOpen")->isEnabled());
    EXPECT_FALSE(entry(*window, "TOpenFile")->isEnabled());

    int opened = 0;
    // Setting the command enables both the menu entry and the tool bar button tied to it.
    window->setCommand("mnuFileOpen", [&] { ++opened; });
    EXPECT_TRUE(entry(*window, "mnuFileOpen")->isEnabled());
    EXPECT_TRUE(entry(*window, "TOpenFile")->isEnabled()) << "the button follows its menu entry";
    entry(*window, "TOpenFile")->trigger();
    entry(*window, "mnuFileOpen")->trigger();
    // Both the button and the entry reach the one command, so the count is 2.
    EXPECT_EQ(opened, 2);
}

TEST_F(MainWindowTest, ViewEntriesSwitchThePanes)
{
    ctx.run.helpTipsOn = true;
    auto window = makeWindow();
    // Shown, so that isVisible gives the real state of the panes.
    window->show();
    auto* toolBar = window->findChild<QToolBar*>("tbToolBar");
    auto* quickHelp = window->findChild<QGroupBox*>("Frame_QH");
    EXPECT_TRUE(toolBar->isVisible());
    // The entry is a checkable toggle: one trigger hides the bar and unchecks it, and the next
    // shows it again.
    entry(*window, "MnuViewToolBar")->trigger();
    EXPECT_FALSE(toolBar->isVisible());
    EXPECT_FALSE(entry(*window, "MnuViewToolBar")->isChecked());
    entry(*window, "MnuViewToolBar")->trigger();
    EXPECT_TRUE(toolBar->isVisible());

    entry(*window, "MnuViewQuickHelp")->trigger();
    EXPECT_FALSE(quickHelp->isVisible());
    entry(*window, "MnuViewQuickHelp")->trigger();
    EXPECT_TRUE(quickHelp->isVisible());

    entry(*window, "MnuViewStatusBar")->trigger();
    EXPECT_FALSE(window->statusBar()->isVisible());
}

TEST_F(MainWindowTest, TheSplittersKeepTheirLimits)
{
    ctx.run.helpTipsOn = true;
    auto window = makeWindow();
    window->show();
    window->resize(100, 400);
    // 3000 twips at 15 twips per pixel is 200 pixels, so a width of 100 is raised to 200.
    EXPECT_EQ(window->width(), 200) << "3000 twips at least";

    window->resize(1000, 700);
    auto* trees = window->findChild<QSplitter*>("imgSplitter");
    auto* panes = window->findChild<QSplitter*>("imgSplitterH");
    // The limits are taken from the window as the style laid it out: at
    // most half its width or height, at least 30 and 70 twips.
    trees->setSizes({trees->width(), 0});
    // All the width given to the tree: it stops at half the window.
    EXPECT_EQ(window->tree().width(), window->width() / 2) << "at most half the window";
    trees->setSizes({0, trees->width()});
    // 30 twips at 15 twips per pixel is 2 pixels, the tree's least width.
    EXPECT_EQ(window->tree().width(), 2);

    auto* quickHelp = window->findChild<QGroupBox*>("Frame_QH");
    panes->setSizes({0, panes->height()});
    EXPECT_EQ(quickHelp->height(), window->height() / 2) << "at most the lower half";
    panes->setSizes({panes->height(), 0});
    // 70 twips is 4.67 pixels at 15 twips per pixel, taken here as 5.
    EXPECT_EQ(quickHelp->height(), 5);
}

TEST_F(MainWindowTest, CountsTheRowsOfTheShownGridThatAreInView)
{
    auto window = makeWindow();
    window->show();
    QTableView* channels = window->grids().grid(LtChannels);
    for (int height : {400, 700}) {
        window->resize(800, height);
        // Lets the layout apply the resize before the viewport height is read.
        QApplication::processEvents();
        const int rows = window->visibleRowCount();
        const int viewHeight = channels->viewport()->height();
        const int rowHeight = channels->rowHeight(0);
        // Whole rows only: a 380-pixel viewport with 30-pixel rows gives 12, since 12 times 30 is
        // 360, which fits, and 13 times 30 is 390, which does not.
        EXPECT_LE(rows * rowHeight, viewHeight) << height;
        EXPECT_GT((rows + 1) * rowHeight, viewHeight) << height;
    }
}

struct NodeCase {
    const char* key;
    int listType;         // the grid shown afterwards
    int contactPage;      // the received-contact page afterwards
    const char* command;  // the command run, or none
};

TEST_F(MainWindowTest, ATreeNodeShowsItsGridOrOpensItsWindow)
{
    // Turns the APRS option on before the window is built, as the N29 case expects Frm_APRS to
    // run.
    ctx.settings.extendedOptions[ExtAprs] = 1;
    auto window = makeWindow();
    std::vector<std::string> run;
    // Each command records its name, so a case can check that a node ran exactly its own command
    // and no other.
    for (const char* command : {"Frm_Normal", "Frm_Opt", "Frm5Tone", "Frm2Tone", "FrmDTMF", "FrmAlert", "MnuEMg",
                                "Frm_OneKey", "Frm_APRS", "Frm_Friend", "Frm_TxAlias"})
        window->setCommand(command, [&run, command] { run.push_back(command); });

    auto* stack = window->findChild<QStackedWidget*>();
    // Index of the grid the stack shows, or -1 when its current widget is none of the grids.
    auto shownType = [&] {
        for (int t = 0; t < ListTypeCount; ++t) {
            if (stack->currentWidget() == window->grids().grid(t))
                return t;
        }
        return -1;
    };
    EXPECT_EQ(shownType(), LtChannels) << "the channel grid first";
    // No node is selected at the start.
    EXPECT_EQ(window->tree().currentItem(), nullptr);

    // In order: each case starts where the one before left off.
    const NodeCase cases[] = {
        {"N1", 1, 0, nullptr},   {"N0", 0, 0, nullptr},   {"N2", 2, 0, nullptr},   {"N3", 3, 0, nullptr},
        {"N4", 4, 0, nullptr},   {"N5", 5, 0, nullptr},   {"N6", 6, 0, nullptr},   {"N12", 12, 0, nullptr},
        {"N13", 13, 0, nullptr}, {"N15", 15, 0, nullptr}, {"N32", 20, 0, nullptr}, {"N16", 16, 0, nullptr},
        {"N8", 8, 0, nullptr},   {"N18", 18, 0, nullptr}, {"N19", 19, 0, nullptr}, {"N33", 7, 0, nullptr},
        {"C173", 17, 3, nullptr}, {"N5", 5, 3, nullptr},  {"N17", 17, 3, nullptr}, {"C170", 17, 0, nullptr},
        {"N20", 17, 0, "Frm_Normal"}, {"N21", 17, 0, "Frm_Opt"}, {"N22", 17, 0, "Frm5Tone"},
        {"N23", 17, 0, "Frm2Tone"},  {"N24", 17, 0, "FrmDTMF"},  {"N26", 17, 0, "FrmAlert"},
        {"N27", 17, 0, "MnuEMg"},    {"N28", 17, 0, "Frm_OneKey"}, {"N29", 17, 0, "Frm_APRS"},
        {"N30", 17, 0, "Frm_Friend"}, {"N31", 17, 0, "Frm_TxAlias"},
        {"NR", 17, 0, nullptr}, {"NP", 17, 0, nullptr}, {"ND", 17, 0, nullptr}, {"NA", 17, 0, nullptr},
    };
    for (const NodeCase& c : cases) {
        SCOPED_TRACE(c.key);
        // Cleared on each case so that only the command from this click counts.
        run.clear();
        QTreeWidgetItem* node = window->tree().node(c.key);
        ASSERT_NE(node, nullptr);
        // Emits the click signal directly, as a user's click would, without the window having to
        // be shown.
        emit window->tree().itemClicked(node, 0);
        EXPECT_EQ(shownType(), c.listType);
        EXPECT_EQ(ctx.editState.editListType, c.listType);
        // C173 sets the contact page to 3, and N5 and N17 keep it; only C170 sets it back to 0, so
        // the cases must run in this order.
        EXPECT_EQ(ctx.editState.editContactList, c.contactPage);
        EXPECT_EQ(run, c.command ? std::vector<std::string>{c.command} : std::vector<std::string>{});
        // Only list types 0, 2 and 19 show the Up and Down buttons.
        const bool rowMoves = c.listType == 0 || c.listType == 2 || c.listType == 19;
        EXPECT_EQ(entry(*window, "T_Up")->isVisible(), rowMoves);
        EXPECT_EQ(entry(*window, "T_Down")->isVisible(), rowMoves);
    }
}

TEST_F(MainWindowTest, MovingThroughTheTreeWithTheKeyboardShowsThePages)
{
    auto window = makeWindow();
    window->show();
    PageTreeView& tree = window->tree();
    tree.setFocus();
    tree.setCurrentItem(tree.node("N0"));
    // Down sent to the focused tree moves from N0 to the next node, N2, and that move alone shows
    // the zone grid.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&tree, &down);
    EXPECT_EQ(PageTreeView::keyOf(*tree.currentItem()), "N2");
    EXPECT_EQ(ctx.editState.editListType, LtZones);
}

TEST_F(MainWindowTest, ARebuildOfTheTreeSelectsNothingAndKeepsTheGrid)
{
    auto window = makeWindow();
    window->tree().setCurrentItem(window->tree().node("N3"));
    emit window->tree().itemClicked(window->tree().node("N3"), 0);
    // formReLoad rebuilds the tree: the selection is gone, but the edit type and the shown
    // scan-list grid remain.
    window->formReLoad();
    EXPECT_EQ(window->tree().currentItem(), nullptr);
    EXPECT_EQ(ctx.editState.editListType, LtScanLists);
    EXPECT_EQ(window->findChild<QStackedWidget*>()->currentWidget(), window->grids().grid(LtScanLists));
}

// Qt's own texts (here a box's Cancel button) follow the window's language,
// at loading and again after a change of language.
TEST_F(MainWindowTest, QtsOwnTextsFollowTheLanguage)
{
    // A new box on each call, so its Cancel text comes from whatever translation is loaded at that
    // moment; the '&' mnemonic is removed.
    auto cancelText = [] {
        QMessageBox box(QMessageBox::Warning, "", "", QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text().remove('&');
    };
    // Language index 5 gives the Russian text, index 1 the English text expected below.
    ctx.settings.language = languageOfIndex(5);
    auto window = makeWindow();
    EXPECT_EQ(cancelText(), "Отмена");
    ctx.settings.language = languageOfIndex(1);
    // The language change takes effect through formReLoad, without building a new window.
    window->formReLoad();
    EXPECT_EQ(cancelText(), "Cancel");
}

// The first start in each language: the window with its frame covers the
// screen's available area, no column title of a grid and no page
// caption is cut. A picture of each, to look at: the build folder's
// screenshots/main_window_<language file>.png.
TEST_F(MainWindowTest, FirstStartShowsEveryTitleAndCaptionWhole)
{
    // One window per language, indices 1 to 5.
    for (int langIndex = 1; langIndex <= 5; ++langIndex) {
        ctx.settings.language = languageOfIndex(langIndex);
        SCOPED_TRACE(ctx.settings.language.langFile);
        auto window = makeWindow();
        window->show();
        QApplication::processEvents();
        // frameGeometry includes the frame, so the whole window, title bar too, must fill the
        // available area.
        EXPECT_EQ(window->frameGeometry(), window->screen()->availableGeometry());

        // Expanding every node makes the check below cover all of them.
        window->tree().expandAll();
        QApplication::processEvents();
        test::expectTreeItemsShownWhole(window->tree());

        for (int listType = 0; listType < ListTypeCount; ++listType) {
            QTableView* grid = window->grids().grid(listType);
            QHeaderView* titles = grid->horizontalHeader();
            // The last column is left out of the check; hidden columns are skipped as well.
            for (int column = 0; column + 1 < titles->count(); ++column) {
                if (grid->isColumnHidden(column))
                    continue;
                // Titles wrap between words within the title row.
                const QString title = grid->model()->headerData(column, Qt::Horizontal).toString();
                // Measures the title wrapped at word boundaries in the section's width less 4
                // pixels; the result must fit that width and the header's height less 4.
                const QRect needs = titles->fontMetrics().boundingRect(
                    QRect(0, 0, titles->sectionSize(column) - 4, titles->height()), Qt::TextWordWrap, title);
                EXPECT_LE(needs.width(), titles->sectionSize(column) - 4) << title.toStdString() << " is cut";
                EXPECT_LE(needs.height(), titles->height() - 4) << title.toStdString() << " is cut";
            }
        }
        // The picture as on a screen of 1600 by 1000, to see the grid's titles.
        window->resize(1600, 1000);
        QApplication::processEvents();
        const std::string& file = ctx.settings.language.langFile;
        // The file name is the language file's name up to its first dot, so a file named lang.ini
        // gives main_window_lang.png.
        EXPECT_TRUE(window->grab().save(test::screenshotPath("main_window_" + file.substr(0, file.find('.')) + ".png")));
        // Hidden before the next language's window is made.
        window->hide();
    }
}

struct CloseCase {
    const char* name;
    bool modified;
    std::optional<Answer> answer;  // none: no question
    std::optional<bool> saves;     // the save's result; none: not saved
    bool closes;
};

TEST_F(MainWindowTest, ClosingAsksToSaveChangedData)
{
    const CloseCase cases[] = {
        {"unchanged data", false, std::nullopt, std::nullopt, true},
        {"Cancel", true, Answer::Cancel, std::nullopt, false},
        {"No", true, Answer::No, std::nullopt, true},
        {"Yes and saved", true, Answer::Yes, true, true},
        {"Yes and the save failed", true, Answer::Yes, false, false},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The scripted UI answers the one question from the queue; when no answer is queued, no
        // question is expected.
        ui.messages.clear();
        ui.answers.clear();
        if (c.answer)
            ui.answers.push_back(*c.answer);
        auto window = makeWindow();
        std::optional<bool> saved;
        // The first hook reports whether the data changed, the second saves and returns the
        // result; c.saves is read only when a save runs, that is in the Yes cases, where it is
        // set.
        window->setDataFileHooks({[&] { return c.modified; },
                                  [&] {
                                      saved = c.saves;
                                      return *c.saves;
                                  }});
        window->show();
        // close returns false when closing is refused, and the window then stays visible.
        EXPECT_EQ(window->close(), c.closes);
        EXPECT_EQ(window->isVisible(), !c.closes);
        // saved stays empty unless the save hook ran.
        EXPECT_EQ(saved, c.saves);
        if (c.answer) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.texts()[0], "The data has been changed. Save it first?");
            EXPECT_EQ(ui.messages[0].buttons, Buttons::YesNoCancel);
            EXPECT_EQ(ui.messages[0].icon, Icon::Warning);
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
    }
}

TEST_F(MainWindowTest, ClosingKeepsThePlacementAndTheViewFlags)
{
    // Four view flags, checked at the end in their stored form as 16-bit little-endian values: 1,
    // 0, 1 and 7.
    ctx.settings.settingFlags = {1, 0, 1, 7};
    {
        auto window = makeWindow();
        window->show();
        window->resize(700, 500);
        window->move(30, 40);
        const QPoint at = window->pos();
        ASSERT_TRUE(window->close());

        QSettings stored(placementFile(), QSettings::IniFormat);
        // 700 by 500 pixels is stored as 10500 by 7500 twips, at 15 twips per pixel.
        EXPECT_EQ(stored.value("Settings/MainWidth").toString(), "10500");
        EXPECT_EQ(stored.value("Settings/MainHeight").toString(), "7500");
        EXPECT_EQ(stored.value("Settings/MainLeft").toString(), QString::number(at.x() * 15));

        // A new window reads the stored size and position back.
        auto again = makeWindow();
        EXPECT_EQ(again->size(), QSize(700, 500));
        EXPECT_EQ(again->pos(), at);
    }
    // A minimized window keeps the placement saved before.
    {
        auto window = makeWindow();
        window->show();
        window->resize(300, 200);
        // Closed while minimized: the 300 by 200 size is not stored, so the file still holds
        // 10500.
        window->showMinimized();
        ASSERT_TRUE(window->close());
        QSettings stored(placementFile(), QSettings::IniFormat);
        EXPECT_EQ(stored.value("Settings/MainWidth").toString(), "10500");
    }
    std::ifstream flags(dir.config() / "Setting.ini", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(flags)), {});
    EXPECT_EQ(bytes, std::string("\x01\x00\x00\x00\x01\x00\x07\x00", 8));
}

// A placement file larger than any settings file is neither read nor
// written over: the window takes the first run's placement, and closing it
// says the file was not written.
TEST_F(MainWindowTest, APlacementFileLargerThanAnySettingsFileIsLeftAlone)
{
    const std::filesystem::path file = dir.config() / PlacementFileName;
    // A valid section followed by padding to one byte past the limit, so only its size sets it
    // apart.
    std::ofstream(file, std::ios::binary) << "[Settings]\nMainWidth=6000\nMainHeight=4500\n";
    std::filesystem::resize_file(file, MaxProfileFileBytes + 1);
    // Gives the settings a UI through which to report the file that was not written.
    ctx.settings.unwritable.ui = &ui;
    auto window = makeWindow();
    // Read, the file's 6000 by 4500 twips would give 400 by 300 pixels, so any other size shows it
    // went unread.
    EXPECT_NE(window->size(), QSize(400, 300));
    window->show();
    window->resize(700, 500);
    ASSERT_TRUE(window->close());
    // The size is unchanged, so nothing was written over the file.
    EXPECT_EQ(std::filesystem::file_size(file), MaxProfileFileBytes + 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The one message names the file's path.
    EXPECT_NE(ui.messages[0].text.find(file.u16string()), std::u16string::npos);
}

// The main window with the English help tips on.
class MainWindowTipsTest : public MainWindowTest {
protected:
    MainWindowTipsTest()
    {
        // The English tips must load, or every tip comparison below is against empty text.
        EXPECT_TRUE(helpTips.loadHelpTips());
        ctx.run.helpTipsOn = true;
    }

    QString pane(const MainWindow& window) const
    {
        return window.findChild<QTextEdit*>("Text_QH")->toPlainText();
    }
    // The tip named under the given parent (node 0 by default), or empty when findHelpChild
    // returns a negative index.
    QString tip(std::u16string_view name, int parent = 0) const
    {
        const int node = helpTips.findHelpChild(parent, name);
        return node < 0 ? QString() : QString::fromStdU16String(helpTips.nodes()[static_cast<std::size_t>(node)].value);
    }
    // Node 0 holds the window's own tip, shown before any command.
    QString mainTip() const { return QString::fromStdU16String(helpTips.nodes()[0].value); }
};

TEST_F(MainWindowTipsTest, ACommandShowsItsTipFirst)
{
    auto window = makeWindow();
    EXPECT_EQ(pane(*window), mainTip());
    EXPECT_EQ(window->findChild<QGroupBox*>("Frame_QH")->title(), "QM73_B");

    // Shown before the command runs, also when it then does nothing.
    QString whileRunning;
    // Captures the pane while the command runs, to show the tip is written before the command
    // starts.
    window->setCommand("mnuFileOpen", [&] { whileRunning = pane(*window); });
    entry(*window, "mnuFileOpen")->trigger();
    EXPECT_EQ(whileRunning, tip(u"FileOpen"));
    window->setCommand("MnuHelpAbout", [] {});
    // The tool bar button runs the About entry, so the About entry's tip shows.
    entry(*window, "TAbout")->trigger();
    EXPECT_EQ(pane(*window), tip(u"HelpAbout")) << "the tool bar button runs the entry";

    // An entry without key word leaves the tip.
    window->setCommand("MnuSetLanguage", [] {});
    // This entry has no key word, so the pane keeps the previous tip.
    entry(*window, "MnuSetLanguage")->trigger();
    EXPECT_EQ(pane(*window), tip(u"HelpAbout"));

    // The pane hidden: the tips are still written.
    entry(*window, "MnuViewQuickHelp")->trigger();
    EXPECT_FALSE(window->findChild<QGroupBox*>("Frame_QH")->isVisibleTo(window.get()));
    window->setCommand("mnuFileSave", [] {});
    // The pane is hidden, yet its text still changes.
    entry(*window, "mnuFileSave")->trigger();
    EXPECT_EQ(pane(*window), tip(u"FileSave"));
    entry(*window, "MnuViewQuickHelp")->trigger();
    // Showing the pane again is itself a command with its own tip.
    EXPECT_EQ(pane(*window), tip(u"ViewQuickHelp"));
}

TEST_F(MainWindowTipsTest, PagesGridsAndActivationShowTheirTips)
{
    ctx.settings.extendedOptions[ExtAprs] = 1;
    auto window = makeWindow();
    window->setCommand("Frm_APRS", [] {});
    window->show();
    QApplication::setActiveWindow(window.get());
    // Activation is sent by hand, so the test controls when it happens.
    QEvent activate(QEvent::WindowActivate);
    auto select = [&](const char* key) {
        window->tree().setCurrentItem(window->tree().node(key));
        emit window->tree().itemClicked(window->tree().node(key), 0);
    };

    select("N5");
    EXPECT_EQ(pane(*window), tip(u"Grid5"));
    window->findChild<QGroupBox*>("Frame_QH")->setTitle("another title");
    // Activation sets the title back and writes the window's tip, then the page's, which leaves
    // Grid5.
    QApplication::sendEvent(window.get(), &activate);
    EXPECT_EQ(window->findChild<QGroupBox*>("Frame_QH")->title(), "QM73_B");
    EXPECT_EQ(pane(*window), tip(u"Grid5")) << "the window's tip, then the page's";

    // A received-contact page takes its page number back on activation.
    select("C173");
    EXPECT_EQ(pane(*window), tip(u"Grid17"));
    // Cleared by hand; activation must restore 3 from the selected C173 node.
    ctx.editState.editContactList = 0;
    QApplication::sendEvent(window.get(), &activate);
    EXPECT_EQ(ctx.editState.editContactList, 3);

    // The APRS settings page: that window's tip.
    select("N29");
    QApplication::sendEvent(window.get(), &activate);
    // The tip of the node that helpFormNode points to, checked next to be Frm_APRS.
    EXPECT_EQ(pane(*window), QString::fromStdU16String(helpTips.nodes()[static_cast<std::size_t>(
                                 helpTips.helpFormNode())].value));
    EXPECT_EQ(helpTips.nodes()[static_cast<std::size_t>(helpTips.helpFormNode())].name, u"Frm_APRS");

    // A group node: the window's own tip only.
    select("NP");
    QApplication::sendEvent(window.get(), &activate);
    EXPECT_EQ(pane(*window), mainTip());

    // A grid that gains the focus.
    window->showListGrid(LtZones);
    window->grids().grid(LtZones)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(pane(*window), tip(u"Grid2"));
}

TEST_F(MainWindowTest, WhileTheProgressWindowIsShownNothingStarts)
{
    auto window = makeWindow();
    window->show();
    int run = 0;
    window->setCommand("mnuFileOpen", [&] { ++run; });
    // While the scripted UI reports the progress window as shown, commands, node clicks and
    // closing are all refused.
    ui.progressShown = true;
    entry(*window, "mnuFileOpen")->trigger();
    emit window->tree().itemClicked(window->tree().node("N2"), 0);
    EXPECT_EQ(run, 0);
    EXPECT_EQ(ctx.editState.editListType, LtChannels);
    EXPECT_FALSE(window->close()) << "closing waits for the operation";

    // Once it is gone, the same command runs and the window closes.
    ui.progressShown = false;
    entry(*window, "mnuFileOpen")->trigger();
    EXPECT_EQ(run, 1);
    EXPECT_TRUE(window->close());
}

} // namespace
} // namespace qm
