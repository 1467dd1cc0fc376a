#pragma once
// "Frm_Normal": the basic information of the current data, its model, band
// and version, opened from the page tree. It shows; it changes nothing.

#include <QDialog>

namespace qm {

class HelpTipRequests;
struct ProgramContext;

class FrmNormal : public QDialog {
    Q_OBJECT
public:
    explicit FrmNormal(const ProgramContext& ctx, HelpTipRequests* tips = nullptr, QWidget* parent = nullptr);
};

} // namespace qm
