/*
 * Builds one grid row per LabelledRow: its widget in column 1 and, when the row has a label, a
 * right-aligned QLabel in column 0. Both are bound to their control ids in the window. The grid's
 * widget becomes the window's content, and the focus order follows the rows' control ids.
 */
#include "editors/contacts/ui/labelled_rows.h"

#include "program/ui/record_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace qm {

void setLabelledRows(RecordWindow& window, std::span<const LabelledRow> rows)
{
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    std::vector<int> order;
    int r = 0;
    for (const LabelledRow& row : rows) {
        // Choice rows get a combo box, Check rows a check box, and Box rows a line edit.
        QWidget* widget = row.widget == RowWidget::Choice ? static_cast<QWidget*>(new QComboBox)
                          : row.widget == RowWidget::Check ? static_cast<QWidget*>(new QCheckBox)
                                                           : new QLineEdit;
        widget->setObjectName(row.widgetName);
        // A negative label id leaves column 0 of that row empty.
        if (row.label >= 0) {
            auto* label = new QLabel;
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(label, r, 0);
            window.bind(row.label, *label);
        }
        grid->addWidget(widget, r, 1);
        window.bind(row.control, *widget);
        order.push_back(row.control);
        ++r;
    }
    // Column 1 takes the spare width and is never narrower than 180 pixels.
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 180);
    // An empty stretching row after the last row keeps the rows at the top.
    grid->setRowStretch(r, 1);
    window.setContent(content);
    window.setFocusOrder(order);
}

} // namespace qm
