#pragma once
// "Frm_Pic": the picture window of one picture slot. The preview of
// 160 x 128 pixels at the left with the read and write buttons under it,
// the file buttons at the right, the transfer's progress bar along the
// bottom. The logic is PictureWindow's; this binds the controls to it.

#include "pictures/picture_window.h"

#include <QDialog>

#include <array>

class QProgressBar;
class QPushButton;

namespace qm {

class HelpTipRequests;
class PicturePreview;

class FrmPic : public QDialog {
    Q_OBJECT
public:
    FrmPic(ProgramContext& ctx, PictureState& state, UserInterface& ui, PictureLink& link,
           HelpTipRequests* tips = nullptr, QWidget* parent = nullptr);

    PictureWindow& model() { return model_; }

protected:
    // A transfer still running ends as failed before the window goes.
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();

    PictureWindow model_;
    PicturePreview* preview_ = nullptr;
    std::array<QPushButton*, PictureWindow::ButtonCount> buttons_{};
    QProgressBar* progress_ = nullptr;
};

} // namespace qm
