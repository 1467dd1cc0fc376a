#pragma once
// The main window "frmMain": menus and tool bar at the top, the page tree on
// the left, the list grid of the page shown on the right, the quick-help
// pane below both and the status bar at the bottom. Two splitter bars divide
// the panes: the tree keeps at least 2 pixels and at most half the window's
// width, the quick-help pane at most the lower half of the window.
//
// Commands built elsewhere connect to it by name: a menu entry's name
// ("mnuFileOpen") or a settings page's window name ("Frm_Opt"). A menu
// entry with a help-tip key word shows that tip before its command runs.
// Closing asks to save changed data through the data-file hooks.
//
// The help tips write into the quick-help pane, also while it is hidden.
// The window's own tip (node 0, under the program's title) comes back
// whenever the window loads, is reloaded or becomes active again; a grid
// shows its tip when it is shown from the tree or gains the focus.
//
// While a local operation shows its progress window, the window hands the
// focus to it and runs no command, and closing waits.

#include "common/user_interface.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <string>
#include <string_view>

class QGroupBox;
class QSplitter;
class QStackedWidget;
class QToolBar;

namespace qm {

struct ProgramContext;
class HelpTips;
class ListEditUi;
class ListGrids;
class PageTreeView;
class RecordEditors;

// The window placement's file in the user's configuration folder.
inline constexpr std::string_view PlacementFileName = "QM73_B.conf";

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // What closing needs of the data file.
    struct DataFileHooks {
        // True when the working data differ from the last load, save or
        // read. Empty: never.
        std::function<bool()> isDataModified;
        // File > Save; true when the data were saved. Empty: nothing saved.
        std::function<bool()> save;
    };

    // Loads the window: menus, texts (Qt's own in the same language),
    // placement, grids, tree, the channel grid shown. The help tips write
    // into its quick-help pane while it exists.
    MainWindow(ProgramContext& ctx, UserInterface& ui, HelpTips& helpTips, QWidget* parent = nullptr);
    ~MainWindow() override;

    void setDataFileHooks(DataFileHooks hooks);

    // Connects a command to its menu entry, which becomes enabled, or to a
    // settings page of the tree.
    void setCommand(std::string_view name, std::function<void()> command);
    bool hasCommand(std::string_view name) const;
    // Runs the command of that name as its menu entry does: the entry's
    // help tip first. Nothing while the progress window is shown.
    void runCommand(std::string_view name);

    HelpTips& helpTips() { return helpTips_; }

    ListGrids& grids() { return *grids_; }
    // The one-record dialogs that a grid row opens, by list type.
    RecordEditors& recordEditors();
    PageTreeView& tree() { return *tree_; }

    // Rebuilds the page tree: no node selected, the grid shown stays.
    void loadShowTree();

    // Makes the grid of the list type the one shown.
    void showListGrid(int listType);

    // Everything that depends on the user-interface language, again.
    void formReLoad();

    // Rows of the shown grid visible from its top row on.
    int visibleRowCount() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildPanes();
    void connectOwnCommands();
    void showQuickHelpPane();
    void nodeClicked(const QString& key);
    void showGridTip(int listType);
    void showActivationTips();
    bool mayClose();
    void unload();
    void restorePlacement();
    void savePlacement();
    // Sizes the window so that its frame covers the screen's available area;
    // `last` ends the tries.
    void fitFrameToScreen(bool last);

    ProgramContext& ctx_;
    UserInterface& ui_;
    HelpTips& helpTips_;
    DataFileHooks dataFile_;
    bool fitFrame_ = false;  // the first run's placement, until the frame is known
    std::map<std::string, std::function<void()>, std::less<>> commands_;

    QToolBar* toolBar_ = nullptr;
    PageTreeView* tree_ = nullptr;
    QStackedWidget* gridStack_ = nullptr;
    QSplitter* treeSplitter_ = nullptr;  // the vertical bar between tree and grids
    QSplitter* helpSplitter_ = nullptr;  // the horizontal bar above the quick-help pane
    QGroupBox* quickHelp_ = nullptr;
    ListGrids* grids_ = nullptr;
    ListEditUi* listEdit_ = nullptr;
};

} // namespace qm
