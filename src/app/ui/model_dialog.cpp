/*
 * Shows the band group, the band and the band's description, kept in step with a BandChoice that
 * starts from the current band. A change in either combo box updates the choice first, then
 * showChoice redraws all three controls from it. OK asks a warning question; only its Ok answer
 * makes the chosen band current and reloads the default data, and the dialog accepts either way.
 */
#include "app/ui/model_dialog.h"

#include "app/band_selection.h"
#include "app/ui/choice_widgets.h"
#include "program/ui/dialog_helpers.h"
#include "common/user_interface.h"
#include "program/language.h"
#include "program/program_context.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace qm {

ModelDialog::ModelDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips,
                         std::function<void()> newFileData, QWidget* parent)
    : QDialog(parent), ctx_(ctx), ui_(ui), newFileData_(std::move(newFileData)), choice_(ctx.band)
{
    setObjectName(QStringLiteral("FrmModel"));
    setLangTag(*this, langKey(2300));

    groups_ = newControl<QComboBox>(QStringLiteral("Combo1_0"));
    bands_ = newControl<QComboBox>(QStringLiteral("Combo1_1"));
    bandText_ = newControl<QPlainTextEdit>(QStringLiteral("Text1"));
    bandText_->setReadOnly(true);
    bandText_->setFixedHeight(QFontMetrics(bandText_->font()).lineSpacing() * 2 + 12);  // two lines
    fillCombo(*groups_, BandChoice::groupNames());

    auto* grid = new QGridLayout;
    grid->addWidget(newControl<QLabel>(QStringLiteral("Label1_0"), langKey(2301)), 0, 0, Qt::AlignRight);
    grid->addWidget(groups_, 0, 1);
    grid->addWidget(newControl<QLabel>(QStringLiteral("Label1_1"), langKey(2302)), 1, 0, Qt::AlignRight);
    grid->addWidget(bands_, 1, 1);
    grid->addWidget(bandText_, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    QPushButton& ok = addOkCancelButtons(*this, *buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    loadDialogTexts(*this, ctx_, tips);
    showChoice();
    // Taken after showChoice has filled the combos, so the hint covers their texts; a 300-pixel
    // hint gives a 450-pixel minimum.
    setMinimumWidth(sizeHint().width() * 3 / 2);

    connect(groups_, &QComboBox::currentIndexChanged, this, [this](int group) {
        choice_.selectGroup(group);
        showChoice();
    });
    connect(bands_, &QComboBox::currentIndexChanged, this, [this](int band) {
        choice_.selectBand(band);
        showChoice();
    });
    connect(&ok, &QPushButton::clicked, this, &ModelDialog::confirm);
}

void ModelDialog::showChoice()
{
    // Refilling and reselecting would otherwise emit currentIndexChanged and feed the choice the
    // indexes of a half-filled box.
    const QSignalBlocker blockGroups(groups_);
    const QSignalBlocker blockBands(bands_);
    groups_->setCurrentIndex(choice_.group());
    // The band list is rebuilt on every call because a new group brings other band names; the band
    // index comes from the choice afterwards.
    fillCombo(*bands_, BandChoice::bandNames(choice_.group()));
    bands_->setCurrentIndex(choice_.band());
    bandText_->setPlainText(QString::fromStdU16String(choice_.bandText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void ModelDialog::confirm()
{
    // Asked on every OK, the same band included.
    if (ui_.message(getLangText(ctx_, langKey(99117)), Buttons::OkCancel, Icon::Warning,
                    getLangText(ctx_, langKey(99118))) == Answer::Ok &&
        selectBandOrReport(ctx_.band, choice_.bandCode(), ui_) && newFileData_)
        newFileData_();
    accept();
}

} // namespace qm
