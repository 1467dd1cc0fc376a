/*
 * Shows a single check box bound to the SameName user setting. Only the OK handler writes, setting
 * the context value and then the setup file before accepting.
 */
#include "app/ui/tool_mode_dialog.h"

#include "program/ui/dialog_helpers.h"
#include "program/program_context.h"
#include "program/settings.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

ToolModeDialog::ToolModeDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_ToolMode"));
    setLangTag(*this, langKey(29020));
    auto* notUnique = newControl<QCheckBox>(QStringLiteral("Check1"), langKey(29021));
    // Any positive value shows as checked. OK writes back exactly 0 or 1, so a stored 2 becomes 1.
    notUnique->setChecked(ctx.settings.user.sameName > 0);

    auto* buttons = new QHBoxLayout;
    QPushButton& ok = addOkCancelButtons(*this, *buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notUnique);
    layout->addLayout(buttons);
    loadDialogTexts(*this, ctx, tips);

    // ctx is captured by reference and must outlive the dialog.
    connect(&ok, &QPushButton::clicked, this, [this, &ctx, notUnique] {
        ctx.settings.user.sameName = notUnique->isChecked() ? 1 : 0;
        writeSetupNumber(ctx, "SameName", ctx.settings.user.sameName);
        accept();
    });
}

} // namespace qm
