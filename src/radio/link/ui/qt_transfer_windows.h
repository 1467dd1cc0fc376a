#pragma once
// The windows of a programming transfer on the screen: Frm_Comm_Obj,
// FrmProgress, FrmPassWord and FrmEMG over the main window.

#include "radio/link/transfer_windows.h"

#include <QPointer>

class QWidget;

namespace qm {

class HelpTipRequests;
struct ProgramContext;
class FrmProgress;

class QtTransferWindows : public TransferWindows {
public:
    QtTransferWindows(const ProgramContext& ctx, QWidget* owner, HelpTipRequests* tips = nullptr)
        : ctx_(ctx), owner_(owner), tips_(tips)
    {
    }

    void chooseObjects(TransferObjSel& sel) override;
    void runProgress(TransferProgress& display, std::function<void()> start, std::function<void()> cancel) override;
    void closeProgress() override;
    std::optional<std::u16string> askPassword() override;
    void showRadioInfo(const RadioInfoData& info, const RadioIdentity& radio) override;

private:
    const ProgramContext& ctx_;
    QPointer<QWidget> owner_;
    HelpTipRequests* tips_;
    QPointer<FrmProgress> progress_;
};

} // namespace qm
