#pragma once
// The layout of the contact chapter's record dialogs: one control per row,
// top to bottom, each with its label right-aligned to its left (a check box
// carries its own caption and has none).

#include <QString>

#include <span>

class QWidget;

namespace qm {

class RecordWindow;

enum class RowWidget { Box, Choice, Check };

struct LabelledRow {
    int control;
    int label;  // -1 for none
    QString widgetName;
    RowWidget widget = RowWidget::Box;
};

// The rows' widgets bound to their controls, in a widget the window takes
// as its content; Tab follows the rows.
void setLabelledRows(RecordWindow& window, std::span<const LabelledRow> rows);

} // namespace qm
