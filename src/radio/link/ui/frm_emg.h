#pragma once
// "FrmEMG": the radio information just read, with the model and band the
// radio reported, captioned in English or Chinese by the user-interface
// language. It shows; it changes nothing.

#include "codeplug/radio_info.h"
#include "radio/link/radio_info.h"

#include <QDialog>

namespace qm {

class HelpTipRequests;
struct ProgramContext;

class FrmEMG : public QDialog {
    Q_OBJECT
public:
    FrmEMG(const ProgramContext& ctx, const RadioInfoData& info, const RadioIdentity& radio,
           HelpTipRequests* tips = nullptr, QWidget* parent = nullptr);
};

} // namespace qm
