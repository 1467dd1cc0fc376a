#include "app/ui/qt_user_interface.h"

#include "app/product.h"
#include "app/ui/show_progress_window.h"
#include "common/ui/title_room.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>

#include <functional>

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

// A file dialog belongs to the window the user asks from: the main window,
// or a window over it. When the dialog closes, the window system hands the
// focus to some window of the program; it goes back to where it was, so
// that the next key reaches the window that asked.
std::optional<std::filesystem::path> chooseFrom(QWidget* owner, const std::function<QString(QWidget*)>& show)
{
    const QPointer<QWidget> asking = QApplication::activeWindow() ? QApplication::activeWindow() : owner;
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const QString file = show(asking);
    if (asking) {
        asking->activateWindow();
        if (focus)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return chosen(file);
}

// A box sizes itself by its text; a longer title would be cut.
void makeRoomForTitle(QMessageBox& box)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(newTitleRoom(box), grid->rowCount(), 0, 1, grid->columnCount());
}

// Lets the progress window paint while the operation runs. User input
// waits until the operation is over: no command can start inside it.
void repaintProgress() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace

QtUserInterface::QtUserInterface(const ProgramContext& ctx) : ctx_(ctx) {}
QtUserInterface::~QtUserInterface() { delete progress_; }

Answer QtUserInterface::message(std::u16string_view text, Buttons buttons, Icon icon, std::u16string_view title)
{
    QMessageBox box(boxIcon(icon), titleOr(title), qs(text), boxButtons(buttons), owner_);
    // Texts may come from files and lists: never read as markup.
    box.setTextFormat(Qt::PlainText);
    makeRoomForTitle(box);
    if (buttons == Buttons::YesNoCancel || buttons == Buttons::OkCancel || buttons == Buttons::RetryCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    return answerOf(box.exec());
}

std::optional<std::filesystem::path> QtUserInterface::chooseOpenFile(std::u16string_view title,
                                                                     std::u16string_view filter,
                                                                     const std::filesystem::path& start)
{
    return chooseFrom(owner_, [&](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, titleOr(title), qpath(start), qs(filter));
    });
}

std::optional<std::filesystem::path> QtUserInterface::chooseSaveFile(std::u16string_view title,
                                                                     std::u16string_view filter,
                                                                     const std::filesystem::path& start,
                                                                     bool askReplace)
{
    QFileDialog::Options options;
    if (!askReplace)
        options |= QFileDialog::DontConfirmOverwrite;
    return chooseFrom(owner_, [&](QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, titleOr(title), qpath(start), qs(filter), nullptr, options);
    });
}

std::optional<std::filesystem::path> QtUserInterface::chooseFolder(std::u16string_view title,
                                                                   const std::filesystem::path& start)
{
    return chooseFrom(owner_,
                      [&](QWidget* parent) { return QFileDialog::getExistingDirectory(parent, titleOr(title), qpath(start)); });
}

void QtUserInterface::showProgress(std::u16string_view text)
{
    if (!progress_)
        progress_ = new ShowProgressWindow(ctx_, owner_);
    progress_->setText(qs(text));
    progress_->show();
    progress_->raise();
    repaintProgress();
}

void QtUserInterface::setProgressBar(ProgressBar bar, int percent)
{
    if (!progress_)
        return;
    if (bar == ProgressBar::Parts) {
        progress_->partsBar().setValue(percent);
        return;
    }
    progress_->stepsBar().setValue(percent);
    repaintProgress();
}

void QtUserInterface::closeProgress() { delete progress_.data(); }

ShowProgressWindow* QtUserInterface::progressWindow() const { return progress_; }

bool QtUserInterface::raiseProgress()
{
    if (!progress_)
        return false;
    progress_->raise();
    progress_->activateWindow();
    return true;
}

} // namespace qm
