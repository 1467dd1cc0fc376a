/*
 * Creates and drives one QTableView per list type, each over its own ListGridModel, with every
 * view parented to the given widget and hidden at first. Event filters installed per grid turn
 * keys, right clicks and wheel notches into the signals rowActivated, rowCommand and
 * editMenuRequested, which carry the list type and a 1-based row; a double-click also emits
 * rowActivated. setUpGrids sizes columns and rows and refills every model. The other methods
 * repaint, select and scroll rows by 1-based numbers, and those that take a list type ignore an
 * invalid one.
 */
#include "app/ui/list_grids.h"

#include "app/ui/list_grid_model.h"
#include "app/window_caption.h"
#include "codeplug/grid_layout.h"
#include "codeplug/list_type.h"
#include "common/ui/control_tag.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace qm {
namespace {

constexpr int ChannelToneColumn = 6;  // the cell a used channel row's repaint leaves current

bool isValidListType(int listType) { return listType >= 0 && listType < ListTypeCount; }

// The five contact column switches of the option record, city to remarks.
std::span<const std::uint8_t, 5> contactColumnSwitches(const ProgramContext& ctx)
{
    // The assert keeps the five switches contiguous from ExtCity on, so the span covers exactly
    // ExtCity to ExtRemarks in extendedOptions.
    static_assert(ExtRemarks == ExtCity + 4);
    return std::span<const std::uint8_t, 5>(ctx.settings.extendedOptions.data() + ExtCity, 5);
}

// Paints the title of the designation column on a grid's corner button.
class CornerTitle final : public QObject {
public:
    CornerTitle(const ListGridModel& model, QObject* parent) : QObject(parent), model_(model) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only paint events are taken. The filter draws one whole header section with the model's
        // corner title and returns true, so the button's own painting does not run.
        if (event->type() != QEvent::Paint)
            return false;
        auto* button = static_cast<QWidget*>(watched);
        QPainter painter(button);
        QStyleOptionHeader option;
        option.initFrom(button);
        option.rect = button->rect();
        option.text = model_.cornerTitle();
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::OnlyOneSection;
        button->style()->drawControl(QStyle::CE_Header, &option, &painter, button);
        return true;
    }

private:
    const ListGridModel& model_;
};

int firstShownColumn(const QTableView& view)
{
    for (int column = 0; column < view.model()->columnCount(); ++column)
        if (!view.isColumnHidden(column))
            return column;
    return 0;
}

// The keys of a grid: Enter opens the current row; the row command keys
// and Ctrl+A are the grid's own, before any shortcut of the window.
class GridKeys final : public QObject {
public:
    GridKeys(ListGrids& grids, int listType) : QObject(&grids), grids_(grids), listType_(listType) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A ShortcutOverride is accepted for the grid's own keys, so a window shortcut on the same
        // key does not take it. The real KeyPress then arrives and is handled below.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const std::optional<GridKeyCommand> command = commandOf(*key);
        const bool selectAll = isCtrl(*key) && key->key() == Qt::Key_A;
        if (event->type() == QEvent::ShortcutOverride) {
            if (!command && !selectAll)
                return false;
            event->accept();
            return true;
        }
        // Return and Enter open the current row whatever the modifiers. They are swallowed even
        // when no row is current.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const int row = grids_.currentRow(listType_);
            if (row >= 1)
                emit grids_.rowActivated(listType_, row);
            return true;
        }
        // Ctrl+A is swallowed in every grid but selects rows only in the channel grid.
        if (selectAll) {
            if (listType_ == LtChannels)
                grids_.selectAllChannels();
            return true;
        }
        if (!command)
            return false;
        emit grids_.rowCommand(listType_, *command);
        return true;
    }

