/*
 * Runs the APRS record window: the constructor builds three tabs, each a read-only table bound to
 * its own AprsGridModel, plus a button row wired to read, export, save, load and close. The window
 * owns one AprsStore, and initGrid rebuilds grids_ from it and pushes each grid into its model, so
 * every path that replaces the store (a finished read, a load) calls initGrid afterwards.
 * exportCsv writes grids_, not the store. A radio read is asynchronous: readRadio starts it and
 * disables the busy buttons, and readEnded, reached through the onEnd callback, re-enables them
 * and decodes the log.
 */
#include "aprs/ui/aprs_viewer.h"

#include "aprs/aprs_csv.h"
#include "aprs/aprs_record_file.h"
#include "aprs/ui/aprs_grid_model.h"
#include "codeplug/grid_layout.h"
#include "common/lang_texts.h"
#include "common/ui/help_tip_watch.h"
#include "common/ui/qt_text.h"
#include "common/user_interface.h"
#include "platform/number_text.h"
#include "program/program_context.h"
#include "radio/link/list_transfer.h"
#include "radio/link/qt/aprs_read.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace qm {
namespace {

constexpr auto FileFailedText = langKey(99113);
constexpr auto CannotOpenPortText = langKey(31062);
constexpr auto ReadSucceededText = langKey(31066);
constexpr auto LeftOutText = langKey(31067);
constexpr std::u16string_view RecordFileFilter = u"data file (*.dat)";
constexpr std::u16string_view CsvFilter = u" (*.CSV)";

// Adds a push button to the row and returns it. autoDefault is off, so a focused button does not
// become the dialog's default for Enter.
QPushButton* newButton(QBoxLayout& row, const QString& name, std::u16string_view caption)
{
    auto* button = new QPushButton(qtext(caption));
    button->setObjectName(name);
    button->setAutoDefault(false);
    row.addWidget(button);
    return button;
}

} // namespace

// read_ is created as a child of the window, so Qt deletes it with the dialog. The store starts as
// a default-constructed AprsStore and is shown by initGrid at the end.
AprsViewer::AprsViewer(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui, HelpTipRequests& tips,
                       AprsLogDecoder decode, QWidget* parent)
    : QDialog(parent), ctx_(ctx), texts_(texts), ui_(ui), decode_(std::move(decode)), read_(new AprsRead(this)),
      store_(std::make_unique<AprsStore>())
{
    setObjectName(QStringLiteral("frm_x_aprs"));
    setWindowTitle(qtext(texts_.text(langKey(31000))));
    watchHelpTips(*this, tips);

    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTTab0"));
    // Titles, models_ and views_ are all indexed by the grid value. MessageGrid, ReportGrid and
    // WeatherGrid must therefore be 0, 1 and 2 for a tab's title to match its table.
    const LangKey tabTitles[] = {langKey(31001), langKey(31026), langKey(31002)};
    for (int grid : {MessageGrid, ReportGrid, WeatherGrid}) {
        auto* model = new AprsGridModel(this);
        models_[static_cast<std::size_t>(grid)] = model;
        auto* view = new QTableView;
        view->setObjectName(QStringLiteral("MSHFlexGrid1_%1").arg(grid));
        view->setModel(model);
        view->verticalHeader()->hide();
        view->horizontalHeader()->setMinimumHeight(twipsToPixels(500));
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setWordWrap(false);
        views_[static_cast<std::size_t>(grid)] = view;
        tabs->addTab(view, qtext(texts_.text(tabTitles[grid])));
    }
    layout->addWidget(tabs);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    QPushButton* read = newButton(*buttons, QStringLiteral("cmdCommand1"), texts_.text(langKey(31003)));
    QPushButton* exportButton = newButton(*buttons, QStringLiteral("cmdCommand2"), texts_.text(langKey(31050)));
    QPushButton* saveButton = newButton(*buttons, QStringLiteral("cmdSave"), texts_.text(langKey(31004)));
    QPushButton* loadButton = newButton(*buttons, QStringLiteral("cmdLoad"), texts_.text(langKey(31005)));
    buttons->addStretch();
    QPushButton* quit = newButton(*buttons, QStringLiteral("cmdQuit"), texts_.text(langKey(31006)));
    // Quit is left out, so the window can still be closed while a read runs.
    busyButtons_ = {read, exportButton, saveButton, loadButton};
    // The callback is set before any read can start, so every read end reaches readEnded.
    read_->onEnd = [this](AprsRead::End end) { readEnded(std::move(end)); };
    connect(read, &QPushButton::clicked, this, &AprsViewer::readRadio);
    connect(exportButton, &QPushButton::clicked, this, &AprsViewer::exportCsv);
    connect(saveButton, &QPushButton::clicked, this, &AprsViewer::save);
    connect(loadButton, &QPushButton::clicked, this, &AprsViewer::load);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);

    initGrid();
    resize(twipsToPixels(14000), twipsToPixels(7000));
}

