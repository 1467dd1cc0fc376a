#pragma once
// "FrmDeleteFileBlock": the set's blocks grouped by name, Delete and Exit.
// The logic is DeletionWindow's; this binds the controls to it.

#include "update/deletion_window.h"

#include <QDialog>

class QTreeWidget;

namespace qm {

class FrmDeleteFileBlock : public QDialog {
    Q_OBJECT
public:
    FrmDeleteFileBlock(ProgramContext& ctx, UpdateState& update, UserInterface& ui, QWidget* parent = nullptr);

    DeletionWindow& model() { return model_; }

private:
    void showNodes();

    DeletionWindow model_;
    QTreeWidget* tree_ = nullptr;
};

} // namespace qm
