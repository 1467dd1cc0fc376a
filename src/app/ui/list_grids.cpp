#include "app/ui/list_grids.h"

#include "app/ui/list_grid_model.h"
#include "app/window_caption.h"
#include "codeplug/grid_layout.h"
#include "codeplug/list_type.h"
#include "common/ui/control_tag.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace qm {
namespace {

constexpr int ChannelToneColumn = 6;  // the cell a used channel row's repaint leaves current

bool isValidListType(int listType) { return listType >= 0 && listType < ListTypeCount; }

// The five contact column switches of the option record, city to remarks.
std::span<const std::uint8_t, 5> contactColumnSwitches(const ProgramContext& ctx)
{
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

// Enter on a grid opens its current data row.
class EnterOpensRow final : public QObject {
public:
    EnterOpensRow(ListGrids& grids, int listType) : QObject(&grids), grids_(grids), listType_(listType) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        int row = grids_.currentRow(listType_);
        if (row >= 1)
            emit grids_.rowActivated(listType_, row);
        return true;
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
    if (fits(low))
        return low;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fits(middle) ? high : low) = middle;
    }
    return high;
}

void applyColumnWidth(QTableView& view, int listType, int column, const ProgramContext& ctx)
{
    const int width = columnWidth(listType, column, contactColumnSwitches(ctx));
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
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setWordWrap(false);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    view->horizontalHeader()->setTextElideMode(Qt::ElideNone);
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
    for (int t = 0; t < ListTypeCount; ++t) {
        models_[t] = new ListGridModel(ctx_, *texts_, t, this);
        QTableView* view = makeGrid(parent, models_[t]);
        view->setProperty(ControlTagProperty, QStringLiteral("Grid%1").arg(t));  // its help tip's name
        views_[t] = view;
        if (auto* corner = view->findChild<QAbstractButton*>())
            corner->installEventFilter(new CornerTitle(*models_[t], this));
        view->installEventFilter(new EnterOpensRow(*this, t));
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

void ListGrids::reShowGridRow(int listType, int row)
{
    if (!isValidListType(listType) || row < 1 || row > gridLayout(listType).dataRows)
        return;
    models_[listType]->refillRow(row);
    if (listType == LtChannels && ctx_.working->Channels[row - 1].Valid > 0) {
        QTableView* view = views_[listType];
        const bool autoScroll = view->hasAutoScroll();
        view->setAutoScroll(false);
        view->setCurrentIndex(models_[listType]->index(row - 1, ChannelToneColumn - 1));
        view->setAutoScroll(autoScroll);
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
    return current.isValid() ? current.row() + 1 : 0;
}

QString ListGrids::caption() const { return caption_; }

} // namespace qm
