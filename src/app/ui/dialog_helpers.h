#pragma once
// Small routines every one-record dialog uses: the OK and Cancel captions,
// a caption placed left of its control, and a frame laid over a grid cell
// for editing that cell in place.

class QTableView;
class QWidget;

namespace qm {

struct ProgramContext;

// The captions of the dialog's buttons "CommandOK" and "CommandCancel".
void setOkCancelCaption(QWidget& form, const ProgramContext& ctx);

// Moves the caption so that it ends gapTwips left of its control (dialogs
// use 100), after language texts changed caption widths.
void alignLeftOf(QWidget& caption, const QWidget& target, int gapTwips);

// Lays the frame over the grid's current cell and fits every control in it
// to the cell; a push button gets the cell's width and 400 twips of height,
// and the frame that height.
void moveFrameToGridCell(QWidget& frame, const QTableView& grid);

} // namespace qm
