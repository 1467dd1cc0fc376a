/*
 * Shows one checkbox per element of the TransferObjSel it was given and writes the ticks back into
 * it only when OK is pressed.
 */
#include "radio/link/ui/frm_comm_obj.h"

#include "radio/link/ui/link_window.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

namespace {
// The index order matches sel_[0] and sel_[1].
constexpr const char* BoxCaptions[2] = {"Digital Contact List", "Other Data"};  // by TransferObjSel element
}

FrmCommObj::FrmCommObj(const ProgramContext& ctx, TransferObjSel& sel, HelpTipRequests* tips, QWidget* parent)
    : QDialog(parent), sel_(sel)
{
    setObjectName(QStringLiteral("Frm_Comm_Obj"));
    setWindowTitle(QStringLiteral("Read or Write Objects"));

    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 2; ++i) {
        boxes_[i] = new QCheckBox(QString::fromLatin1(BoxCaptions[i]));
        boxes_[i]->setObjectName(QStringLiteral("CheckBox1_%1").arg(i));
        // Any positive element ticks its box.
        boxes_[i]->setChecked(sel_[i] > 0);
        layout->addWidget(boxes_[i]);
    }
    QPushButton* ok = namedButton("CommandOK", QStringLiteral("&OK"));
    ok->setDefault(true);
    layout->addLayout(buttonRow({ok}));
    connect(ok, &QPushButton::clicked, this, &FrmCommObj::accept);
    loadWindow(*this, ctx, tips);
}

void FrmCommObj::accept()
{
    // Only 1 or 0 is written back, so any other positive value becomes 1 once OK is pressed.
    for (int i = 0; i < 2; ++i)
        sel_[i] = boxes_[i]->isChecked() ? 1 : 0;
    QDialog::accept();
}

} // namespace qm