AprsViewer::~AprsViewer() = default;

// Quit reaches this through reject, so the cancel runs before the dialog finishes on that path as
// well.
void AprsViewer::done(int result)
{
    read_->cancel();
    QDialog::done(result);
}

void AprsViewer::setReading(bool reading)
{
    for (QPushButton* button : busyButtons_)
        button->setEnabled(!reading);
}

// On a port problem only the warning is shown and the buttons stay enabled. setReading(true) runs
// only after start reports PortProblem::None.
void AprsViewer::readRadio()
{
    const std::u16string& port = ctx_.settings.user.comPort;
    const PortProblem problem = read_->start(port);
    if (problem != PortProblem::None) {
        ui_.message(portOpenMessage(texts_.text(CannotOpenPortText), port, problem), Buttons::Ok, Icon::Warning);
        return;
    }
    setReading(true);
}

void AprsViewer::readEnded(AprsRead::End end)
{
    setReading(false);
    // The messages are joined one per line, so two keys give their two texts on separate lines. On
    // failure the store and grids stay as they were.
    if (!end.ok) {
        std::u16string text;
        for (const LangKey key : end.messages)
            text += (text.empty() ? u"" : u"\n") + texts_.text(key);
        ui_.message(text, Buttons::Ok, Icon::Warning);
        return;
    }
    // The decoder's store replaces the current one as a whole. When leftOut is above 0, a space
    // and its decimal text follow the left-out text on a second line: 3 gives that text followed
    // by " 3".
    AprsReadResult read = decode_(*end.log);
    store_ = std::move(read.store);
    initGrid();
    std::u16string text = texts_.text(ReadSucceededText);
    if (read.leftOut > 0)
        text += u"\n" + texts_.text(LeftOutText) + u" " + decimalText(read.leftOut);
    ui_.inform(text);
}

void AprsViewer::initGrid()
{
    grids_ = buildAprsGrids(*store_, texts_);
    for (int grid : {MessageGrid, ReportGrid, WeatherGrid}) {
        const auto g = static_cast<std::size_t>(grid);
        models_[g]->show(grids_.grids[g]);
        // Columns as designed, or as wide as their title and cells.
        QTableView& view = *views_[g];
        // The message grid shares the report widths. Each column is first sized to its contents
        // and then widened to its design width when that is larger: a 1000-twip design width
        // against a 40-pixel content width keeps the larger of twipsToPixels(1000) and 40. Columns
        // past the end of the width list keep their default width.
        const std::vector<int>& widths = grid == WeatherGrid ? weatherColumnTwips() : reportColumnTwips();
        for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
            view.resizeColumnToContents(c);
            view.setColumnWidth(c, std::max(twipsToPixels(widths[static_cast<std::size_t>(c)]), view.columnWidth(c)));
        }
    }
}

void AprsViewer::failed() { ui_.message(texts_.text(FileFailedText), Buttons::Ok, Icon::Warning); }

void AprsViewer::save()
{
    const auto file = ui_.chooseSaveFile({}, RecordFileFilter, {});
    // A true result from saveAprsRecordFile counts as failure here, as does a cancelled picker;
    // both show the same file-failed message.
    if (!file || saveAprsRecordFile(*file, *store_, ctx_.ansiCodePage)) {
        failed();
        return;
    }
    ui_.message(texts_.text(langKey(31051)));
}

void AprsViewer::load()
{
    const auto file = ui_.chooseOpenFile({}, RecordFileFilter, {});
    std::optional<AprsStore> loaded;
    if (file)
        loaded = loadAprsRecordFile(*file, ctx_.ansiCodePage);
    if (!loaded) {
        failed();
        return;
    }
    *store_ = *loaded;
    initGrid();
}

void AprsViewer::exportCsv()
{
    const auto file = ui_.chooseSaveFile({}, CsvFilter, {});
    // Cancelling the picker returns silently, unlike save and load. The export writes grids_, the
    // grids last built by initGrid.
    if (!file)
        return;
    if (exportAprsCsv(*file, grids_, ctx_.ansiCodePage))
        failed();
}

} // namespace qm
