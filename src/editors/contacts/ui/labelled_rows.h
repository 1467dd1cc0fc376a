#pragma once
// The layout of the contact chapter's record dialogs: one control per row,
// top to bottom, each with its label right-aligned to its left.

#include <QString>

#include <span>

class QWidget;

namespace qm {

class RecordWindow;

struct LabelledRow {
    int control;
    int label;
    QString widgetName;
    bool choice = false;  // a drop-down list; else a text box
};

// The rows' widgets bound to their controls, in a widget the window takes
// as its content; Tab follows the rows.
void setLabelledRows(RecordWindow& window, std::span<const LabelledRow> rows);

} // namespace qm
