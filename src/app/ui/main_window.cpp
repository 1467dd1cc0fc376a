#include "app/ui/main_window.h"

#include "app/file_commands.h"
#include "app/help_tips.h"
#include "app/page_tree.h"
#include "app/product.h"
#include "program/ui/form_texts.h"
#include "app/ui/list_edit_ui.h"
#include "app/ui/list_grids.h"
#include "app/ui/main_menus.h"
#include "app/ui/page_tree_view.h"
#include "app/ui/qt_translations.h"
#include "codeplug/grid_layout.h"
#include "codeplug/list_type.h"
#include "common/ui/help_tip_watch.h"
#include "common/ui/screen_fit.h"
#include "platform/ini_file.h"
#include "program/language.h"
#include "program/program_context.h"
#include "program/settings.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace qm {
namespace {

// Window placement in the user's configuration folder, in twips (15 per
// pixel) as the program has always stored it.
const QString PlacementGroup = QStringLiteral("Settings");

const QString ProductTitle = QString::fromUtf16(ProductName.data(), static_cast<qsizetype>(ProductName.size()));

std::filesystem::path placementFile(const ProgramContext& ctx) { return ctx.configFile(PlacementFileName); }

QString qtPath(const std::filesystem::path& file) { return QString::fromStdU16String(file.u16string()); }

// Qt reads a settings file whole, also before it writes one: a file larger
// than any settings file is left alone. A missing one is made.
bool isPlacementFileReadable(const std::filesystem::path& file)
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    return ec || size <= MaxProfileFileBytes;
}

constexpr int MinimumWindowWidth = 200;  // 3000 twips
constexpr int MinimumTreeWidth = 2;      // 30 twips
constexpr int MinimumQuickHelpHeight = 5;  // 70 twips: the bar's 40 and 30 of pane
constexpr int QuickHelpHeight = 110;     // the same for the quick-help pane

bool showsRowMoves(int listType) { return listType == LtChannels || listType == LtZones || listType == LtRoamChannels; }

// A stored placement value: its number in pixels, or the default when it is
// missing or not a number.
int placementValue(const QSettings& settings, const QString& key, int fallback)
{
    bool ok = false;
    double twips = settings.value(key).toString().toDouble(&ok);
    return ok ? static_cast<int>(std::lround(twips / TwipsPerPixel)) : fallback;
}

QString twipsText(int pixels) { return QString::number(static_cast<float>(pixels * TwipsPerPixel)); }

} // namespace

MainWindow::MainWindow(ProgramContext& ctx, UserInterface& ui, HelpTips& helpTips, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), ui_(ui), helpTips_(helpTips)
{
    setObjectName(QStringLiteral("frmMain"));
    setMinimumWidth(MinimumWindowWidth);
    setContextMenuPolicy(Qt::NoContextMenu);  // no pane switches of its own beside the View menu

    buildMainMenus(*this, ctx_);
    buildPanes();
    connectOwnCommands();
    buildMainToolBar(*toolBar_, *this, [this](std::string_view name) { runCommand(name); });
    listEdit_ = new ListEditUi(*this, *grids_, ctx_, ui_);
    watchControlTips(*this, helpTips_);

    useQtTranslation(ctx_.settings.language.langIndex);
    setFormLang(*this, ctx_);
    restorePlacement();

    grids_->setUpGrids();
    loadShowTree();
    grids_->showListByData();
    showListGrid(LtChannels);
    showQuickHelpPane();
}

MainWindow::~MainWindow() { helpTips_.setPane({}); }

void MainWindow::buildPanes()
{
    toolBar_ = addToolBar(QString());
    toolBar_->setObjectName(QStringLiteral("tbToolBar"));
    toolBar_->setMovable(false);
    statusBar()->setObjectName(QStringLiteral("sbStatusBar"));

    tree_ = new PageTreeView;
    tree_->setMinimumWidth(MinimumTreeWidth);

    gridStack_ = new QStackedWidget;
    grids_ = new ListGrids(ctx_, gridStack_);
    for (int t = 0; t < ListTypeCount; ++t)
        gridStack_->addWidget(grids_->grid(t));

    treeSplitter_ = new QSplitter(Qt::Horizontal);
    treeSplitter_->setObjectName(QStringLiteral("imgSplitter"));
    treeSplitter_->setChildrenCollapsible(false);
    treeSplitter_->addWidget(tree_);
    treeSplitter_->addWidget(gridStack_);
    treeSplitter_->setStretchFactor(0, 0);
    treeSplitter_->setStretchFactor(1, 1);

    quickHelp_ = new QGroupBox(ProductTitle);
    quickHelp_->setObjectName(QStringLiteral("Frame_QH"));
    quickHelp_->setMinimumHeight(MinimumQuickHelpHeight);
    auto* helpText = new QTextEdit;  // the help tips write here
    helpText->setObjectName(QStringLiteral("Text_QH"));
    helpText->setReadOnly(true);
    helpTips_.setPane({[this](std::u16string_view title) { quickHelp_->setTitle(QStringView(title).toString()); },
                       [helpText](std::u16string_view tip) { helpText->setPlainText(QStringView(tip).toString()); }});
    auto* layout = new QVBoxLayout(quickHelp_);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(helpText);

    helpSplitter_ = new QSplitter(Qt::Vertical);
    helpSplitter_->setObjectName(QStringLiteral("imgSplitterH"));
    helpSplitter_->setChildrenCollapsible(false);
    helpSplitter_->addWidget(treeSplitter_);
    helpSplitter_->addWidget(quickHelp_);
    helpSplitter_->setStretchFactor(0, 1);
    helpSplitter_->setStretchFactor(1, 0);
    helpSplitter_->setSizes({6 * QuickHelpHeight, QuickHelpHeight});
    setCentralWidget(helpSplitter_);

    connect(tree_, &PageTreeView::nodeClicked, this, &MainWindow::nodeClicked);
    connect(grids_, &ListGrids::captionChanged, this, &QWidget::setWindowTitle);
}

