#pragma once
// What the list commands and the record editors need of the main window's
// list grids, one per list type. Rows are 1-based data rows.

namespace qm {

class GridView {
public:
    virtual ~GridView() = default;

    // The grid's current data row, 0 when it has none.
    virtual int currentRow(int listType) const = 0;
    // The row at the far end of the selection from the current row (the
    // current row itself when the selection is that row or none).
    virtual int selectionEndRow(int listType) const = 0;
    // Data rows visible from the grid's top row on.
    virtual int visibleRowCount(int listType) const = 0;
    virtual bool isRowVisible(int listType, int row) const = 0;

    // Repaints one row from its record. A used channel row becomes the
    // current row, without scrolling.
    virtual void reShowGridRow(int listType, int row) = 0;
    // The same for the rows firstRow..lastRow, in order.
    virtual void reShowGridRows(int listType, int firstRow, int lastRow) = 0;
    // Refills every row of the grid.
    virtual void reShowGridData(int listType) = 0;

    // Makes the row current and selects it whole.
    virtual void selectRow(int listType, int row) = 0;
    // Scrolls the grid so that its top row is the given row.
    virtual void setTopRow(int listType, int row) = 0;
};

} // namespace qm
