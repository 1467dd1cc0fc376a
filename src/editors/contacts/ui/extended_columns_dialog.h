#pragma once
// "Frm_Extended", the contact columns dialog (Tools menu): which of the five
// optional contact fields (city, call sign, state, country, remarks) are in
// use as columns, bytes 0 to 4 of the option record. OK stores them and
// writes Init.EXT (a failed write is told once); Cancel stores nothing. The
// contact grid, the contact dialog and the CSV export read the flags the
// next time they lay out their columns.

#include <QDialog>

namespace qm {

struct ProgramContext;
class HelpTipRequests;

class ExtendedColumnsDialog final : public QDialog {
    Q_OBJECT
public:
    ExtendedColumnsDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent = nullptr);

    // The flags were stored (OK).
    bool changed() const { return changed_; }

private:
    bool changed_ = false;
};

} // namespace qm
