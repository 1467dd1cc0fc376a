#pragma once
// The pair every dialog of this folder is: the model of its record and the
// window that shows it, with the language texts of the run they both read.
// Each dialog derives from it and lays its widgets out in its constructor.

#include "common/ui/control_tag.h"
#include "program/program_lang_texts.h"
#include "program/program_context.h"
#include "program/record_dialog.h"
#include "program/ui/record_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>
#include <vector>

namespace qm {

class UserInterface;
class HelpTipRequests;

template <class Model>
class EditorDialog : public RecordDialog {
public:
    EditorDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips, const QString& name,
                 std::u16string formTip)
        : texts_(ctx), model_(ctx, texts_, ui), window_(model_, texts_, tips, name, std::move(formTip))
    {
    }

    RecordModel& model() override { return model_; }
    void exec(RecordEditFrame& frame) override { window_.run(frame); }
    void close() override { window_.accept(); }

    Model& editor() { return model_; }
    RecordWindow& window() { return window_; }

protected:
    // A widget of the model's control, named and tagged, bound to it.
    template <class W>
    W* bound(int control, const QString& name, const QString& tag = {})
    {
        auto* widget = new W;
        widget->setObjectName(name);
        if (!tag.isEmpty())
            widget->setProperty(ControlTagProperty, tag);
        window_.bind(control, *widget);
        return widget;
    }
    // A label right-aligned before its field, in one row of a grid.
    void addRow(QGridLayout& grid, int row, int labelControl, QWidget* field, int column = 0)
    {
        QLabel* label = bound<QLabel>(labelControl, {});
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid.addWidget(label, row, column);
        grid.addWidget(field, row, column + 1);
    }

    // One field of a dialog laid out as a column: its label and control in
    // the model's form, and the control's window name and help-tip tag.
    struct ColumnField {
        int label;
        int control;
        bool box;  // a text box, else a drop-down list
        const char* name;
        const char* tag;
    };
    // The whole dialog as one column of labelled fields, in focus order.
    void layColumn(std::initializer_list<ColumnField> fields)
    {
        auto* content = new QWidget;
        auto* grid = new QGridLayout(content);
        std::vector<int> focus;
        int row = 0;
        for (const ColumnField& f : fields) {
            const QString name = QString::fromLatin1(f.name);
            const QString tag = QString::fromLatin1(f.tag);
            QWidget* field = f.box ? static_cast<QWidget*>(bound<QLineEdit>(f.control, name, tag))
                                   : bound<QComboBox>(f.control, name, tag);
            addRow(*grid, row++, f.label, field);
            focus.push_back(f.control);
        }
        grid->setColumnStretch(1, 1);
        grid->setRowStretch(row, 1);
        window_.setContent(content);
        focus.push_back(OkButton);
        window_.setFocusOrder(focus);
    }

    ProgramLangTexts texts_;
    Model model_;
    RecordWindow window_;
};

} // namespace qm
