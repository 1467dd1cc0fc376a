/*
 * Lays out AutoTestBoxCount boxes in a three-column grid, ticked from marking.flags, and keeps
 * marking.productionWindowOpen set while the dialog is open. Both done and the destructor clear
 * it, so any close, and destruction without a close, restore the flag. Export asks for an .EPM
 * file name, reads the ticks, and calls exportAutoTestFile with a new image and unit map. The
 * dialog stays open when the file choice is cancelled or the export reports Failed, and closes
 * otherwise.
 */
#include "app/ui/auto_test_dialog.h"

#include "program/ui/dialog_helpers.h"
#include "platform/system_code_pages.h"
#include "program/program_lang_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {
namespace {

constexpr LangKey Caption = langKey(99800);
constexpr LangKeyList BoxCaptions = langKeyList(99801, AutoTestBoxCount);
constexpr LangKey ExportCaption = langKey(99819);
constexpr LangKey CancelCaption = langKey(99820);
constexpr LangKey FilterName = langKey(99821);
constexpr int BoxColumns = 3;

} // namespace

AutoTestDialog::AutoTestDialog(ProgramContext& ctx, BlockMarkingState& marking, UserInterface& ui,
                               HelpTipRequests& tips, QWidget* parent)
    : QDialog(parent), ctx_(ctx), marking_(marking), ui_(ui)
{
    setObjectName(QStringLiteral("Frm_AutoTest"));
    setLangTag(*this, Caption);
    auto* grid = new QGridLayout;
    for (int i = 0; i < AutoTestBoxCount; ++i) {
        QCheckBox* box = newControl<QCheckBox>(QStringLiteral("Check1_%1").arg(i), BoxCaptions.at(i));
        // A flag of 1 or more ticks the box; 0 or a negative value leaves it clear.
        box->setChecked(marking.flags[static_cast<std::size_t>(i)] >= 1);
        // Row-major placement: box 7 lands in row 2, column 1.
        grid->addWidget(box, i / BoxColumns, i % BoxColumns);
        boxes_[static_cast<std::size_t>(i)] = box;
    }
    auto* exportButton = newControl<QPushButton>(QStringLiteral("Command1"), ExportCaption);
    auto* cancelButton = newControl<QPushButton>(QStringLiteral("Command2"), CancelCaption);
    exportButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exportButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    loadDialogTexts(*this, ctx, tips);

    // Set only after the controls exist; done and the destructor clear it again.
    marking.productionWindowOpen = true;
    connect(exportButton, &QPushButton::clicked, this, &AutoTestDialog::exportFile);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

AutoTestDialog::~AutoTestDialog() { marking_.productionWindowOpen = false; }

void AutoTestDialog::done(int result)
{
    marking_.productionWindowOpen = false;
    QDialog::done(result);
}

void AutoTestDialog::exportFile()
{
    const ProgramLangTexts texts(ctx_);
    // The dialog starts in the configuration folder; no path means the user cancelled, and nothing
    // is exported.
    const auto path = ui_.chooseSaveFile({}, texts.text(FilterName) + u" (*.EPM)", ctx_.configFolder);
    if (!path)
        return;
    // The ticks are read at export time, so changes made since the dialog opened take effect.
    AutoTestBoxes ticked{};
    for (std::size_t i = 0; i < ticked.size(); ++i)
        ticked[i] = boxes_[i]->isChecked();
    // The wait cursor is restored before the result is checked, so a failed export also gets the
    // normal cursor back.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The image and the map live for the export alone.
    auto image = std::make_unique<RadioImage>();
    auto map = std::make_unique<UnitMap>();
    const ExportEnd end = exportAutoTestFile(ctx_, marking_, *image, *map, ticked, *path,
                                             nameCodePage(ctx_.settings.system, ctx_.settings.editionCode), texts, ui_);
    QApplication::restoreOverrideCursor();
    if (end != ExportEnd::Failed)
        accept();
}

} // namespace qm
