#pragma once
// "Frm_Normal": the basic information of the current data, its model, band
// and version, opened from the page tree. It shows; it changes nothing.

#include <QDialog>

namespace qm {

struct ProgramContext;

class FrmNormal : public QDialog {
    Q_OBJECT
public:
    explicit FrmNormal(const ProgramContext& ctx, QWidget* parent = nullptr);
};

} // namespace qm
