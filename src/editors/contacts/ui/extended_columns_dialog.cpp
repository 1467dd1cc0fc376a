/*
 * Builds one check box per optional column from the Columns table, each checked when its byte in
 * settings.extendedOptions is above zero. OK writes 1 or 0 back for every box in the same order,
 * saves the options, sets changed_ and accepts. Cancel, wired by addOkCancelButtons, leaves the
 * settings untouched.
 */
#include "editors/contacts/ui/extended_columns_dialog.h"

#include "common/ui/title_room.h"
#include "program/program_context.h"
#include "program/settings.h"
#include "program/ui/dialog_helpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace qm {
namespace {

// The boxes in their order: the option byte and the caption.
struct Column {
    ExtendedOption option;
    LangKey caption;
};

// This order sets the boxes' order and their names, Check1_0 to Check1_4, and box i always maps to
// Columns[i].option.
constexpr Column Columns[] = {
    {ExtCity, langKey(10504)},    {ExtCallsign, langKey(10506)}, {ExtState, langKey(10507)},
    {ExtCountry, langKey(10508)}, {ExtRemarks, langKey(10509)},
};

} // namespace

ExtendedColumnsDialog::ExtendedColumnsDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Extended"));
    setLangTag(*this, langKey(29300));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(newControl<QLabel>(QStringLiteral("Label1"), langKey(12005)));
    std::array<QCheckBox*, std::size(Columns)> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = newControl<QCheckBox>(QStringLiteral("Check1_%1").arg(i), Columns[i].caption);
        // Any positive byte counts as checked, but OK writes back only 1 or 0.
        boxes[i]->setChecked(ctx.settings.extendedOptions[Columns[i].option] > 0);
        layout->addWidget(boxes[i]);
    }
    auto* buttons = new QHBoxLayout;
    QPushButton& ok = addOkCancelButtons(*this, *buttons);
    layout->addLayout(buttons);
    loadDialogTexts(*this, ctx, tips);
    layout->addItem(newTitleRoom(*this));
    // The boxes are fitted last, after the texts are loaded and the title room is added.
    for (QCheckBox* box : boxes)
        fitCheckBox(*box);

    // The lambda copies the array of box pointers. ctx is held by reference and must outlive the
    // dialog.
    connect(&ok, &QPushButton::clicked, this, [this, &ctx, boxes] {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            ctx.settings.extendedOptions[Columns[i].option] = boxes[i]->isChecked() ? 1 : 0;
        saveExtendedOptions(ctx);
        changed_ = true;
        accept();
    });
}

} // namespace qm
