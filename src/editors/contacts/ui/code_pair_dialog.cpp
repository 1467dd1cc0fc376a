/*
 * Wraps the code pair model in a record window with two labelled rows, first code then second, and
 * runs or accepts that window.
 */
#include "editors/contacts/ui/code_pair_dialog.h"

#include "editors/contacts/ui/labelled_rows.h"

namespace qm {

CodePairDialog::CodePairDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent)
    : texts_(ctx), model_(texts_), window_(model_, texts_, tips, QStringLiteral("Frm_X_EMG_Code1"), {}, parent)
{
    const LabelledRow rows[] = {
        {FirstCodeBox, FirstCodeLabel, QStringLiteral("Text1_0")},
        {SecondCodeBox, SecondCodeLabel, QStringLiteral("Text1_1")},
    };
    setLabelledRows(window_, rows);
}

void CodePairDialog::exec(RecordEditFrame& frame) { window_.run(frame); }

void CodePairDialog::close() { window_.accept(); }

} // namespace qm
