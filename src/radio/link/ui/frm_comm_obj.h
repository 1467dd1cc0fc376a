#pragma once
// "Frm_Comm_Obj": what a read or write moves, the digital contact list (the
// received contacts), the other data, or both. Its captions are fixed
// texts, not language texts. OK takes the ticks; closing the window any
// other way leaves the choice as it was.

#include "program/transfer_mode.h"

#include <QDialog>

class QCheckBox;

namespace qm {

class HelpTipRequests;
struct ProgramContext;

class FrmCommObj : public QDialog {
    Q_OBJECT
public:
    FrmCommObj(const ProgramContext& ctx, TransferObjSel& sel, HelpTipRequests* tips = nullptr,
               QWidget* parent = nullptr);

private:
    void accept() override;

    TransferObjSel& sel_;
    QCheckBox* boxes_[2] = {};
};

} // namespace qm
