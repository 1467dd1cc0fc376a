#include "radio/link/ui/frm_com_set.h"

#include "program/program_context.h"
#include "radio/link/port_choice.h"
#include "radio/link/ui/link_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qm {

FrmComSet::FrmComSet(ProgramContext& ctx, PortSource listPorts, HelpTipRequests* tips, QWidget* parent)
    : QDialog(parent), ctx_(ctx), listPorts_(std::move(listPorts))
{
    setObjectName(QStringLiteral("FrmComSet"));
    setWindowTitle(langText(ctx, langKey(1401)));

    auto* caption = new QLabel(langText(ctx, langKey(1402)));
    caption->setObjectName(QStringLiteral("Label2"));
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("List1"));
    caption->setBuddy(list_);
    QPushButton* ok = namedButton("CommandOK", langText(ctx, langKey(90000)));
    ok->setDefault(true);
    QPushButton* cancel = namedButton("CommandCancel", langText(ctx, langKey(90001)));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(list_);
    layout->addLayout(buttonRow({ok, cancel}));
    connect(ok, &QPushButton::clicked, this, &FrmComSet::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    fill(listPorts_ ? listPorts_() : std::vector<std::u16string>{});
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("ReShowComPortTimer"));
    connect(timer_, &QTimer::timeout, this, &FrmComSet::refresh);
    connect(this, &QDialog::finished, timer_, &QTimer::stop);
    timer_->start(RefreshMs);
    loadWindow(*this, ctx, tips);
}

void FrmComSet::refresh()
{
    std::vector<std::u16string> ports = listPorts_ ? listPorts_() : std::vector<std::u16string>{};
    if (ports != shown_)
        fill(std::move(ports));
}

void FrmComSet::fill(std::vector<std::u16string> ports)
{
    const PortListing listing = portListing(std::move(ports), ctx_.settings.user.comPort);
    list_->clear();
    for (const std::u16string& port : listing.ports)
        list_->addItem(qtext(port));
    list_->setCurrentRow(listing.selected);
    shown_ = listing.ports;
}

void FrmComSet::accept()
{
    const QListWidgetItem* chosen = list_->currentItem();
    acceptPortChoice(ctx_, chosen && chosen->isSelected()
                               ? std::optional<std::u16string>(chosen->text().toStdU16String())
                               : std::nullopt);
    QDialog::accept();
}

} // namespace qm
