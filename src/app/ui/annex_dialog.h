#pragma once
// "Frm_Annex", the option switches dialog: six feature switches, bytes 5 to
// 10 of the option record. OK stores them, writes Init.EXT and reports the
// change (the page tree then follows the switches); Cancel stores nothing.

#include <QDialog>

namespace qm {

struct ProgramContext;
class HelpTipRequests;

class AnnexDialog : public QDialog {
    Q_OBJECT
public:
    AnnexDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent = nullptr);

    // The switches were stored (OK).
    bool changed() const { return changed_; }

private:
    bool changed_ = false;
};

} // namespace qm
