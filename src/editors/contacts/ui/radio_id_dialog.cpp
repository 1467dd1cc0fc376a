/*
 * Puts the radio ID model in a record window titled "Frm_X_Person" with no help tip key, lays out
 * one labelled row per radio ID box design, and passes exec and close to that window.
 */
#include "editors/contacts/ui/radio_id_dialog.h"

#include "editors/contacts/ui/labelled_rows.h"

#include <vector>

namespace qm {

// The members are built in declaration order, so the model and texts exist before the window that
// takes both.
RadioIdDialog::RadioIdDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent)
    : model_(ctx), texts_(ctx), window_(model_, texts_, tips, QStringLiteral("Frm_X_Person"), {}, parent)
{
    std::vector<LabelledRow> rows;
    for (const RadioIdBoxDesign& box : radioIdBoxes())
        rows.push_back({box.control, box.label,
                        QString::fromUtf16(box.widgetName.data(), static_cast<qsizetype>(box.widgetName.size()))});
    setLabelledRows(window_, rows);
}

void RadioIdDialog::exec(RecordEditFrame& frame) { window_.run(frame); }

void RadioIdDialog::close() { window_.accept(); }

} // namespace qm
