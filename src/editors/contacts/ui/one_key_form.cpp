/*
 * Shows a OneKeyModel, built from ctx.working, as three tabbed grids, one per page. Each grid's
 * OneKeyCells reads its cells from the model. One OneKeyCellEditors delegate, shared by all grids,
 * opens the model's editor for a cell and commits through the model. Columns are measured when
 * built and again on show. OK commits any open editor, stores the model into ctx.working and
 * accepts. A tab change re-tags the help and shows the control tip. The destructor removes the
 * grids before the model goes.
 */
#include "editors/contacts/ui/one_key_form.h"

#include "codeplug/grid_layout.h"
#include "common/help_tip_requests.h"
#include "common/lang_texts.h"
#include "common/ui/help_tip_watch.h"
#include "common/ui/qt_text.h"
#include "editors/signalling/ui/form_parts.h"
#include "program/program_context.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace qm {
namespace {

// The twips sizes are turned into pixels with twipsToPixels.
constexpr int HeaderHeightTwips = 500;
constexpr int LabelColumnTwips = 600;
constexpr int KeyLabelColumnTwips = 900;
constexpr int TextColumnTwips = 5000;
constexpr int ValueColumnTwips = 1200;
// Space added beside each cell's text width when fitting a column.
constexpr int CellMarginPixels = 12;
constexpr int ButtonHeightTwips = 400;
constexpr int RowsShown = 12;
constexpr LangKey FormCaption = langKey(30300);
constexpr LangKey TabCaptions[OneKeyPageCount] = {langKey(30301), langKey(30302), langKey(30303)};
constexpr std::u16string_view TabTags[OneKeyPageCount] = {u"AnalogQuickCall", u"StateInformation", u"HotKey"};

// The designed width of a column, at least.
int designedTwips(int page, int column)
{
    // Column 0 holds the row labels and is wider on the hot-key page. The state text page's column
    // 1 and the hot-key page's last column hold text; every other column has the value width.
    if (column == 0)
        return page == HotKeyPage ? KeyLabelColumnTwips : LabelColumnTwips;
    const bool textColumn = (page == StateTextPage && column == 1) || (page == HotKeyPage && column == HotKeyColumns - 1);
    return textColumn ? TextColumnTwips : ValueColumnTwips;
}

// Each column as designed, or as wide as its title and every cell's text
// in the grid's font; the grid shows every column and a dozen rows.
void fitColumns(QTableView& grid, int page)
{
    const QAbstractItemModel& cells = *grid.model();
    const QFontMetrics metrics = grid.fontMetrics();
    // The width starts with both frame edges and the scroll bar, so the minimum size leaves room
    // for them.
    int width = 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < cells.columnCount(); ++column) {
        // The header's hint covers the title; each cell's text width plus CellMarginPixels may
        // widen the column further.
        int fitted = grid.horizontalHeader()->sectionSizeHint(column);
        for (int row = 0; row < cells.rowCount(); ++row)
            fitted = std::max(fitted, metrics.horizontalAdvance(cells.index(row, column).data().toString()) +
                                          CellMarginPixels);
        // Never narrower than designed. A value column whose widest text needs fewer pixels than
        // 1200 twips keeps the 1200-twip width.
        grid.setColumnWidth(column, std::max(twipsToPixels(designedTwips(page, column)), fitted));
        width += grid.columnWidth(column);
    }
    // At most RowsShown rows set the height; a page with fewer rows asks only for those.
    const int rows = std::min(RowsShown, cells.rowCount());
    grid.setMinimumSize(width, 2 * grid.frameWidth() + grid.horizontalHeader()->sizeHint().height() +
                                   rows * grid.verticalHeader()->defaultSectionSize());
}

} // namespace

// One page of the model as a table: column 0 the row labels, then the
// cells; a disabled cell greyed and closed to editing.
class OneKeyCells final : public QAbstractTableModel {
public:
    OneKeyCells(OneKeyModel& model, int page, QObject* parent) : QAbstractTableModel(parent), model_(model), page_(page)
    {
    }

