/*
 * Builds the serial-port dialog: the PortBox is filled from listPorts_ with the saved port. A
 * timer then re-reads the ports, and accept() stores the box's port through acceptPortChoice
 * before closing.
 */
#include "radio/link/ui/frm_com_set.h"

#include "program/program_context.h"
#include "radio/link/port_choice.h"
#include "radio/link/ui/link_window.h"
#include "radio/link/ui/port_box.h"

#include <QLabel>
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
    list_ = new PortBox;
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

    // An empty PortSource gives an empty list, but the saved port is still passed to the box.
    list_->showPorts(listPorts_ ? listPorts_() : std::vector<std::u16string>{}, ctx_.settings.user.comPort);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("ReShowComPortTimer"));
    connect(timer_, &QTimer::timeout, this, &FrmComSet::refresh);
    // Stopping the timer on finished means no refresh runs after the dialog closes.
    connect(this, &QDialog::finished, timer_, &QTimer::stop);
    timer_->start(RefreshMs);
    loadWindow(*this, ctx, tips);
}

void FrmComSet::refresh()
{
    const std::vector<std::u16string> ports = listPorts_ ? listPorts_() : std::vector<std::u16string>{};
    // The box is rebuilt only when the set of ports differs, so a path the user typed survives the
    // polls in between.
    if (ports != list_->ports())
        list_->showPorts(ports, ctx_.settings.user.comPort);
}

void FrmComSet::accept()
{
    // The choice is stored before QDialog::accept, so it is in place when exec() returns.
    acceptPortChoice(ctx_, list_->port());
    QDialog::accept();
}

} // namespace qm
