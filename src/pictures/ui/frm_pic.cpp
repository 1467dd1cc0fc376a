/*
 * Builds the Qt dialog around a PictureWindow model and mirrors the model's state in the controls.
 * The five buttons forward their clicks to the model's commands, and the model's changed handler
 * calls refresh(). refresh() redraws the preview, sets the bar's value and visibility, and
 * disables every button while a transfer runs. Closing the dialog in any way first cancels a
 * running transfer, so the model is never destroyed while its link is still working.
 */
#include "pictures/ui/frm_pic.h"

#include "common/ui/help_tip_watch.h"
#include "common/ui/qt_text.h"
#include "pictures/ui/picture_file.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

// The preview: the picture's 160 x 128 pixels, each drawn as a square of
// the screen's pixel ratio.
class PicturePreview : public QWidget {
public:
    explicit PicturePreview(QWidget* parent) : QWidget(parent)
    {
        // The object names follow the window's design names, as the buttons' names do.
        setObjectName(QStringLiteral("Picture1"));
        setFixedSize(PicWidth, PicHeight);
    }

    void show(const PicPreview* preview)
    {
        // previewImage returns a copy, so the widget keeps its own pixels even when the program's
        // picture changes later.
        image_ = preview ? previewImage(*preview) : QImage();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The image is null when the model has no loaded picture; the widget is then filled with
        // the window's background colour.
        if (image_.isNull())
            painter.fillRect(rect(), palette().window());
        else
            painter.drawImage(rect(), image_);
    }

private:
    QImage image_;
};

namespace {

// The buttons by the window's design names, in PictureWindow's order.
constexpr std::array<const char*, PictureWindow::ButtonCount> ButtonNames = {
    "Command_OpenPic", "Command_OpenBin", "Command_SaveBin", "Command_Read", "Command_Write"};

} // namespace

FrmPic::FrmPic(ProgramContext& ctx, PictureState& state, UserInterface& ui, PictureLink& link, HelpTipRequests* tips,
               QWidget* parent)
    : QDialog(parent), model_(ctx, state, ui, link, convertPictureFile)
{
    setObjectName(QStringLiteral("Frm_Pic"));
    setWindowTitle(qtext(model_.caption()));

    preview_ = new PicturePreview(this);
    // The same index chooses the button's text, its design name and, below, its command, all in
    // the model's order.
    for (int i = 0; i < PictureWindow::ButtonCount; ++i) {
        auto* button = new QPushButton(qtext(model_.buttonText(i)), this);
        button->setObjectName(QLatin1String(ButtonNames[static_cast<std::size_t>(i)]));
        button->setProperty("tag", button->objectName());
        buttons_[static_cast<std::size_t>(i)] = button;
    }
    connect(buttons_[0], &QPushButton::clicked, this, [this] { model_.openPicture(); });
    connect(buttons_[1], &QPushButton::clicked, this, [this] { model_.openBin(); });
    connect(buttons_[2], &QPushButton::clicked, this, [this] { model_.saveBin(); });
    connect(buttons_[3], &QPushButton::clicked, this, [this] { model_.read(); });
    connect(buttons_[4], &QPushButton::clicked, this, [this] { model_.write(); });

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    // A range of 0 to 100 matches the model's percentages, which never go above 100.
    progress_->setRange(0, 100);
    progress_->setTextVisible(false);
    // The bar keeps its room while hidden.
    QSizePolicy policy = progress_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    progress_->setSizePolicy(policy);

    // Preview and file buttons side by side, read and write under the
    // preview, the bar along the bottom.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    // The preview spans rows 0 to 2 and columns 0 to 1, so the three file buttons stack beside it
    // in column 2 and read and write sit under it in row 3.
    grid->addWidget(preview_, 0, 0, 3, 2, Qt::AlignCenter);
    grid->addWidget(buttons_[0], 0, 2);
    grid->addWidget(buttons_[1], 1, 2);
    grid->addWidget(buttons_[2], 2, 2, Qt::AlignTop);
    grid->addWidget(buttons_[3], 3, 0);
    grid->addWidget(buttons_[4], 3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(progress_);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The handler is connected only after every widget exists, and one refresh then shows the
    // model's state from the start.
    model_.changed = [this] { refresh(); };
    refresh();
    if (tips)
        watchHelpTips(*this, *tips);
}

void FrmPic::refresh()
{
    preview_->show(model_.preview());
    progress_->setValue(model_.progressValue());
    progress_->setVisible(model_.progressVisible());
    // Disabling the buttons during a transfer matches the model, which refuses every command while
    // busy.
    for (QPushButton* button : buttons_)
        button->setEnabled(!model_.busy());
}

void FrmPic::done(int result)
{
    // QDialog's accept and reject both end here, so a transfer is cancelled before the base class
    // closes the dialog; cancelTransfer does nothing when no transfer is running.
    model_.cancelTransfer();
    QDialog::done(result);
}

void FrmPic::closeEvent(QCloseEvent* event)
{
    // This covers a close from the title bar, which does not pass through done().
    model_.cancelTransfer();
    QDialog::closeEvent(event);
}

} // namespace qm