    int page() const { return page_; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : OneKeyModel::rowCount(page_);
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : OneKeyModel::columnCount(page_);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // View row 0 is model row 1. The same +1 appears in flags, createEditor and rowPainted.
        const int row = index.row() + 1;
        const int column = index.column();
        // The label column is always greyed, and so is any cell the model disables.
        const bool greyed = column == 0 || !model_.cellEnabled(page_, row, column);
        switch (role) {
        case Qt::DisplayRole:
            return qtext(column == 0 ? model_.rowLabel(page_, row) : model_.cellText(page_, row, column));
        case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        // Greyed cells get the button colour behind them. Labels use button text, disabled cells
        // disabled text, and enabled cells the view's defaults.
        case Qt::BackgroundRole: return greyed ? QVariant(QApplication::palette().button()) : QVariant();
        case Qt::ForegroundRole:
            return column == 0 ? QVariant(QApplication::palette().buttonText())
                   : greyed    ? QVariant(QApplication::palette().brush(QPalette::Disabled, QPalette::Text))
                               : QVariant();
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Vertical headers and other roles go to the base class.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        return qtext(model_.header(page_, section));
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Labels are enabled but cannot be selected or edited.
        if (index.column() == 0)
            return Qt::ItemIsEnabled;
        // A disabled cell gets no flags at all, so it can be neither selected nor edited.
        if (!model_.cellEnabled(page_, index.row() + 1, index.column()))
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }

    // The row was painted again.
    void rowPainted(int row) { emit dataChanged(index(row - 1, 0), index(row - 1, columnCount() - 1)); }

private:
    OneKeyModel& model_;
    int page_;
};

// The editors over the cells, as the model opens them; the commit is the
// model's.
class OneKeyCellEditors final : public QStyledItemDelegate {
public:
    OneKeyCellEditors(OneKeyModel& model, ContactPicker picker, QObject* parent)
        : QStyledItemDelegate(parent), model_(model), picker_(std::move(picker))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // The delegate serves all three grids, so the page comes from the cells model of the
        // index.
        const int page = static_cast<const OneKeyCells*>(index.model())->page();
        // The model opens its editor for this cell, and that editor's kind chooses the widget.
        const OneKeyEditor& editor = model_.open(page, index.row() + 1, index.column());
        switch (editor.kind) {
        case OneKeyEditorKind::List: {
            auto* list = new QComboBox(parent);
            // Column 5 of the hot-key page gets a different name from every other list.
            list->setObjectName(page == HotKeyPage && index.column() == 5 ? QStringLiteral("ComboBox2")
                                                                           : QStringLiteral("ComboBox1"));
            for (const std::u16string& item : editor.items)
                list->addItem(qtext(item));
            // The list starts at the model's chosen item, and each change goes straight to
            // chooseItem.
            list->setCurrentIndex(editor.chosen);
            connect(list, &QComboBox::currentIndexChanged, list, [this](int row) { model_.chooseItem(row); });
            return list;
        }
        case OneKeyEditorKind::Text: {
            auto* box = new QLineEdit(qtext(editor.text), parent);
            box->setObjectName(QStringLiteral("TextBox1"));
            box->setMaxLength(editor.maxLength);
            // textEdited fires only for the user's edits, so setText below does not loop. When the
            // model changes the text it was given, the box shows the model's version instead.
            connect(box, &QLineEdit::textEdited, box, [this, box](const QString& text) {
                model_.editText(text.toStdU16String());
                const QString held = qtext(model_.editor().text);
                if (held != text)
                    box->setText(held);
            });
            return box;
        }
        case OneKeyEditorKind::ContactButton: {
            auto* button = new QPushButton(qtext(editor.text), parent);
            button->setObjectName(QStringLiteral("Command_Contact"));
            connect(button, &QPushButton::clicked, button, [this, button] {
                // The picker takes the focus for a while: the button stays open.
                picking_ = true;
                // picking_ makes eventFilter let focus-out and hide pass while the picker is up.
                // The label is then read back from the model.
                model_.pickContact(picker_);
                picking_ = false;
                button->setText(qtext(model_.editor().text));
            });
            return button;
        }
        case OneKeyEditorKind::None: break;
        }
        // The None kind gets no editor widget, so the cell does not open.
        return nullptr;
    }

