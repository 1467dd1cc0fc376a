/*
 * Implements TransferWindows with modal dialogs made on the stack over the owner; each call blocks
 * until its dialog closes. runProgress records the open progress window so that closeProgress,
 * called while that dialog's loop runs, can close it.
 */
#include "radio/link/ui/qt_transfer_windows.h"

#include "radio/link/ui/frm_comm_obj.h"
#include "radio/link/ui/frm_emg.h"
#include "radio/link/ui/frm_pass_word.h"
#include "radio/link/ui/frm_progress.h"

namespace qm {

void QtTransferWindows::chooseObjects(TransferObjSel& sel)
{
    FrmCommObj window(ctx_, sel, tips_, owner_);
    window.exec();
}

void QtTransferWindows::runProgress(TransferProgress& display, std::function<void()> start,
                                    std::function<void()> cancel)
{
    FrmProgress window(ctx_, display, std::move(start), std::move(cancel), tips_, owner_);
    progress_ = &window;
    window.exec();
    // Cleared before the window is destroyed, so a later closeProgress does nothing.
    progress_ = nullptr;
}

void QtTransferWindows::closeProgress()
{
    // done() with Accepted does not go through the overridden reject, so the cancel callback is
    // not called again.
    if (progress_)
        progress_->done(QDialog::Accepted);
}

std::optional<std::u16string> QtTransferWindows::askPassword()
{
    FrmPassWord window(ctx_, owner_);
    return window.ask();
}

void QtTransferWindows::showRadioInfo(const RadioInfoData& info, const RadioIdentity& radio)
{
    FrmEMG window(ctx_, info, radio, tips_, owner_);
    window.exec();
}

} // namespace qm
