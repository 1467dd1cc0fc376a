#pragma once
// "FrmUpdate": the update window. The set's file, model, version and flag,
// the port, speed and duplex, Write and Exit; behind the "Edit set" box the
// block tree, the block details and the editing buttons. The logic is
// UpdateWindow's; this binds the controls to it.

#include "update/update_window.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace qm {

class PortBox;

class FrmUpdate : public QDialog {
    Q_OBJECT
public:
    // deleteBlocks shows the block deletion window.
    FrmUpdate(ProgramContext& ctx, UpdateState& update, UserInterface& ui, std::vector<std::u16string> ports,
              UpdateWindow::Writer writer, std::function<void()> deleteBlocks, QWidget* parent = nullptr);

    UpdateWindow& model() { return model_; }

private:
    void refresh();
    std::u16string text(int key) const;

    ProgramContext& ctx_;
    UpdateWindow model_;
    QLabel* fileLabel_ = nullptr;
    QLineEdit* model_Text_ = nullptr;
    QLineEdit* versionText_ = nullptr;
    QCheckBox* encrypt_ = nullptr;
    PortBox* ports_ = nullptr;
    QComboBox* speeds_ = nullptr;
    QCheckBox* duplex_ = nullptr;
    QCheckBox* editSet_ = nullptr;
    QWidget* editing_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QGroupBox* details_ = nullptr;
    QLineEdit* start_ = nullptr;
    QLineEdit* length_ = nullptr;
    QButtonGroup* kind_ = nullptr;
    QCheckBox* noEncrypt_ = nullptr;
    QPlainTextEdit* dump_ = nullptr;
    bool refreshing_ = false;
};

} // namespace qm
