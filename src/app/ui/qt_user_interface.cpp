#include "app/ui/qt_user_interface.h"

#include "app/product.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>

namespace qm {
namespace {

// Boxes without a title of their own carry the program's name.
const QString ProgramTitle = QString::fromUtf16(ProductName.data(), static_cast<qsizetype>(ProductName.size()));

QString qs(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

QString titleOr(std::u16string_view title) { return title.empty() ? ProgramTitle : qs(title); }

QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::Ok: break;
    }
    return QMessageBox::Ok;
}

Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    default: return Answer::Cancel;  // Cancel, and a box closed by its title bar
    }
}

// The file a dialog gave; nothing when the user cancelled it.
std::optional<std::filesystem::path> chosen(const QString& file)
{
    if (file.isEmpty())
        return std::nullopt;
    return std::filesystem::path(file.toStdU16String());
}

QString qpath(const std::filesystem::path& file) { return QString::fromStdU16String(file.u16string()); }

} // namespace

QtUserInterface::QtUserInterface() = default;
QtUserInterface::~QtUserInterface() { delete progress_; }

Answer QtUserInterface::message(std::u16string_view text, Buttons buttons, Icon icon, std::u16string_view title)
{
    QMessageBox box(boxIcon(icon), titleOr(title), qs(text), boxButtons(buttons), owner_);
    if (buttons == Buttons::YesNoCancel || buttons == Buttons::OkCancel || buttons == Buttons::RetryCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    return answerOf(box.exec());
}

std::optional<std::filesystem::path> QtUserInterface::chooseOpenFile(std::u16string_view title,
                                                                     std::u16string_view filter,
                                                                     const std::filesystem::path& start)
{
    return chosen(QFileDialog::getOpenFileName(owner_, titleOr(title), qpath(start), qs(filter)));
}

std::optional<std::filesystem::path> QtUserInterface::chooseSaveFile(std::u16string_view title,
                                                                     std::u16string_view filter,
                                                                     const std::filesystem::path& start)
{
    return chosen(QFileDialog::getSaveFileName(owner_, titleOr(title), qpath(start), qs(filter)));
}

void QtUserInterface::progress(int percent, std::u16string_view caption)
{
    if (!progress_) {
        progress_ = new QProgressDialog(owner_);
        progress_->setCancelButton(nullptr);
        progress_->setRange(0, 100);
        progress_->setMinimumDuration(0);
        progress_->setWindowTitle(ProgramTitle);
    }
    progress_->setLabelText(qs(caption));
    progress_->setValue(percent);
    QApplication::processEvents();
}

void QtUserInterface::progressDone() { delete progress_; }

} // namespace qm