void MainWindow::connectOwnCommands()
{
    // Every entry runs the command of its name; entries without one stay
    // disabled.
    for (const MenuDesign& menu : mainMenus()) {
        for (const MenuItem& item : menu.items) {
            if (!item.caption)
                continue;
            QAction* action = findChild<QAction*>(qname(item.name));
            action->setEnabled(false);
            connect(action, &QAction::triggered, this, [this, name = item.name] { runCommand(name); });
        }
    }

    setCommand("mnuFileExit", [this] { close(); });
    // The pane switches: the pane is shown exactly while its entry carries
    // the check mark.
    auto paneSwitch = [this](std::string_view entry, QWidget* pane) {
        QAction* action = findChild<QAction*>(qname(entry));
        setCommand(entry, [action, pane] { pane->setVisible(action->isChecked()); });
    };
    paneSwitch("MnuViewToolBar", toolBar_);
    paneSwitch("MnuViewStatusBar", statusBar());
    paneSwitch("MnuViewQuickHelp", quickHelp_);
}

void MainWindow::setDataFileHooks(DataFileHooks hooks) { dataFile_ = std::move(hooks); }

void MainWindow::setCommand(std::string_view name, std::function<void()> command)
{
    commands_[std::string(name)] = std::move(command);
    if (QAction* entry = findChild<QAction*>(qname(name)))
        entry->setEnabled(true);
}

bool MainWindow::hasCommand(std::string_view name) const { return commands_.find(name) != commands_.end(); }

void MainWindow::runCommand(std::string_view name)
{
    // While a local operation shows its progress, its window keeps the
    // focus and no command starts.
    if (ui_.raiseProgress())
        return;
    if (QAction* entry = findChild<QAction*>(qname(name))) {
        const QString key = entry->property(HelpTipKeyProperty).toString();
        if (!key.isEmpty())
            helpTips_.showKeyTip(key.toStdU16String());
    }
    auto found = commands_.find(name);
    if (found != commands_.end())
        found->second();
}

void MainWindow::loadShowTree()
{
    tree_->rebuild(pageTreeNodes(ctx_));
    // As wide as the longest caption needs, within the bar's limits; the
    // grids take the rest.
    const int treeWidth =
        std::clamp(tree_->captionsWidth(), MinimumTreeWidth, std::max(MinimumTreeWidth, width() / 2));
    treeSplitter_->setSizes({treeWidth, std::max(treeWidth, width() - treeWidth)});
}

void MainWindow::showListGrid(int listType)
{
    ctx_.editState.editListType = static_cast<std::int16_t>(listType);
    QTableView* grid = grids_->grid(listType);
    gridStack_->setCurrentWidget(grid);

    const bool rowMoves = showsRowMoves(listType);
    for (QAction* button : toolBar_->actions()) {
        if (button->property(RowMoveProperty).toBool())
            button->setVisible(rowMoves);
    }
    // The current row selected from the current cell to its last column, as
    // the row commands expect.
    QModelIndex current = grid->currentIndex();
    if (rowMoves && current.isValid()) {
        QModelIndex rowEnd = current.siblingAtColumn(grid->model()->columnCount() - 1);
        grid->selectionModel()->select(QItemSelection(current, rowEnd), QItemSelectionModel::ClearAndSelect);
    }
}

int MainWindow::visibleRowCount() const { return grids_->visibleRowCount(ctx_.editState.editListType); }

RecordEditors& MainWindow::recordEditors() { return listEdit_->recordEditors(); }

void MainWindow::formReLoad()
{
    useQtTranslation(ctx_.settings.language.langIndex);
    setFormLang(*this, ctx_);
    grids_->setUpGrids();
    loadShowTree();
    grids_->showListByData();
    showQuickHelpPane();
}

void MainWindow::showQuickHelpPane()
{
    const bool on = ctx_.run.helpTipsOn;
    QAction* entry = findChild<QAction*>(QStringLiteral("MnuViewQuickHelp"));
    entry->setVisible(on);
    entry->setChecked(on);
    quickHelp_->setVisible(on);
    helpTips_.showMainTip(ProductName);
}

void MainWindow::showGridTip(int listType) { helpTips_.showControlTip(helpTagPath(*grids_->grid(listType))); }

