#pragma once
// The pair every dialog of this folder is: the model of its record and the
// window that shows it, with the language texts of the run they both read.
// Each dialog derives from it and lays its widgets out in its constructor.

#include "program/program_lang_texts.h"
#include "program/program_context.h"
#include "program/record_dialog.h"
#include "program/ui/record_window.h"

#include <QGridLayout>
#include <QLabel>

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
            widget->setProperty("tag", tag);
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

    ProgramLangTexts texts_;
    Model model_;
    RecordWindow window_;
};

} // namespace qm
