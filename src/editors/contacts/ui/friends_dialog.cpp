/*
 * Lays out the search frame (three boxes, Find, the result text and Add) beside the friend list
 * and its Del button, all over one FriendsModel. FriendRows holds a reference to the model's list.
 * Every action that can change the list runs inside FriendRows::change, so the view is reset
 * around it. After each action refresh copies the model's result text and Add state onto the
 * widgets. OK commits the model and accepts; Cancel never commits.
 */
#include "editors/contacts/ui/friends_dialog.h"

#include "codeplug/fixed_text.h"
#include "common/lang_texts.h"
#include "common/ui/qt_text.h"
#include "platform/number_text.h"
#include "program/ui/dialog_helpers.h"

#include <QAbstractTableModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>

namespace qm {
namespace {

// The list's columns: the record number, name, radio ID and call sign.
constexpr LangKey ColumnTitles[] = {langKey(10500), langKey(10503), langKey(10501), langKey(10506)};

} // namespace

// A read-only table over the friend list, one row per entry in order; the column titles are read
// once, at construction.
class FriendRows final : public QAbstractTableModel {
public:
    FriendRows(const FriendList& list, const LangTexts& texts, QObject* parent)
        : QAbstractTableModel(parent), list_(list)
    {
        for (LangKey key : ColumnTitles)
            titles_ << qtext(texts.text(key));
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : list_.count(); }
    // Four columns, one per entry of ColumnTitles.
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // The view's row indexes entries() directly.
        const FriendRec& f = list_.entries()[static_cast<std::size_t>(index.row())];
        switch (index.column()) {
        // listIndex is shown one-based: an entry with listIndex 0 shows "1".
        case 0: return qtext(decimalText(f.listIndex + 1));
        case 1: return qtext(f.name);
        case 2: return qtext(decimalText(f.code));
        default: return qtext(f.callSign);
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // titles_.value gives an empty string for a section past the four titles.
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? titles_.value(section) : QVariant{};
    }
    // Runs a change of the list, the views told before and after it.
    template <class Change>
    void change(Change&& change)
    {
        // A full reset rather than row inserts or removals: the view drops its rows and selection
        // and reads everything again afterwards.
        beginResetModel();
        change();
        endResetModel();
    }

private:
    const FriendList& list_;
    QStringList titles_;
};

namespace {

// Unlike newControl, this takes a fixed caption rather than a language key.
QPushButton* fixedButton(const QString& name, std::u16string_view caption)
{
    auto* button = new QPushButton(qtext(caption));
    button->setObjectName(name);
    return button;
}

} // namespace

FriendsDialog::FriendsDialog(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui, HelpTipRequests& tips,
                             QWidget* parent)
    : QDialog(parent), model_(ctx, texts, ui)
{
    setObjectName(QStringLiteral("Frm_Friend"));
    setLangTag(*this, langKey(30900));

    auto* frame = newControl<QGroupBox>(QStringLiteral("Frame1"), langKey(30910));
    auto* searchGrid = new QGridLayout(frame);
    auto* note = newControl<QLabel>(QStringLiteral("Label2"), langKey(30911));
    note->setWordWrap(true);
    searchGrid->addWidget(note, 0, 0, 1, 2);
    // Box k feeds the FriendSearch field at position k in search(): ID text, name, call sign.
    for (int k = 0; k < 3; ++k) {
        auto* label = new QLabel(qtext(FriendSearchLabels[k]));
        label->setObjectName(QStringLiteral("Label1_%1").arg(k));
        boxes_[static_cast<std::size_t>(k)] = newControl<QLineEdit>(QStringLiteral("Text1_%1").arg(k));
        searchGrid->addWidget(label, k + 1, 0);
        searchGrid->addWidget(boxes_[static_cast<std::size_t>(k)], k + 1, 1);
    }
    auto* find = newControl<QPushButton>(QStringLiteral("CommandSearch"), langKey(30920));
    searchGrid->addWidget(find, 4, 1, Qt::AlignRight);
    result_ = newControl<QPlainTextEdit>(QStringLiteral("TextResult"));
    result_->setReadOnly(true);
    // Leaves room for five lines of search result.
    result_->setMinimumHeight(result_->fontMetrics().lineSpacing() * 5);
    searchGrid->addWidget(result_, 5, 0, 1, 2);
    add_ = fixedButton(QStringLiteral("CommandAdd"), FriendAddCaption);
    searchGrid->addWidget(add_, 6, 1, Qt::AlignRight);
    searchGrid->setColumnStretch(1, 1);
    // The empty stretching row below Add keeps the search controls at the top of the frame.
    searchGrid->setRowStretch(7, 1);

    view_ = newControl<QTreeView>(QStringLiteral("ListView1"));
    view_->setRootIsDecorated(false);
    view_->setUniformRowHeights(true);
    view_->setAllColumnsShowFocus(true);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows_ = new FriendRows(model_.list(), texts, this);
    view_->setModel(rows_);
    const int em = view_->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    view_->setMinimumSize(em * 30, view_->fontMetrics().height() * 16);
    // Room for six-digit numbers, names of 16 characters and eight-digit IDs.
    const int widths[] = {4, 10, 7};
    for (int column = 0; column < 3; ++column)
        view_->header()->resizeSection(column, em * widths[column]);
    auto* remove = fixedButton(QStringLiteral("CommandDel"), FriendDeleteCaption);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(view_, 1);
    listColumn->addWidget(remove, 0, Qt::AlignRight);
    auto* sides = new QHBoxLayout;
    sides->addWidget(frame, 1);
    sides->addLayout(listColumn, 1);
    auto* buttons = new QHBoxLayout;
    QPushButton& ok = addOkCancelButtons(*this, *buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides, 1);
    layout->addLayout(buttons);
    loadDialogTexts(*this, ctx, tips);

    connect(find, &QPushButton::clicked, this, &FriendsDialog::search);
    connect(add_, &QPushButton::clicked, this, &FriendsDialog::add);
    connect(remove, &QPushButton::clicked, this, &FriendsDialog::remove);
    connect(&ok, &QPushButton::clicked, this, [this] {
        model_.commit();
        accept();
    });
    // The list is opened inside change, so the view, already attached, reads the filled list.
    rows_->change([this] { model_.open(); });
    refresh();
}

// The view is deleted here, before model_ is destroyed. QDialog would otherwise delete its
// children only after the members are gone.
FriendsDialog::~FriendsDialog() { delete view_; }

void FriendsDialog::search()
{
    FriendSearch texts;
    std::u16string* fields[] = {&texts.idText, &texts.name, &texts.callSign};
    for (std::size_t k = 0; k < boxes_.size(); ++k)
        *fields[k] = rtrimNullStr(boxes_[k]->text().toStdU16String());
    // A search does not change the list, so there is no reset; only the result and Add state are
    // refreshed.
    model_.search(texts);
    refresh();
}

void FriendsDialog::add()
{
    rows_->change([this] { model_.add(); });
    refresh();
}

void FriendsDialog::remove()
{
    // Only the first selected row counts; with nothing selected the model is given -1.
    const QModelIndexList selected = view_->selectionModel()->selectedRows();
    int next = -1;
    // next is set inside the reset. The reset clears the selection, so the row the model returns
    // is made current again afterwards; a negative value means none.
    rows_->change([&] { next = model_.remove(selected.isEmpty() ? -1 : selected.first().row()); });
    refresh();
    if (next >= 0)
        view_->setCurrentIndex(rows_->index(next, 0));
}

void FriendsDialog::refresh()
{
    // CRLF becomes LF for the plain-text box. The text is replaced only when it differs, so an
    // unchanged result keeps its scroll position.
    const QString result = qtext(model_.result()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (result_->toPlainText() != result)
        result_->setPlainText(result);
    add_->setEnabled(model_.addEnabled());
}

} // namespace qm
