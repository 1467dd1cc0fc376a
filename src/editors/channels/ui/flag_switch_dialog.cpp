/*
 * Shows a small modal dialog that switches one flag, zone hide or channel alias, across the data
 * set. The constructor picks the object name and caption from which, builds two radio buttons in a
 * frame and an Ok button. Only Ok calls switchFlag, passing whether "all checked" was chosen, and
 * then accepts the dialog.
 */
#include "editors/channels/ui/flag_switch_dialog.h"

#include "common/lang_texts.h"
#include "common/ui/qt_text.h"
#include "common/ui/title_room.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm {
FlagSwitchDialog::FlagSwitchDialog(DataSet& data, FlagSwitch which, const LangTexts& texts, QWidget* parent)
    : QDialog(parent)
{
    // Any value of which other than ZoneHide is treated as the channel alias switch.
    const bool zones = which == FlagSwitch::ZoneHide;
    setObjectName(zones ? QStringLiteral("Frm_ZoneHide") : QStringLiteral("Frm_ChannelAlias"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QString caption = qtext(texts.text(zones ? langKey(90020) : langKey(90021)));
    setWindowTitle(caption);

    auto* frame = new QGroupBox(caption);
    frame->setObjectName(QStringLiteral("Frame1"));
    allChecked_ = new QRadioButton(qtext(texts.text(langKey(90022))));
    allChecked_->setObjectName(QStringLiteral("OptAllChecked"));
    auto* allUnchecked = new QRadioButton(qtext(texts.text(langKey(90023))));
    allUnchecked->setObjectName(QStringLiteral("OptAllUNChecked"));
    // Starting on the unchecked choice means an Ok pressed at once clears the flag rather than
    // sets it.
    allUnchecked->setChecked(true);
    auto* options = new QVBoxLayout(frame);
    options->addWidget(allChecked_);
    options->addWidget(allUnchecked);

    auto* ok = new QPushButton(qtext(texts.text(langKey(90024))));
    ok->setObjectName(QStringLiteral("CmdOk"));
    ok->setDefault(true);
    // data is captured by reference, so the DataSet must outlive the dialog. The radio button is
    // read at click time, not when the dialog is built.
    connect(ok, &QPushButton::clicked, this, [this, &data, which] {
        switchFlag(data, which, allChecked_->isChecked());
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->addItem(newTitleRoom(*this));
}

} // namespace qm