// The window's own tip again, then that of the page selected in the tree.
void MainWindow::showActivationTips()
{
    if (!ctx_.run.helpTipsOn)
        return;
    helpTips_.showMainTip(ProductName);
    const QTreeWidgetItem* selected = tree_->currentItem();
    if (!selected)
        return;
    const PageAction action = pageActionOfKey(PageTreeView::keyOf(*selected).toStdString());
    switch (action.kind) {
    case PageAction::ShowContactPage:
        ctx_.editState.editContactList = static_cast<std::int16_t>(action.contactPage);
        showGridTip(action.listType);
        break;
    case PageAction::ShowList:
        showGridTip(action.listType);
        break;
    case PageAction::RunCommand:
        if (action.command == "Frm_APRS")
            helpTips_.showFormTip(u"Frm_APRS");
        break;
    case PageAction::Nothing:
        break;
    }
}

void MainWindow::nodeClicked(const QString& key)
{
    if (ui_.raiseProgress())
        return;
    const PageAction action = pageActionOfKey(key.toStdString());
    switch (action.kind) {
    case PageAction::ShowContactPage:
        ctx_.editState.editContactList = static_cast<std::int16_t>(action.contactPage);
        showListGrid(action.listType);
        grids_->showGridRowNo(action.listType);
        grids_->reShowGridData(action.listType);
        showGridTip(action.listType);
        break;
    case PageAction::ShowList:
        showListGrid(action.listType);
        grids_->reShowGridData(action.listType);
        showGridTip(action.listType);
        break;
    case PageAction::RunCommand:
        runCommand(action.command);
        break;
    case PageAction::Nothing:
        break;
    }
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        if (screen())
            ctx_.run.screenIs800x600 = screen()->size() == QSize(800, 600);
        if (fitFrame_)
            fitFrameToScreen(true);
        if (!ui_.raiseProgress())
            showActivationTips();
    }
    return QMainWindow::event(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The frame is known once the window system has the window.
    if (fitFrame_)
        QTimer::singleShot(0, this, [this] { fitFrameToScreen(false); });
}

void MainWindow::fitFrameToScreen(bool last)
{
    if (!fitFrame_ || !screen())
        return;
    const QMargins frame = windowFrame(*this);
    setGeometry(screen()->availableGeometry().marginsRemoved(frame));
    // A window system that has not framed the window yet gets another try
    // when the window first becomes active.
    fitFrame_ = !last && frame.isNull();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The tree takes at most half the window's width, the quick-help pane at
    // most its lower half.
    tree_->setMaximumWidth(std::max(MinimumTreeWidth, width() / 2));
    quickHelp_->setMaximumHeight(std::max(MinimumQuickHelpHeight, height() / 2));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing waits for a local operation to end.
    if (ui_.raiseProgress() || !mayClose()) {
        event->ignore();
        return;
    }
    unload();
    event->accept();
}

// Changed data: Yes saves and closes only when the save succeeded; No closes
// without saving; Cancel keeps the window and the data.
bool MainWindow::mayClose()
{
    const SaveOffer offer = offerToSave(ui_, saveQuestion(ctx_), dataFile_.isDataModified, dataFile_.save);
    return offer != SaveOffer::Cancelled && offer != SaveOffer::SaveFailed;
}

void MainWindow::unload()
{
    // The dialogs are children of this window and go with it.
    if (!isMinimized())
        savePlacement();
    writeSettingFlags(ctx_);
}

void MainWindow::restorePlacement()
{
    const QRect screenArea = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // A first run covers the screen's available area, frame included.
    QRect placed = screenArea;
    fitFrame_ = true;
    const std::filesystem::path file = placementFile(ctx_);
    if (isPlacementFileReadable(file)) {
        QSettings settings(qtPath(file), QSettings::IniFormat);
        settings.beginGroup(PlacementGroup);
        fitFrame_ = settings.childKeys().isEmpty();
        placed = QRect(placementValue(settings, QStringLiteral("MainLeft"), screenArea.left()),
                       placementValue(settings, QStringLiteral("MainTop"), screenArea.top()),
                       placementValue(settings, QStringLiteral("MainWidth"), screenArea.width()),
                       placementValue(settings, QStringLiteral("MainHeight"), screenArea.height()));
    }
    move(placed.topLeft());
    resize(placed.size());
}

void MainWindow::savePlacement()
{
    const std::filesystem::path file = placementFile(ctx_);
    if (!isPlacementFileReadable(file)) {
        reportUnwritten(ctx_, file, false);
        return;
    }
    QSettings settings(qtPath(file), QSettings::IniFormat);
    settings.beginGroup(PlacementGroup);
    settings.setValue(QStringLiteral("MainLeft"), twipsText(x()));
    settings.setValue(QStringLiteral("MainTop"), twipsText(y()));
    settings.setValue(QStringLiteral("MainWidth"), twipsText(width()));
    settings.setValue(QStringLiteral("MainHeight"), twipsText(height()));
    settings.sync();
    reportUnwritten(ctx_, file, settings.status() == QSettings::NoError);
}

} // namespace qm
