/*
 * Wraps the contact model in a record window whose labelled rows follow the model's focus order,
 * each row taken from the control's box or choice table entry.
 */
#include "editors/contacts/ui/contact_dialog.h"

#include "common/ui/qt_text.h"
#include "editors/contacts/ui/labelled_rows.h"

#include <vector>

namespace qm {
namespace {

// The boxes and lists in the order of the dialog.
std::vector<LabelledRow> contactRows()
{
    std::vector<LabelledRow> rows;
    // A control in the focus order that is in neither table adds no row, and one found in both
    // tables would add two.
    for (int control : contactFocusOrder()) {
        for (const ContactBox& box : contactBoxes())
            if (box.control == control)
                rows.push_back({control, box.label, qtext(box.widgetName)});
        for (const ContactChoiceDesign& choice : contactChoices())
            if (choice.control == control)
                rows.push_back({control, choice.label, qtext(choice.widgetName), RowWidget::Choice});
    }
    return rows;
}

} // namespace

ContactDialog::ContactDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent)
    : model_(ctx), texts_(ctx), window_(model_, texts_, tips, QStringLiteral("Frm_X_Contact"), u"FrmContact", parent)
{
    setLabelledRows(window_, contactRows());
}

void ContactDialog::exec(RecordEditFrame& frame) { window_.run(frame); }

void ContactDialog::close() { window_.accept(); }

} // namespace qm
