#pragma once
// The row commands of the list grids: the entries of the list-edit menu,
// the grid keys that run the same commands, and the tool bar's row moves.
// Each works on the list shown (the edit state's list type) and the current
// row of its grid, changes the working data set through the row operations,
// then repaints the rows it acted on and refills each grid an upkeep left
// out of date, once.

#include "app/list_edit_menu.h"
#include "codeplug/grid_refills.h"
#include "codeplug/row_operations.h"

namespace qm {

struct ProgramContext;
class GridView;
class UserInterface;

class ListEditCommands {
public:
    ListEditCommands(ProgramContext& ctx, UserInterface& ui, GridView& grids);

    // SetListEditMenu for the shown list and the row.
    ListEditFlags menuFlags(int row) const;

    void copy();
    void cut();
    void paste();
    // The menu's Delete: the current row.
    void deleteRow();
    // The Delete key: the current row, or every channel 1..4000 as one when
    // the channel grid's selection runs from row 1 to row 4000 with the
    // current row at one end (as Ctrl+A leaves it).
    void deleteSelection();
    // Channels, rows 1..3999: asks first when channel 4000 is in use and
    // would be lost; Cancel changes nothing.
    void insert();
    // Channels: exchange with the neighbour, references following; other
    // lists: a copy of the row.
    void moveUp();
    void moveDown();

    // The tool bar's row moves (channels, zones, roaming channels): the
    // records exchange places with their references, and the moved row is
    // selected and scrolled into view.
    void moveGridRowUp();
    void moveGridRowDown();

private:
    int listType() const;
    int row() const;
    void refill(GridRefills refills);
    // Cut or paste of the current row, repainted when it changed.
    void runRowEdit(RowEdit (*operation)(RowEditContext&, int, int));
    void moveGridRow(int from, int to);

    ProgramContext& ctx_;
    UserInterface& ui_;
    GridView& grids_;
};

// CenterGridRow: the top row that brings the current row to the middle of
// the visible rows, for a grid of rowCount rows (title row included).
int centeredTopRow(int currentRow, int visibleRows, int rowCount);

} // namespace qm
