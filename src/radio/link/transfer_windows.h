#pragma once
// The windows a programming transfer opens: the object choice before a read
// or write, the modal progress window that runs it, the password prompt and
// the radio-information window. The program shows them with Qt
// (ui/qt_transfer_windows.h); tests script them.

#include "program/transfer_mode.h"
#include "radio/link/transfer_progress.h"
#include "radio/link/radio_info.h"

#include <functional>
#include <optional>
#include <string>

namespace qm {

class TransferWindows {
public:
    virtual ~TransferWindows() = default;

    // "Frm_Comm_Obj", modal: OK stores the two ticks in sel; closing it any
    // other way leaves sel as it was.
    virtual void chooseObjects(TransferObjSel& sel) = 0;

    // "FrmProgress", modal: shows the display; start runs once the window is
    // up (100 ms after it appears), cancel is what its Cancel button (and
    // any other way of closing it) runs. Returns after closeProgress.
    virtual void runProgress(TransferProgress& display, std::function<void()> start,
                             std::function<void()> cancel) = 0;
    // Closes the progress window, if one is shown.
    virtual void closeProgress() = 0;

    // "FrmPassWord", modal: the password typed, nothing when cancelled.
    virtual std::optional<std::u16string> askPassword() = 0;

    // "FrmEMG", modal: the radio information just read.
    virtual void showRadioInfo(const RadioInfoData& info, const RadioIdentity& radio) = 0;
};

} // namespace qm