    // Empty because every editor takes its value from the model's open editor when created.
    void setEditorData(QWidget*, const QModelIndex&) const override {}

    void setModelData(QWidget*, QAbstractItemModel* cells, const QModelIndex& index) const override
    {
        // With no open editor (page below zero) there is nothing to commit. The row repainted is
        // only the one the commit belongs to.
        const int row = model_.editorRow();
        if (model_.editorPage() < 0)
            return;
        model_.commit();
        if (row == index.row() + 1)
            static_cast<OneKeyCells*>(cells)->rowPainted(row);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        QRect cell = option.rect;
        if (qobject_cast<QPushButton*>(editor))
            cell.setHeight(std::max(cell.height(), twipsToPixels(ButtonHeightTwips)));
        editor->setGeometry(cell);
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        model_.close();  // an editor left without its commit stores nothing
        QStyledItemDelegate::destroyEditor(editor, index);
    }

protected:
    bool eventFilter(QObject* editor, QEvent* event) override
    {
        // While picking, focus-out and hide are left unhandled and skip the base delegate, so it
        // does not commit and close the button's editor.
        if (picking_ && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide))
            return false;
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    OneKeyModel& model_;
    ContactPicker picker_;
    mutable bool picking_ = false;
};

OneKeyForm::OneKeyForm(ProgramContext& ctx, const LangTexts& texts, HelpTipRequests& tips, ContactPicker picker,
                       QWidget* parent)
    : QDialog(parent), ctx_(ctx), model_(*ctx.working, texts, ctx.ansiCodePage)
{
    setObjectName(QStringLiteral("Frm_OneKey"));
    setWindowTitle(qtext(texts.text(FormCaption)));
    // One delegate, parented to the form, serves every grid.
    editors_ = new OneKeyCellEditors(model_, std::move(picker), this);

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    for (int page = 0; page < OneKeyPageCount; ++page)
        tabs_->addTab(newGrid(page), qtext(texts.text(TabCaptions[page])));
    layout->addWidget(tabs_);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    QPushButton& ok = addOkCancel(*this, *buttons, ctx);

    // The tab widget's help tag follows the current page through TabTags.
    auto tagTab = [this](int page) { setHelpTag(*tabs_, TabTags[page]); };
    tagTab(0);
    watchControlTips(*this, tips);
    tips.showFormTip(u"FrmHotKey");
    // tips is captured by reference and must outlive the form.
    connect(tabs_, &QTabWidget::currentChanged, this, [this, &tips, tagTab](int page) {
        tagTab(page);
        tips.showControlTip(helpTagPath(*tabs_));
    });
    connect(&ok, &QPushButton::clicked, this, [this] {
        model_.commit();  // an editor the focus has not left yet
        // The model is written into the working data only on OK.
        model_.store(*ctx_.working);
        accept();
    });
}

void OneKeyForm::showEvent(QShowEvent* event)
{
    // Measured again in the font the form was given after it was built.
    for (int page = 0; page < OneKeyPageCount; ++page)
        fitColumns(grid(page), page);
    QDialog::showEvent(event);
}

OneKeyForm::~OneKeyForm()
{
    // The grids and their editors go first, while the model they show lives.
    delete tabs_;
}

QTableView* OneKeyForm::newGrid(int page)
{
    auto* grid = new QTableView;
    grid->setObjectName(QStringLiteral("MSHFlexGrid1_%1").arg(page));
    // The cells model is parented to the form, not the grid. cells_ and grids_ are indexed by
    // page.
    auto* cells = new OneKeyCells(model_, page, this);
    cells_[static_cast<std::size_t>(page)] = cells;
    grid->setModel(cells);
    grid->setItemDelegate(editors_);
    // A cell opens on a double-click or the edit key only.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setMinimumHeight(twipsToPixels(HeaderHeightTwips));
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The last column stretches to fill any spare width.
    grid->horizontalHeader()->setStretchLastSection(true);
    // A first fit in the font the grid has now; showEvent fits again.
    fitColumns(*grid, page);
    grids_[static_cast<std::size_t>(page)] = grid;
    return grid;
}

} // namespace qm
