#pragma once
// "Frm_Contact_Sel", the contact picker: the picker's entries
// (contact_picker_model.h) in a six-column grid that fills the window. A
// double-click or Enter on a filled cell chooses its entry and closes the
// window; Escape or the close box closes it without a choice. The window
// shows the help tip "FrmContactSel".

#include "editors/contacts/contact_picker_model.h"

#include <QDialog>

#include <optional>

class QTableView;

namespace qm {

class HelpTipRequests;
class LangTexts;
class PickerCells;

class ContactPickerDialog final : public QDialog {
    Q_OBJECT

public:
    ContactPickerDialog(const DataSet& data, const LangTexts& texts, HelpTipRequests& tips,
                        const ContactPickRequest& request, QWidget* parent = nullptr);

    // Shows the window modally; the entry chosen, none when closed without.
    std::optional<ContactChoice> pick();

    const ContactPickerModel& model() const { return model_; }
    QTableView& grid() { return *grid_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseCurrent();

    ContactPickerModel model_;
    PickerCells* cells_;
    QTableView* grid_;
    std::optional<ContactChoice> choice_;
};

} // namespace qm
