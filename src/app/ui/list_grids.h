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

#include "codeplug/list_type.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class QTableView;
class QWidget;

namespace qm {

struct ProgramContext;
class ListGridModel;
class ProgramLangTexts;

class ListGrids : public QObject {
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
    void reShowGridData(int listType);

    // Repaints data row `row` (1-based) of a grid from its record. A used
    // channel row leaves column 6 of that row current (without scrolling),
    // so that the grid follows a channel moved by the row commands.
    void reShowGridRow(int listType, int row);

    // Rewrites the row designations of a grid; for the received contacts
    // those of the page the edit state names.
    void showGridRowNo(int listType);

    // The widths of the five optional digital-contact columns again from
    // the contact column switches of the option record.
    void applyContactColumnWidths();

    // The grid's current data row (1-based), 0 when it has none.
    int currentRow(int listType) const;

    // "QM73_B[<model>:<band text>][<"File" text>:<file name>]", as the last
    // showListByData computed it.
    QString caption() const;

signals:
    void captionChanged(const QString& caption);
    // A double-click or Enter on a data row (1-based) of a grid.
    void rowActivated(int listType, int row);

private:
    ProgramContext& ctx_;
    std::unique_ptr<ProgramLangTexts> texts_;
    std::array<QTableView*, ListTypeCount> views_{};
    std::array<ListGridModel*, ListTypeCount> models_{};
    QString caption_;
};

} // namespace qm
