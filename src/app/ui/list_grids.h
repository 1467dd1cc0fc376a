#pragma once
// The 21 list grids of the main window, one per list type (index = list
// type): a table view over one model each, tagged "Grid0" to "Grid20" for
// its help tip. The title row is the view's
// horizontal header, the row designations ("1", "VFO A", "VFO1", the paged
// received-contact numbers) its vertical header; data row r (1-based) is
// model row r - 1. The last column has no title and no content and takes
// the room the other columns leave.
//
// Cells are formatted from the working data set when the view paints them,
// so refilling every grid only tells the views that all rows changed.
//
// Input of a grid: a double-click or Enter opens the current row
// (rowActivated); while the grid has the focus, Ctrl+C, Ctrl+V, Ctrl+X,
// Ctrl+I, Ctrl+U, Ctrl+D (exactly Ctrl held) and Delete (any keys held but
// exactly Ctrl) run the row commands (rowCommand), each once: no shortcut
// of the window takes these keys from the grid. Ctrl+A on the channel grid,
// above row 4000, selects channels 1 to 4000 with row 1 current, which
// Delete then deletes as one; on other grids it selects nothing. The right
// button over a data row makes that cell current and asks for the
// list-edit menu (editMenuRequested). One notch of the wheel, with no key
// held, moves the current row of the focused grid by one.

#include "app/grid_view.h"
#include "codeplug/list_type.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class QPoint;
class QTableView;
class QWidget;

namespace qm {

struct ProgramContext;
class ListGridModel;
class ProgramLangTexts;

// The row commands of the grid keys.
enum class GridKeyCommand { Copy, Paste, Cut, Insert, Up, Down, Delete };

class ListGrids : public QObject, public GridView {
    Q_OBJECT

public:
    // The grids are children of parent; all start hidden. Their models and
    // event handlers go with this object.
    ListGrids(ProgramContext& ctx, QWidget* parent);
    ~ListGrids() override;

    QTableView* grid(int listType) const;

    // Titles, column widths, hidden columns and row designations of every
    // grid in the current language. Run when the main window loads and after
    // the language changed; followed by showListByData.
    void setUpGrids();

    // After the whole working data set was replaced: the window caption is
    // computed again (showCaption) and every grid refilled.
    void showListByData();

    // The window caption computed again from the model, band and current
    // file (captionChanged).
    void showCaption();

    // Refills every data row of one grid (title and designations stay).
    void reShowGridData(int listType) override;

    // Repaints data row `row` (1-based) of a grid from its record. A used
    // channel row leaves column 6 of that row current (without scrolling),
    // so that the grid follows a channel moved by the row commands.
    void reShowGridRow(int listType, int row) override;
    void reShowGridRows(int listType, int firstRow, int lastRow) override;

    // Rewrites the row designations of a grid; for the received contacts
    // those of the page the edit state names.
    void showGridRowNo(int listType);

    // The widths of the five optional digital-contact columns again from
    // the contact column switches of the option record.
    void applyContactColumnWidths();

    // The grid's current data row (1-based), 0 when it has none.
    int currentRow(int listType) const override;
    int selectionEndRow(int listType) const override;
    int visibleRowCount(int listType) const override;
    bool isRowVisible(int listType, int row) const override;
    void selectRow(int listType, int row) override;
    void setTopRow(int listType, int row) override;

    // Ctrl+A: channels 1 to 4000 selected, row 1 current, when the channel
    // grid's current row is below 4000.
    void selectAllChannels();

    // "QM73_B[<model>:<band text>][<"File" text>:<file name>]", as the last
    // showListByData computed it.
    QString caption() const;

signals:
    void captionChanged(const QString& caption);
    // A double-click or Enter on a data row (1-based) of a grid.
    void rowActivated(int listType, int row);
    // A row command key in the focused grid.
    void rowCommand(int listType, GridKeyCommand command);
    // The right button over a data row (1-based), which is now current; the
    // menu pops up at globalPos.
    void editMenuRequested(int listType, int row, const QPoint& globalPos);

private:
    ProgramContext& ctx_;
    std::unique_ptr<ProgramLangTexts> texts_;
    std::array<QTableView*, ListTypeCount> views_{};
    std::array<ListGridModel*, ListTypeCount> models_{};
    QString caption_;
};

} // namespace qm
