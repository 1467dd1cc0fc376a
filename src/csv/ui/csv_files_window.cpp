/*
 * Builds the shared body of the import and export windows from a Design, with one grid row per
 * list kind inside a scroll area and the list, start and close buttons below. Each kind button
 * asks the subclass's chooseFile for a file name and writes any name it returns into that kind's
 * box. chosenFiles reads the boxes back in kind order. setButtonsEnabled switches every button,
 * which whileRunning uses around an operation. Only the close button is connected here; the list
 * and start buttons get their handlers elsewhere.
 */
#include "csv/ui/csv_files_window.h"

#include "common/ui/control_tag.h"
#include "common/ui/help_tip_watch.h"
#include "common/ui/qt_text.h"
#include "common/ui/screen_fit.h"
#include "csv/columns.h"
#include "csv/file_choice.h"
#include "program/program_context.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace qm::csv {
namespace {

constexpr auto CloseCaption = langKey(29103);
constexpr int BoxMinimumChars = 48;

// Stores the caption's language key number as the control tag property, so the key travels with
// the button.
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
    // The kind index is also the grid row and the array index, so kind k sits in row k of both
    // arrays.
    for (int kind = 0; kind < ListKindCount; ++kind) {
        LangKey caption = findListTable(kind)->caption;
        // The name joins the design's prefix and the kind, e.g. "CommandButton1_5" for kind 5.
        auto* button = newButton(QStringLiteral("%1_%2").arg(QLatin1String(design.kindButtonName)).arg(kind),
                                 qtext(texts_.text(caption)), caption);
        auto* box = new QLineEdit;
        box->setObjectName(QStringLiteral("TextBox1_%1").arg(kind));
        box->setMinimumWidth(box->fontMetrics().averageCharWidth() * BoxMinimumChars);
        rows->addWidget(button, kind, 0);
        rows->addWidget(box, kind, 1);
        kindButtons_[static_cast<std::size_t>(kind)] = button;
        boxes_[static_cast<std::size_t>(kind)] = box;
        // chooseFile is virtual, so each subclass picks the file; an empty optional leaves the box
        // text unchanged.
        connect(button, &QPushButton::clicked, this, [this, kind, box] {
            if (std::optional<std::u16string> file = chooseFile(kind))
                box->setText(qtext(*file));
        });
    }
    // The box column takes all spare width.
    rows->setColumnStretch(1, 1);

    listButton_ = newButton(QStringLiteral("Command_List"), qtext(texts_.text(design.listCaption)), design.listCaption);
    startButton_ = newButton(QString::fromLatin1(design.startName), qtext(texts_.text(design.startCaption)),
                             design.startCaption);
    closeButton_ = newButton(QStringLiteral("Command_Close"), qtext(texts_.text(CloseCaption)), CloseCaption);
    // Close rejects the dialog.
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(listButton_);
    buttons->addStretch(1);
    buttons->addWidget(startButton_);
    buttons->addWidget(closeButton_);

    // The horizontal bar is turned off so that the rows fit the window's width and only scroll
    // vertically.
    QScrollArea& scroll = scrollControls(*this, *buttons);
    scroll.setWidget(frame);
    scroll.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    watchHelpTips(*this, tips);
}

// The boxes hold the text as typed, and an untouched box gives an empty string at that kind's
// index.
std::array<std::u16string, ListKindCount> CsvFilesWindow::chosenFiles() const
{
    std::array<std::u16string, ListKindCount> files;
    for (std::size_t i = 0; i < files.size(); ++i)
        files[i] = boxes_[i]->text().toStdU16String();
    return files;
}

// Only buttons are switched, so the file boxes stay editable during a run.
void CsvFilesWindow::setButtonsEnabled(bool enabled)
{
    for (QPushButton* button : kindButtons_)
        button->setEnabled(enabled);
    for (QPushButton* button : {listButton_, startButton_, closeButton_})
        button->setEnabled(enabled);
}

} // namespace qm::csv
