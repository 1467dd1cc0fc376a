#include "csv/ui/csv_files_window.h"

#include "common/ui/control_tag.h"
#include "common/ui/help_tip_watch.h"
#include "csv/columns.h"
#include "csv/file_choice.h"
#include "program/program_context.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace qm::csv {
namespace {

constexpr auto CloseCaption = langKey(29103);
constexpr int BoxMinimumChars = 48;
constexpr int ScreenRoomForTheRest = 120;  // pixels

QString qtext(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

QPushButton* newButton(const QString& name, const QString& caption, LangKey key)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setProperty(ControlTagProperty, QString::number(key.number()));
    return button;
}

} // namespace

CsvFilesWindow::CsvFilesWindow(ProgramContext& ctx, HelpTipRequests& tips, const Design& design, QWidget* parent)
    : QDialog(parent), ctx_(ctx), texts_(ctx)
{
    setObjectName(QString::fromLatin1(design.windowName));
    setWindowTitle(qtext(texts_.text(design.caption)));

    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* rows = new QGridLayout(frame);
    for (int kind = 0; kind < ListKindCount; ++kind) {
        LangKey caption = findListTable(kind)->caption;
        auto* button = newButton(QStringLiteral("%1_%2").arg(QLatin1String(design.kindButtonName)).arg(kind),
                                 qtext(texts_.text(caption)), caption);
        auto* box = new QLineEdit;
        box->setObjectName(QStringLiteral("TextBox1_%1").arg(kind));
        box->setMinimumWidth(box->fontMetrics().averageCharWidth() * BoxMinimumChars);
        rows->addWidget(button, kind, 0);
        rows->addWidget(box, kind, 1);
        kindButtons_[static_cast<std::size_t>(kind)] = button;
        boxes_[static_cast<std::size_t>(kind)] = box;
        connect(button, &QPushButton::clicked, this, [this, kind, box] {
            if (std::optional<std::u16string> file = chooseFile(kind))
                box->setText(qtext(*file));
        });
    }
    rows->setColumnStretch(1, 1);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("VScroll1"));
    scroll->setWidget(frame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every row in view where the screen has room for them beside the
    // buttons and the title bar; the rows' sizes are known once polished.
    for (QWidget* control : frame->findChildren<QWidget*>())
        control->ensurePolished();
    int wanted = frame->sizeHint().height() + 2 * scroll->frameWidth();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        wanted = std::min(wanted, screen->availableGeometry().height() - ScreenRoomForTheRest);
    scroll->setMinimumHeight(wanted);
    scroll->setMinimumWidth(frame->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() +
                            2 * scroll->frameWidth());

    listButton_ = newButton(QStringLiteral("Command_List"), qtext(texts_.text(design.listCaption)), design.listCaption);
    startButton_ = newButton(QString::fromLatin1(design.startName), qtext(texts_.text(design.startCaption)),
                             design.startCaption);
    closeButton_ = newButton(QStringLiteral("Command_Close"), qtext(texts_.text(CloseCaption)), CloseCaption);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(listButton_);
    buttons->addStretch(1);
    buttons->addWidget(startButton_);
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    watchHelpTips(*this, tips);
}

std::array<std::u16string, ListKindCount> CsvFilesWindow::chosenFiles() const
{
    std::array<std::u16string, ListKindCount> files;
    for (std::size_t i = 0; i < files.size(); ++i)
        files[i] = boxes_[i]->text().toStdU16String();
    return files;
}

void CsvFilesWindow::setButtonsEnabled(bool enabled)
{
    for (QPushButton* button : kindButtons_)
        button->setEnabled(enabled);
    for (QPushButton* button : {listButton_, startButton_, closeButton_})
        button->setEnabled(enabled);
}

} // namespace qm::csv
