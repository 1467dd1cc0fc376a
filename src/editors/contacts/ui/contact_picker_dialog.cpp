/*
 * Shows the picker model's entries in a table view through PickerCells, a thin table model that
 * asks ContactPickerModel for each cell's text when the view needs it. The constructor makes the
 * model's shown entry, if there is one, the current cell. It sizes the window to the columns, a
 * scroll bar and twelve rows. Each move of the current cell goes through PickerCells::moveCurrent,
 * which tells the model and repaints the old and new entries. A double-click, or Return or Enter
 * caught by the event filter, calls chooseCurrent; it closes the dialog only when the model
 * returns a choice, and pick hands that choice back.
 */
#include "editors/contacts/ui/contact_picker_dialog.h"

#include "codeplug/grid_layout.h"
#include "common/help_tip_requests.h"
#include "common/lang_texts.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace qm {

constexpr LangKey PickerCaption = langKey(99119);
// Each column's width in twips; twipsToPixels turns it into the grid's default section size and
// also into the window width.
constexpr int ColumnTwips = 2920;
// The window's height is this many rows of the grid's default row height, plus the frame.
constexpr int ShownRows = 12;

// The picker's cells as the grid reads them: no widget per cell.
class PickerCells final : public QAbstractTableModel {
public:
    explicit PickerCells(ContactPickerModel& model, QObject* parent) : QAbstractTableModel(parent), model_(model) {}

    // The grid is flat, so a valid parent has no rows, as Qt expects of table models.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : model_.rowCount(); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : ContactPickerModel::ColumnCount;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Every cell is centred, and only the display role carries text: the model's UTF-16 cell
        // text, converted with its explicit length.
        if (role == Qt::TextAlignmentRole)
            return static_cast<int>(Qt::AlignCenter);
        if (role != Qt::DisplayRole)
            return {};
        const std::u16string text = model_.cellText(index.row(), index.column());
        return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Cells can be selected but never edited; an invalid index gets no flags.
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // The current cell moved: the old one shows its bare name again, the
    // new one its entry in full.
    void moveCurrent(const QModelIndex& to)
    {
        // The old entry is read before setCurrent changes it. Both entries are then repainted, so
        // the view asks again for their text (bare name or full entry).
        const int before = model_.currentEntry();
        model_.setCurrent(to.row(), to.column());
        repaintEntry(before);
        repaintEntry(model_.currentEntry());
    }

private:
    void repaintEntry(int k)
    {
        // A negative entry number means no entry, so there is nothing to repaint.
        if (k < 0)
            return;
        // Entry k sits at row k / ColumnCount and column k % ColumnCount. For a ColumnCount of 6,
        // entry 14 is row 2, column 2.
        const QModelIndex cell = index(k / ContactPickerModel::ColumnCount, k % ContactPickerModel::ColumnCount);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
    }

    ContactPickerModel& model_;
};

ContactPickerDialog::ContactPickerDialog(const DataSet& data, const LangTexts& texts, HelpTipRequests& tips,
                                         const ContactPickRequest& request, QWidget* parent)
    : QDialog(parent), model_(data, texts, request), cells_(new PickerCells(model_, this)), grid_(new QTableView)
{
    setObjectName(QStringLiteral("Frm_Contact_Sel"));
    const std::u16string caption = texts.text(PickerCaption);
    setWindowTitle(QString::fromUtf16(caption.data(), static_cast<qsizetype>(caption.size())));

    grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
    grid_->setModel(cells_);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setDefaultSectionSize(twipsToPixels(ColumnTwips));
    grid_->installEventFilter(this);
    // A double-click has already made the clicked cell current, so chooseCurrent reads that cell.
    connect(grid_, &QTableView::doubleClicked, this, [this] { chooseCurrent(); });
    // Keeps the model's current entry in step with the grid's current cell, whether mouse, keys or
    // code moved it.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& to) { cells_->moveCurrent(to); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);

    // This connection is already made, so making the shown entry current here also reaches
    // moveCurrent. The model and the grid therefore agree from the start.
    if (const std::optional<int> shown = model_.shownEntry()) {
        const QModelIndex cell =
            cells_->index(*shown / ContactPickerModel::ColumnCount, *shown % ContactPickerModel::ColumnCount);
        grid_->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
        grid_->scrollTo(cell);
    }

    // The width covers every column, both frame edges and the vertical scroll bar. The height
    // covers ShownRows rows and the frame; the headers are hidden and take no room.
    const int frame = 2 * grid_->frameWidth();
    resize(ContactPickerModel::ColumnCount * twipsToPixels(ColumnTwips) + frame +
               grid_->verticalScrollBar()->sizeHint().width(),
           ShownRows * grid_->verticalHeader()->defaultSectionSize() + frame);
    tips.showFormTip(u"FrmContactSel");
}

std::optional<ContactChoice> ContactPickerDialog::pick()
{
    // exec returns after accept or reject; only chooseCurrent sets choice_, so Escape or the close
    // box leaves it empty.
    exec();
    return choice_;
}

bool ContactPickerDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Return and Enter on the grid are consumed here, so the view never acts on them itself; every
    // other event passes on.
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseCurrent();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ContactPickerDialog::chooseCurrent()
{
    const QModelIndex current = grid_->currentIndex();
    // With no current cell the index's row and column are -1, and the model decides whether the
    // cell holds an entry. With no choice the dialog stays open.
    std::optional<ContactChoice> chosen = model_.choose(current.row(), current.column());
    if (!chosen)
        return;
    choice_ = std::move(chosen);
    accept();
}

} // namespace qm