private:
    // Exactly Ctrl held (the keypad counts as no key).
    static bool isCtrl(const QKeyEvent& key)
    {
        // For example, Ctrl+C from the main keyboard or the keypad counts, but Ctrl+Shift+C does
        // not.
        return (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    }

    static std::optional<GridKeyCommand> commandOf(const QKeyEvent& key)
    {
        struct CtrlKey {
            int key;
            GridKeyCommand command;
        };
        static constexpr CtrlKey CtrlKeys[] = {
            {Qt::Key_C, GridKeyCommand::Copy},   {Qt::Key_V, GridKeyCommand::Paste}, {Qt::Key_X, GridKeyCommand::Cut},
            {Qt::Key_I, GridKeyCommand::Insert}, {Qt::Key_U, GridKeyCommand::Up},    {Qt::Key_D, GridKeyCommand::Down},
        };
        // Without exactly Ctrl held, only Delete is a command, whatever the other modifiers;
        // Shift+Delete also gives Delete.
        if (!isCtrl(key))
            return key.key() == Qt::Key_Delete ? std::optional(GridKeyCommand::Delete) : std::nullopt;
        for (const CtrlKey& k : CtrlKeys)
            if (k.key == key.key())
                return k.command;
        return std::nullopt;
    }

    ListGrids& grids_;
    int listType_;
};

// The pointer over a grid's rows: the right button asks for the list-edit
// menu, a single wheel notch moves the current row.
class GridPointer final : public QObject {
public:
    GridPointer(ListGrids& grids, int listType) : QObject(&grids), grids_(grids), listType_(listType) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        QTableView& view = *grids_.grid(listType_);
        if (event->type() == QEvent::MouseButtonPress) {
            auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() != Qt::RightButton)
                return false;
            // A right click below the last row is swallowed without a menu. On a row, the clicked
            // cell becomes current (column 0 when the click is past the last column) before the
            // menu is asked for with the 1-based row.
            const QPoint at = press->position().toPoint();
            const int row = view.rowAt(at.y());
            if (row < 0)
                return true;
            view.setFocus(Qt::MouseFocusReason);
            view.setCurrentIndex(view.model()->index(row, std::max(view.columnAt(at.x()), 0)));
            emit grids_.editMenuRequested(listType_, row + 1, view.viewport()->mapToGlobal(at));
            return true;
        }
        if (event->type() == QEvent::Wheel) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            // Only one plain vertical notch on a focused grid becomes an Up or Down key press, so
            // the current row moves as the arrow keys would move it. Smooth, larger, sideways or
            // modified wheel turns return false and scroll as usual.
            const int delta = wheel->angleDelta().y();
            if (!view.hasFocus() || wheel->modifiers() != Qt::NoModifier || wheel->angleDelta().x() != 0 ||
                std::abs(delta) != QWheelEvent::DefaultDeltasPerStep)
                return false;
            QKeyEvent arrow(QEvent::KeyPress, delta > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(&view, &arrow);
            return true;
        }
        return false;
    }

private:
    ListGrids& grids_;
    int listType_;
};

// The width a column needs to show its whole title: titles wrap between
// words, never inside one, into as many lines as the title row holds.
int titleWidth(const QTableView& view, int section, int designWidth)
{
    const QString title = view.model()->headerData(section, Qt::Horizontal).toString();
    const QHeaderView& header = *view.horizontalHeader();
    const QFontMetrics metrics(header.font());
    const int margin = view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    // Padding is the header margin on both sides plus 2 pixels. Room is the fixed title-row height
    // less the margins, so wrapped lines must fit in that height.
    const int padding = 2 * margin + 2;
    const int room = header.height() - 2 * margin;
    auto fits = [&](int width) {
        const QRect text = metrics.boundingRect(QRect(0, 0, width - padding, 4 * room), Qt::TextWordWrap, title);
        return text.width() <= width - padding && text.height() <= room;
    };
    // From the designed width to the whole title on one line, the least
    // that fits.
    int low = designWidth;
    int high = std::max(low, metrics.horizontalAdvance(title) + padding);
    // The designed width wins whenever the title already fits in it.
    if (fits(low))
        return low;
    // Bisection keeps low as a width that does not fit and high as the upper end. For example,
    // with a designed width of 60, a single-line width of 95, and 80 the least width that fits,
    // the search ends at 80.
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fits(middle) ? high : low) = middle;
    }
    return high;
}

