/*
 * Puts the talker alias model in a record window titled "Frm_TxAlias" with help tip
 * "FRMTalkAlias", one labelled row per row design, each a choice list or a text box.
 */
#include "editors/contacts/ui/talker_alias_dialog.h"

#include "common/ui/qt_text.h"
#include "editors/contacts/ui/labelled_rows.h"
#include "program/program_context.h"

#include <vector>

namespace qm {

TalkerAliasDialog::TalkerAliasDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent)
    : texts_(ctx), model_(texts_, ctx.ansiCodePage),
      window_(model_, texts_, tips, QStringLiteral("Frm_TxAlias"), u"FRMTalkAlias", parent)
{
    std::vector<LabelledRow> rows;
    for (const TalkerAliasRow& row : talkerAliasRows())
        rows.push_back({row.control, row.label, qtext(row.widgetName), row.choice ? RowWidget::Choice : RowWidget::Box});
    setLabelledRows(window_, rows);
}

void TalkerAliasDialog::exec(RecordEditFrame& frame) { window_.run(frame); }

void TalkerAliasDialog::close() { window_.accept(); }

} // namespace qm
