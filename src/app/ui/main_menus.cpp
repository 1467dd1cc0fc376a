/*
 * Holds the main window's menus and tool bar as constant tables and builds the Qt objects from
 * them. buildMainMenus adds one menu per design in table order and one action per item, each named
 * by its designed name, tagged with its text key and shown or hidden by isShown. buildMainToolBar
 * then finds each button's menu action by that name, so the menus must exist first. mainMenus and
 * mainToolButtons give the same tables to the window, which connects every captioned entry by
 * name.
 */
#include "app/ui/main_menus.h"

#include "program/ui/form_texts.h"
#include "program/program_context.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

namespace qm {

// The explicit length is needed because a string_view need not end in a null; the designed names
// are plain ASCII.
QString qname(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

namespace {

using enum MenuShown;

// An entry with no caption is a separator; its remaining fields keep their defaults, and an empty
// shortcut sets none.
constexpr MenuItem FileItems[] = {
    {"mnuFileNew", langKey(1001), "Ctrl+N", Always, "FileNew"},
    {"mnuFileOpen", langKey(1002), "Ctrl+O", Always, "FileOpen"},
    {"mnuFileSave", langKey(1003), "Ctrl+S", Always, "FileSave"},
    {"mnuFileSaveAs", langKey(1004), {}, Always, "FileSaveAs"},
    {"mnuFileBar1", std::nullopt},
    {"mnuFileExit", langKey(1006), {}, Always, "FileExit"},
};

constexpr MenuItem ModelItems[] = {
    {"MnuModelInfo", langKey(1061), {}, Always, "ModelInformation"},
};

// The language entry shows only in the "Soft_Russian" edition and has no help-tip key.
constexpr MenuItem SetItems[] = {
    {"MnuSetCom", langKey(1031), {}, Always, "SetCOM"},
    {"MnuSetLanguage", langKey(1032), {}, RussianEdition},
    {"MnuSetInit", langKey(1033), {}, Always, "SetInitialization"},
};

constexpr MenuItem ProgramItems[] = {
    {"mnuProRead", langKey(1041), {}, Always, "ReadFromRadio"},
    {"MnuProWrite", langKey(1042), {}, Always, "WriteToRadio"},
};

// Entries given only a name and caption are always shown and have no help tip; the two picture
// entries share one help-tip key.
constexpr MenuItem ToolItems[] = {
    {"MnuToolRec", langKey(29001), {}, Always},
    {"MnuToolAprs", langKey(29014)},
    {"MnuToolIn", langKey(29002), {}, WithoutEdition, "ToolImport"},
    {"MnuToolOut", langKey(29003), {}, WithoutEdition, "ToolExport"},
    {"MnuToolMode", langKey(29004), {}, WithoutEdition, "ToolMode"},
    {"MnuToolExtended", langKey(29005), {}, Always, "ToolExtended"},
    {"MnuToolUpdate", langKey(29006)},
    {"MnuToolBootImage", langKey(29007), {}, Always, "ToolBootImage"},
    {"MnuToolDefaultCH", langKey(29008), {}, Always, "ToolDefaultChannelInformation"},
    {"MnuToolAnnex", langKey(29009), {}, Always, "ToolOptions"},
    {"MnuToolCHPic", langKey(29010), {}, Always, "ToolStandbyBKPicture"},
    {"MnuToolCHPic1", langKey(29013), {}, Always, "ToolStandbyBKPicture"},
    {"MnuToolFont", langKey(29011), {}, RussianEdition},
    {"MnuToolZoneHide", langKey(29015)},
    {"MnuToolChannelAlias", langKey(29016)},
    {"MnuToolExport", langKey(29012)},
};

// These shortcuts sit on a menu kept out of the menu bar.
constexpr MenuItem ListEditItems[] = {
    {"MnuLECopy", langKey(29401), "Ctrl+C"},
    {"MnuLECut", langKey(29402), "Ctrl+X"},
    {"MnuLEPaste", langKey(29403), "Ctrl+V"},
    {"MnuLEInsert", langKey(29405), "Ctrl+I"},
    {"MnuLEDelete", langKey(29404), "Del"},
    {"MnuLEup", langKey(29406), "Ctrl+U"},
    {"MnuLEDown", langKey(29407), "Ctrl+D"},
};

// CheckedAtStart entries start checked; the Checkable quick-help entry starts unchecked and the
// window sets it from the help-tip switch.
constexpr MenuItem ViewItems[] = {
    {"MnuViewToolBar", langKey(1026), {}, Always, "ViewToolBar", Check::CheckedAtStart},
    {"MnuViewStatusBar", langKey(1027), {}, Always, "ViewStatusBar", Check::CheckedAtStart},
    {"MnuViewQuickHelp", langKey(1029), {}, Always, "ViewQuickHelp", Check::Checkable},
};

constexpr MenuItem HelpItems[] = {
    {"MnuHelpContent", langKey(1051), {}, Never},
    {"MnuHelpAbout", langKey(1052), {}, Always, "HelpAbout"},
    {"MnuHelpAutoTest", langKey(1053), {}, InTestMode},
};

// The menu bar shows the menus in this order, since buildMainMenus appends them in sequence.
constexpr MenuDesign Menus[] = {
    {"mnuFile", langKey(1000), FileItems},
    {"MnuModel", langKey(1060), ModelItems},
    {"MnuSet", langKey(1030), SetItems},
    {"mnuPro", langKey(1040), ProgramItems},
    {"MnuTool", langKey(29000), ToolItems},
    {"MnuListEdit", langKey(29400), ListEditItems, false},
    {"MnuView", langKey(1020), ViewItems},
    {"MnuHelp", langKey(1050), HelpItems},
};

// An empty key makes a separator, whose icon value is never read. The last separator and the two
// arrow buttons carry rowMove; the arrows have no menu entry and so run commands of their own
// names.
constexpr ToolButton ToolButtons[] = {
    {{}, {}, {}, 0},
    {"TNewFile", "mnuFileNew", "1001", QStyle::SP_FileIcon},
    {"TOpenFile", "mnuFileOpen", "1002", QStyle::SP_DialogOpenButton},
    {"TSaveFile", "mnuFileSave", "1003", QStyle::SP_DialogSaveButton},
    {{}, {}, {}, 0},
    {"TCommRead", "mnuProRead", "1041", QStyle::SP_ArrowBack},
    {"TCommPort", "MnuSetCom", {}, QStyle::SP_DriveNetIcon},
    {"TCommWrite", "MnuProWrite", "1042", QStyle::SP_ArrowForward},
    {{}, {}, {}, 0},
    {"TAbout", "MnuHelpAbout", "1052", QStyle::SP_MessageBoxInformation},
    {{}, {}, {}, 0, true},
    {"T_Up", {}, "Up", QStyle::SP_ArrowUp, true},
    {"T_Down", {}, "Down", QStyle::SP_ArrowDown, true},
};

} // namespace

std::span<const MenuDesign> mainMenus() { return Menus; }
std::span<const ToolButton> mainToolButtons() { return ToolButtons; }

bool isShown(MenuShown shown, const ProgramContext& ctx)
{
    const Settings& s = ctx.settings;
    switch (shown) {
    case Always: return true;
    case Never: return false;
    case InTestMode: return s.testMode;
    case WithoutEdition: return !s.editionFlag;
    // The edition code must match the text exactly.
    case RussianEdition: return s.editionCode == "Soft_Russian";
    }
    // Reached only for a value outside the five enumerators.
    return false;
}

void buildMainMenus(QMainWindow& window, const ProgramContext& ctx)
{
    QMenuBar* bar = window.menuBar();
    for (const MenuDesign& design : Menus) {
        // The title starts empty; setLangTag stores the text key, and setFormLang fills the text
        // later.
        QMenu* menu = bar->addMenu(QString());
        menu->setObjectName(qname(design.name));
        setLangTag(*menu->menuAction(), design.caption);
        // Hiding the menu's action keeps the list-edit menu out of the bar while its QMenu and
        // actions still exist to be found by name.
        menu->menuAction()->setVisible(design.inMenuBar);
        for (const MenuItem& item : design.items) {
            // A separator also gets its object name and visibility, then skips the caption
            // settings.
            QAction* action = item.caption ? menu->addAction(QString()) : menu->addSeparator();
            action->setObjectName(qname(item.name));
            action->setVisible(isShown(item.shown, ctx));
            if (!item.caption)
                continue;
            setLangTag(*action, *item.caption);
            // QKeySequence parses the portable text, so "Ctrl+N" becomes Control plus N.
            if (!item.shortcut.empty())
                action->setShortcut(QKeySequence(qname(item.shortcut)));
            // MainWindow::runCommand reads this property to show the entry's help tip before
            // running it.
            if (!item.helpTipKey.empty())
                action->setProperty(HelpTipKeyProperty, qname(item.helpTipKey));
            if (item.check != Check::None) {
                action->setCheckable(true);
                action->setChecked(item.check == Check::CheckedAtStart);
            }
        }
    }
}

void buildMainToolBar(QToolBar& toolBar, QMainWindow& window, const std::function<void(std::string_view)>& runCommand)
{
    for (const ToolButton& design : ToolButtons) {
        // The separator carries the rowMove flag too, so showListGrid hides it together with the
        // arrow buttons.
        if (design.key.empty()) {
            toolBar.addSeparator()->setProperty(RowMoveProperty, design.rowMove);
            continue;
        }
        QAction* button = toolBar.addAction(window.style()->standardIcon(static_cast<QStyle::StandardPixmap>(design.icon)),
                                            QString());
        button->setObjectName(qname(design.key));
        button->setToolTip(qname(design.toolTip));
        button->setProperty(RowMoveProperty, design.rowMove);
        // Its object name is the key, so a later setCommand under that name finds and enables this
        // button.
        if (design.menuItem.empty()) {
            button->setEnabled(false);
            QObject::connect(button, &QAction::triggered, button, [runCommand, key = design.key] { runCommand(key); });
            continue;
        }
        // Found by object name among the window's children, which buildMainMenus must already have
        // created.
        QAction* menuItem = window.findChild<QAction*>(qname(design.menuItem));
        // The state is copied once here; the changed connection below keeps it in step when
        // setCommand later enables the entry.
        button->setEnabled(menuItem->isEnabled());
        QObject::connect(button, &QAction::triggered, menuItem, &QAction::trigger);
        QObject::connect(menuItem, &QAction::changed, button,
                         [button, menuItem] { button->setEnabled(menuItem->isEnabled()); });
    }
}

} // namespace qm