void applyColumnWidth(QTableView& view, int listType, int column, const ProgramContext& ctx)
{
    const int width = columnWidth(listType, column, contactColumnSwitches(ctx));
    // A width of 0 hides the column and leaves its pixel width as it was. A non-zero width is in
    // twips and is converted before the title check.
    view.setColumnHidden(column - 1, width == 0);
    // The designed widths assume the original font and texts: widen a
    // column whose title would not fit.
    if (width > 0)
        view.setColumnWidth(column - 1, titleWidth(view, column - 1, twipsToPixels(width)));
}

QTableView* makeGrid(QWidget* parent, ListGridModel* model)
{
    auto* view = new QTableView(parent);
    view->setModel(model);
    // Cells cannot be edited, selection takes whole rows and may span several rows, and the last
    // column stretches to fill the view.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setWordWrap(false);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    view->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    // titleWidth reads this fixed header height to judge how many wrapped title lines fit.
    view->horizontalHeader()->setFixedHeight(twipsToPixels(TitleRowHeight));
    QHeaderView* rows = view->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultAlignment(Qt::AlignCenter);
    rows->setFixedWidth(twipsToPixels(DesignationWidth));
    view->hide();
    return view;
}

} // namespace

ListGrids::ListGrids(ProgramContext& ctx, QWidget* parent)
    : QObject(parent), ctx_(ctx), texts_(std::make_unique<ProgramLangTexts>(ctx))
{
    // models_ and views_ are both indexed by list type.
    for (int t = 0; t < ListTypeCount; ++t) {
        models_[t] = new ListGridModel(ctx_, *texts_, t, this);
        QTableView* view = makeGrid(parent, models_[t]);
        view->setProperty(ControlTagProperty, QStringLiteral("Grid%1").arg(t));  // its help tip's name
        views_[t] = view;
        // The first button child found is taken as the table's corner button, and CornerTitle
        // replaces its painting.
        if (auto* corner = view->findChild<QAbstractButton*>())
            corner->installEventFilter(new CornerTitle(*models_[t], this));
        view->installEventFilter(new GridKeys(*this, t));
        // Mouse and wheel events arrive at the viewport, so GridPointer sits there, while key
        // events reach the view itself.
        view->viewport()->installEventFilter(new GridPointer(*this, t));
        // The double-clicked index is 0-based, and the signal carries it as a 1-based row.
        connect(view, &QTableView::doubleClicked, this,
                [this, t](const QModelIndex& index) { emit rowActivated(t, index.row() + 1); });
    }
}

ListGrids::~ListGrids() = default;

void ListGrids::showCaption()
{
    caption_ = QString::fromStdU16String(mainWindowCaption(ctx_, *texts_));
    emit captionChanged(caption_);
}

QTableView* ListGrids::grid(int listType) const { return isValidListType(listType) ? views_[listType] : nullptr; }

void ListGrids::setUpGrids()
{
    texts_->forget();
    for (int t = 0; t < ListTypeCount; ++t) {
        const GridLayout& layout = gridLayout(t);
        QTableView* view = views_[t];
        // Columns 1 to columns - 2 get widths. Column 0 is the vertical header and the last column
        // is the stretched empty one.
        for (int column = 1; column <= layout.columns - 2; ++column)
            applyColumnWidth(*view, t, column, ctx_);
        // Rows as high as the grid's font needs, which the window may have set.
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
        models_[t]->refillAll();
        models_[t]->refillDesignations();
    }
}

void ListGrids::showListByData()
{
    showCaption();
    for (ListGridModel* model : models_)
        model->refillAll();
}

void ListGrids::reShowGridData(int listType)
{
    if (isValidListType(listType))
        models_[listType]->refillAll();
}

void ListGrids::reShowGridRow(int listType, int row) { reShowGridRows(listType, row, row); }

void ListGrids::reShowGridRows(int listType, int firstRow, int lastRow)
{
    if (!isValidListType(listType))
        return;
    firstRow = std::max(firstRow, 1);
    lastRow = std::min(lastRow, gridLayout(listType).dataRows);
    if (firstRow > lastRow)
        return;
    models_[listType]->refillRows(firstRow, lastRow);
    if (listType != LtChannels)
        return;
    // Of the rows repainted one after the other, the last used channel row
    // would be left current.
    for (int row = lastRow; row >= firstRow; --row) {
        if (ctx_.working->Channels[static_cast<std::size_t>(row - 1)].Valid <= 0)
            continue;
        QTableView* view = views_[listType];
        const bool autoScroll = view->hasAutoScroll();
        view->setAutoScroll(false);
        view->setCurrentIndex(models_[listType]->index(row - 1, ChannelToneColumn - 1));
        view->setAutoScroll(autoScroll);
        return;
    }
}

