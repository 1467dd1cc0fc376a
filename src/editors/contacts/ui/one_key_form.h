#pragma once
// "Frm_OneKey", the one-touch keys form (the one-touch page of the settings
// tree; help tip "FrmHotKey"): the one-touch model (one_key_model.h) on
// three tabs, quick calls, state texts and hot keys, each a table view of
// the model's cells. A double-click on an enabled cell opens the editor the
// model gives it over the cell (a list, a text box or the contact button,
// which opens the contact picker); the editor is stored when the focus
// moves to the grid, a tab or OK, and dropped by Cancel. Disabled cells are
// greyed and open nothing. OK writes the working copy into the code plug.

#include "editors/contacts/one_key_model.h"
#include "program/contact_picker.h"

#include <QDialog>

#include <array>

class QTabWidget;
class QTableView;

namespace qm {

struct ProgramContext;
class HelpTipRequests;
class LangTexts;
class OneKeyCells;
class OneKeyCellEditors;

class OneKeyForm final : public QDialog {
    Q_OBJECT
public:
    OneKeyForm(ProgramContext& ctx, const LangTexts& texts, HelpTipRequests& tips, ContactPicker picker,
               QWidget* parent = nullptr);
    ~OneKeyForm() override;

    const OneKeyModel& model() const { return model_; }
    QTableView& grid(int page) const { return *grids_[static_cast<std::size_t>(page)]; }
    QTabWidget& tabs() const { return *tabs_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTableView* newGrid(int page);

    ProgramContext& ctx_;
    OneKeyModel model_;
    QTabWidget* tabs_ = nullptr;
    std::array<QTableView*, OneKeyPageCount> grids_{};
    std::array<OneKeyCells*, OneKeyPageCount> cells_{};
    OneKeyCellEditors* editors_ = nullptr;
};

} // namespace qm
