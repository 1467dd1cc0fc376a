#pragma once
// The menus and the tool bar of the main window, as data: every entry with
// its name, caption text, shortcut, when it is shown, and the key word of its
// help tip. buildMainMenus and buildMainToolBar walk the tables.
//
// An entry runs the command of its name; a tool bar button runs the command
// of its menu entry. Entries that run nothing yet stay disabled until a
// command is connected (MainWindow::setCommand).

#include "common/language_keys.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <string_view>

class QMainWindow;
class QToolBar;

namespace qm {

struct ProgramContext;

// When an entry is shown, decided when the main window loads.
enum class MenuShown {
    Always,
    Never,            // designed hidden: nothing shows it
    InTestMode,       // the factory test mode is on
    WithoutEdition,   // the edition flag is off
    RussianEdition,   // edition "Soft_Russian"
};

// Checkable entries: checked when the window loads, or left to the part of
// the window they switch (the quick-help pane follows the help-tip switch).
enum class Check { None, CheckedAtStart, Checkable };

struct MenuItem {
    std::string_view name;
    std::optional<LangKey> caption;  // none: a separator
    std::string_view shortcut{};
    MenuShown shown = MenuShown::Always;
    std::string_view helpTipKey{};
    Check check = Check::None;
};

struct MenuDesign {
    std::string_view name;
    LangKey caption;
    std::span<const MenuItem> items;
    bool inMenuBar = true;  // false: the grid's pop-up menu, not in the menu bar
};

std::span<const MenuDesign> mainMenus();

struct ToolButton {
    std::string_view key;       // the button's name; empty for a separator
    std::string_view menuItem;  // the menu entry whose command it runs; empty: the command of its own name
    std::string_view toolTip;   // a text key as its number, a literal text, or empty
    int icon;                   // QStyle::StandardPixmap
    bool rowMove = false;       // shown only with the channel, zone and roaming-channel grids
};

std::span<const ToolButton> mainToolButtons();

// The property that carries a menu entry's help-tip key word.
inline constexpr const char* HelpTipKeyProperty = "helpTipKey";
// The property that marks the row-move buttons and their separator.
inline constexpr const char* RowMoveProperty = "rowMove";

bool isShown(MenuShown shown, const ProgramContext& ctx);

// Adds the menus to the window's menu bar, each entry tagged with its text
// key (the texts come with setFormLang) and shown by its rule.
// A designed name (object names, shortcuts, help-tip key words) as a QString.
QString qname(std::string_view name);

void buildMainMenus(QMainWindow& window, const ProgramContext& ctx);

// Fills the tool bar; each button triggers the window's menu entry of its
// row and is enabled exactly when that entry is. A button without a menu
// entry runs the command of its own name through runCommand and stays
// disabled until the window connects that command.
void buildMainToolBar(QToolBar& toolBar, QMainWindow& window, const std::function<void(std::string_view)>& runCommand);

} // namespace qm
