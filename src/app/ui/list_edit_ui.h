#pragma once
// The row editing of the main window's list grids: the list-edit menu
// (MnuListEdit) as the grids' pop-up with its entries enabled for the row
// under the pointer, the grid keys and the tool bar's row moves (T_Up,
// T_Down), all running the list commands; and the one-record dialogs that
// a double-click or Enter opens.

#include "app/list_edit_commands.h"
#include "app/record_editing.h"

#include <QObject>

class QPoint;

namespace qm {

class ListGrids;
class MainWindow;
struct ProgramContext;
class UserInterface;

class ListEditUi final : public QObject {
public:
    // Connects the window's list-edit entries, row-move buttons and grids.
    ListEditUi(MainWindow& window, ListGrids& grids, ProgramContext& ctx, UserInterface& ui);

    RecordEditors& recordEditors() { return editors_; }

private:
    void popUpMenu(int row, const QPoint& globalPos);

    MainWindow& window_;
    ListEditCommands commands_;
    RecordEditors editors_;
};

} // namespace qm
