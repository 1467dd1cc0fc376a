/*
 * Wires the main window's list-edit commands to the list grids. One table pairs each menu entry's
 * name with the ListEditFlags member that enables it and the ListEditCommands method it runs. The
 * constructor registers these as window commands, and popUpMenu walks the same table to enable
 * each entry from commands_.menuFlags before opening the menu. Grid keys reach commands through
 * keyCommand, and activated rows go to the record editors.
 */
#include "app/ui/list_edit_ui.h"

#include "app/ui/list_grids.h"
#include "app/ui/main_menus.h"
#include "app/ui/main_window.h"

#include <QAction>
#include <QMenu>

namespace qm {
namespace {

// The list-edit entries with the flag that enables each.
struct ListEditEntry {
    // Used both as the window command's name and as the QAction's object name looked up in
    // popUpMenu.
    std::string_view name;
    bool ListEditFlags::*enabled;
    void (ListEditCommands::*command)();
};

constexpr ListEditEntry ListEditEntries[] = {
    {"MnuLECopy", &ListEditFlags::copy, &ListEditCommands::copy},
    {"MnuLECut", &ListEditFlags::cut, &ListEditCommands::cut},
    {"MnuLEPaste", &ListEditFlags::paste, &ListEditCommands::paste},
    {"MnuLEDelete", &ListEditFlags::remove, &ListEditCommands::deleteRow},
    {"MnuLEInsert", &ListEditFlags::insert, &ListEditCommands::insert},
    {"MnuLEup", &ListEditFlags::up, &ListEditCommands::moveUp},
    {"MnuLEDown", &ListEditFlags::down, &ListEditCommands::moveDown},
};

// The command of each grid key.
void (ListEditCommands::*keyCommand(GridKeyCommand key))()
{
    // Delete, and any value not listed, falls through to deleteSelection. So the Delete key runs
    // deleteSelection, not the deleteRow that MnuLEDelete runs.
    switch (key) {
    case GridKeyCommand::Copy: return &ListEditCommands::copy;
    case GridKeyCommand::Paste: return &ListEditCommands::paste;
    case GridKeyCommand::Cut: return &ListEditCommands::cut;
    case GridKeyCommand::Insert: return &ListEditCommands::insert;
    case GridKeyCommand::Up: return &ListEditCommands::moveUp;
    case GridKeyCommand::Down: return &ListEditCommands::moveDown;
    case GridKeyCommand::Delete: break;
    }
    return &ListEditCommands::deleteSelection;
}

} // namespace

ListEditUi::ListEditUi(MainWindow& window, ListGrids& grids, ProgramContext& ctx, UserInterface& ui)
    : QObject(&window), window_(window), commands_(ctx, ui, grids), editors_(ctx, ui, grids)
{
    for (const ListEditEntry& entry : ListEditEntries)
        window.setCommand(entry.name, [this, command = entry.command] { (commands_.*command)(); });
    window.setCommand("T_Up", [this] { commands_.moveGridRowUp(); });
    window.setCommand("T_Down", [this] { commands_.moveGridRowDown(); });

    connect(&grids, &ListGrids::rowActivated, this, [this](int listType, int row) { editors_.openRow(listType, row); });
    connect(&grids, &ListGrids::rowCommand, this,
            [this](int, GridKeyCommand key) { (commands_.*keyCommand(key))(); });
    connect(&grids, &ListGrids::editMenuRequested, this,
            [this](int, int row, const QPoint& globalPos) { popUpMenu(row, globalPos); });
}

void ListEditUi::popUpMenu(int row, const QPoint& globalPos)
{
    // row is 1-based, as ListGrids emits it. Each entry's enabled state is taken from the flag
    // member that its table entry points to.
    const ListEditFlags flags = commands_.menuFlags(row);
    for (const ListEditEntry& entry : ListEditEntries)
        window_.findChild<QAction*>(qname(entry.name))->setEnabled(flags.*entry.enabled);
    window_.findChild<QMenu*>(QStringLiteral("MnuListEdit"))->exec(globalPos);
}

} // namespace qm
