/*
 * Builds the modal progress window around a TransferProgress. The window redraws the display's
 * caption, status, percentage and bar whenever the display reports a change. It calls the start
 * callback once, from a single-shot timer, and sends every rejection to the cancel callback. The
 * display's change hook is bound here and cleared in the destructor, so the display must outlive
 * the window.
 */
#include "radio/link/ui/frm_progress.h"

#include "radio/link/ui/link_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qm {

FrmProgress::FrmProgress(const ProgramContext& ctx, TransferProgress& display, std::function<void()> start,
                         std::function<void()> cancel, HelpTipRequests* tips, QWidget* parent)
    : QDialog(parent), display_(display), cancel_(std::move(cancel))
{
    setObjectName(QStringLiteral("FrmProgress"));
    setModal(true);

    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("Label1"));
    status_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    percent_ = new QLabel;
    percent_->setObjectName(QStringLiteral("Label2"));
    bar_ = new QProgressBar;
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setRange(0, 100);
    bar_->setTextVisible(false);
    bar_->setMinimumWidth(360);
    QPushButton* cancelButton = namedButton("CommandCancel", langText(ctx, langKey(90001)));
    cancelButton->setAutoDefault(false);

    // The status text ends just before the percentage.
    auto* texts = new QHBoxLayout;
    texts->addWidget(status_, 1);
    texts->addWidget(percent_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(texts);
    layout->addWidget(bar_);
    layout->addLayout(buttonRow({cancelButton}));

    connect(cancelButton, &QPushButton::clicked, this, &FrmProgress::reject);
    // Hooks the display so each later change redraws the window; the direct call that follows
    // draws its current state.
    display_.changed = [this] { showDisplay(); };
    showDisplay();

    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer_Comm"));
    timer->setSingleShot(true);
    // The start callback is moved into the timer's lambda; an empty one makes the timeout do
    // nothing.
    connect(timer, &QTimer::timeout, this, [start = std::move(start)] {
        if (start)
            start();
    });
    timer->start(StartDelayMs);
    loadWindow(*this, ctx, tips);
}

// Unhooks the display so a change after the window is gone does not call into a destroyed window.
FrmProgress::~FrmProgress() { display_.changed = nullptr; }

void FrmProgress::reject()
{
    // With a cancel callback this method does not close the window itself; the cancel path has to
    // close it.
    if (cancel_)
        cancel_();
    else
        QDialog::reject();
}

void FrmProgress::showDisplay()
{
    setWindowTitle(qtext(display_.caption()));
    status_->setText(qtext(display_.status()));
    percent_->setText(qtext(display_.percentText()));
    bar_->setValue(display_.value());
}

} // namespace qm