void ListGrids::showGridRowNo(int listType)
{
    if (isValidListType(listType))
        models_[listType]->refillDesignations();
}

void ListGrids::applyContactColumnWidths()
{
    for (int column : OptionalContactColumns)
        applyColumnWidth(*views_[LtContacts], LtContacts, column, ctx_);
}

int ListGrids::currentRow(int listType) const
{
    if (!isValidListType(listType))
        return 0;
    QModelIndex current = views_[listType]->currentIndex();
    // Returns 0 when no cell is current, which the callers here treat as no row.
    return current.isValid() ? current.row() + 1 : 0;
}

int ListGrids::selectionEndRow(int listType) const
{
    const int current = currentRow(listType);
    if (current < 1)
        return current;
    // Finds the selection range holding the current row and returns that range's other end. For
    // example, with range 4 to 9, a current row of 4 gives 9, and a current row of 9 or 6 gives 4.
    // When no range holds the current row, the current row is returned.
    for (const QItemSelectionRange& range : views_[listType]->selectionModel()->selection()) {
        const int top = range.top() + 1;
        const int bottom = range.bottom() + 1;
        if (current >= top && current <= bottom)
            return current == top ? bottom : top;
    }
    return current;
}

int ListGrids::visibleRowCount(int listType) const
{
    if (!isValidListType(listType))
        return 0;
    const QTableView& view = *views_[listType];
    const int viewHeight = view.viewport()->height();
    int count = 0;
    // Counting starts at the row shown at the viewport's top, even if it is partly scrolled off.
    // It stops at the first row that does not end inside the viewport, so a partly shown bottom
    // row is not counted.
    for (int row = std::max(view.rowAt(0), 0); row < view.model()->rowCount(); ++row) {
        if (view.rowViewportPosition(row) + view.rowHeight(row) > viewHeight)
            break;
        ++count;
    }
    return count;
}

bool ListGrids::isRowVisible(int listType, int row) const
{
    if (!isValidListType(listType) || row < 1)
        return false;
    const QTableView& view = *views_[listType];
    const int top = view.rowViewportPosition(row - 1);
    // A row counts only when it lies wholly inside the viewport, top and bottom.
    return top >= 0 && top + view.rowHeight(row - 1) <= view.viewport()->height();
}

void ListGrids::selectRow(int listType, int row)
{
    if (!isValidListType(listType) || row < 1 || row > gridLayout(listType).dataRows)
        return;
    QTableView& view = *views_[listType];
    const QModelIndex current = view.currentIndex();
    // The current column is kept when it is shown, so the horizontal position stays; otherwise the
    // first shown column is used. ClearAndSelect with Rows replaces the selection by that whole
    // row.
    const int column = current.isValid() && !view.isColumnHidden(current.column()) ? current.column()
                                                                                   : firstShownColumn(view);
    view.selectionModel()->setCurrentIndex(models_[listType]->index(row - 1, column),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListGrids::setTopRow(int listType, int row)
{
    if (isValidListType(listType) && row >= 1)
        views_[listType]->scrollTo(models_[listType]->index(row - 1, 0), QAbstractItemView::PositionAtTop);
}

void ListGrids::selectAllChannels()
{
    QTableView& view = *views_[LtChannels];
    // Does nothing when the current row is ChannelRows or higher. With no current row (0), it
    // selects all channel rows.
    if (currentRow(LtChannels) >= ChannelRows)
        return;
    ListGridModel& model = *models_[LtChannels];
    const QModelIndex first = model.index(0, 0);
    // NoUpdate moves the current cell to the first cell without touching the selection. The
    // selection is then replaced by the block of every channel row and every column.
    view.selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    view.selectionModel()->select(QItemSelection(first, model.index(ChannelRows - 1, model.columnCount() - 1)),
                                  QItemSelectionModel::ClearAndSelect);
}

QString ListGrids::caption() const { return caption_; }

} // namespace qm
