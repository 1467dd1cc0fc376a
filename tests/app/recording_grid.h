#pragma once
// A stand-in for the main window's list grids: a current row and selection
// set by the test, and a record of every repaint, refill and scroll.

#include "app/grid_view.h"

#include <tuple>
#include <vector>

namespace qm::test {

using Rows = std::vector<std::pair<int, int>>;               // (list type, row)
using RowRanges = std::vector<std::tuple<int, int, int>>;    // (list type, first, last)
using ListTypes = std::vector<int>;

class RecordingGrid final : public GridView {
public:
    int current = 1;
    int selectionEnd = 0;  // 0: the selection is the current row
    int top = 1;
    int visible = 20;

    Rows rows;            // repainted
    RowRanges rowRanges;  // repainted
    ListTypes refills;    // refilled
    Rows selections;      // selected

    int currentRow(int) const override { return current; }
    int selectionEndRow(int) const override { return selectionEnd == 0 ? current : selectionEnd; }
    int visibleRowCount(int) const override { return visible; }
    bool isRowVisible(int, int row) const override { return row >= top && row < top + visible; }
    void reShowGridRow(int listType, int row) override { rows.emplace_back(listType, row); }
    void reShowGridRows(int listType, int first, int last) override { rowRanges.emplace_back(listType, first, last); }
    void reShowGridData(int listType) override { refills.push_back(listType); }
    void selectRow(int listType, int row) override
    {
        current = row;
        selectionEnd = 0;
        selections.emplace_back(listType, row);
    }
    void setTopRow(int, int row) override { top = row; }
};

} // namespace qm::test
