#pragma once
// List grids that a benchmark's record dialogs repaint and nobody shows.

#include "app/grid_view.h"

namespace qm::bench {

class NoGrid final : public GridView {
public:
    int currentRow(int) const override { return 1; }
    int selectionEndRow(int) const override { return 1; }
    int visibleRowCount(int) const override { return 20; }
    bool isRowVisible(int, int) const override { return true; }
    void reShowGridRow(int, int) override {}
    void reShowGridRows(int, int, int) override {}
    void reShowGridData(int) override {}
    void selectRow(int, int) override {}
    void setTopRow(int, int) override {}
};

} // namespace qm::bench
