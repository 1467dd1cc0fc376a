/*
 * Shows one check box per entry of Switches, each ticked when its option byte is nonzero. OK
 * writes every box back as 1 or 0, saves the options and sets changed_ before accepting; any other
 * close leaves both the settings and changed_ untouched.
 */
#include "app/ui/annex_dialog.h"

#include "program/ui/dialog_helpers.h"
#include "program/program_context.h"
#include "program/settings.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace qm {
namespace {

// The switches in their boxes' order, with their captions.
struct Switch {
    ExtendedOption option;
    LangKey caption;
};

// Index i gives box Check1_i, its place in the layout and, in the OK handler, the option it writes
// back, so box i always stands for Switches[i].option.
constexpr Switch Switches[] = {
    {ExtGps, langKey(29311)},           {ExtBluetooth, langKey(29312)}, {Ext500HoursRecord, langKey(29313)},
    {ExtAprs, langKey(29314)},          {ExtAnalogAprsRx, langKey(29315)}, {ExtZoneHideSelect, langKey(29316)},
};

} // namespace

AnnexDialog::AnnexDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Annex"));
    setLangTag(*this, langKey(29310));
    auto* layout = new QVBoxLayout(this);
    std::array<QCheckBox*, std::size(Switches)> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = newControl<QCheckBox>(QStringLiteral("Check1_%1").arg(i), Switches[i].caption);
        boxes[i]->setChecked(ctx.settings.extendedOptions[Switches[i].option] != 0);
        layout->addWidget(boxes[i]);
    }
    auto* buttons = new QHBoxLayout;
    QPushButton& ok = addOkCancelButtons(*this, *buttons);
    layout->addLayout(buttons);
    loadDialogTexts(*this, ctx, tips);

    // The array of box pointers is copied into the lambda, so the handler does not depend on the
    // constructor's local array.
    connect(&ok, &QPushButton::clicked, this, [this, &ctx, boxes] {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            ctx.settings.extendedOptions[Switches[i].option] = boxes[i]->isChecked() ? 1 : 0;
        saveExtendedOptions(ctx);
        changed_ = true;
        accept();
    });
}

} // namespace qm
