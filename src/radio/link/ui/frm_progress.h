#pragma once
// "FrmProgress": the modal progress window of a radio transfer. It shows a
// TransferProgress (caption, status, bar, percentage), starts the transfer
// 100 ms after it appears, and offers Cancel, which is also what closing
// the window any other way does: the transfer ends and closes the window.

#include "radio/link/transfer_progress.h"

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;

namespace qm {

class HelpTipRequests;
struct ProgramContext;

class FrmProgress : public QDialog {
    Q_OBJECT
public:
    static constexpr int StartDelayMs = 100;

    FrmProgress(const ProgramContext& ctx, TransferProgress& display, std::function<void()> start,
                std::function<void()> cancel, HelpTipRequests* tips = nullptr, QWidget* parent = nullptr);
    ~FrmProgress() override;

    // Escape and the title bar's close button ask the transfer to cancel.
    void reject() override;

private:
    void showDisplay();

    TransferProgress& display_;
    std::function<void()> cancel_;
    QLabel* status_ = nullptr;
    QLabel* percent_ = nullptr;
    QProgressBar* bar_ = nullptr;
};

} // namespace qm
