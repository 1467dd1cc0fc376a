/*
 * Builds the two tree views of a member editor over a MemberListModel's available and member rows,
 * with their titles, In and Out, and order buttons. Each control is bound into the RecordWindow
 * under base plus a fixed offset. Selection changes in a view go to the model through
 * reportSelection. After any bound button, Previous, Next or the window showing, refresh resets
 * both table models and copies the model's selections back into the views. The refreshing_ flag
 * keeps that copy from being reported back as a user selection.
 */
#include "editors/channels/ui/member_list_views.h"

#include "editors/channels/member_list_model.h"
#include "common/lang_texts.h"
#include "common/ui/control_tag.h"
#include "program/ui/record_window.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace qm {

// The rows of one list as a two-column table: number and name.
class ListRowsModel final : public QAbstractTableModel {
public:
    // The model keeps a reference to rows and copies none of them, so the lists must outlive it
    // and reload must run after they change.
    ListRowsModel(const ListViewRows& rows, QStringList headers, QObject* parent)
        : QAbstractTableModel(parent), rows_(rows), headers_(std::move(headers))
    {
    }

    // A flat table: only the invisible root has rows, so no item ever has children.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_.count(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
    // Only display text is served: column 0 shows the row's text, such as its number, and column 1
    // its name.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const ListRow& row = rows_.rows[static_cast<std::size_t>(index.row())];
        const std::u16string& text = index.column() == 0 ? row.text : row.name;
        return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // value returns an empty string for a section with no header instead of failing.
        return headers_.value(section);
    }
    // An empty reset is enough, because the rows live in the list model and views only need to
    // query them again.
    void reload()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const ListViewRows& rows_;
    QStringList headers_;
};

namespace {

// Creates an unparented button and registers it with the window under its control number; the
// caller places it in a layout.
QPushButton* bindButton(RecordWindow& window, int control, const QString& name)
{
    auto* button = new QPushButton;
    button->setObjectName(name);
    window.bind(control, *button);
    return button;
}

QLabel* bindLabel(RecordWindow& window, int control)
{
    auto* label = new QLabel;
    window.bind(control, *label);
    return label;
}

} // namespace

// Parented to the window, so this object is destroyed with it.
MemberListViews::MemberListViews(MemberListModel& lists, RecordWindow& window, const LangTexts& texts, int base,
                                 const QString& availableTag, const QString& membersTag,
                                 std::pair<LangKey, LangKey> headerKeys)
    : QObject(&window), lists_(lists)
{
    QStringList headers;
    for (LangKey key : {headerKeys.first, headerKeys.second}) {
        const std::u16string title = texts.text(key);
        headers << QString::fromUtf16(title.data(), static_cast<qsizetype>(title.size()));
    }
    // Index 0 is always the available list and index 1 the members, in every array below and in
    // views_ and models_.
    const ListViewRows* rows[2] = {&lists.available(), &lists.members()};
    const QString tags[2] = {availableTag, membersTag};
    const int titles[2] = {base + AvailableTitle, base + MembersTitle};
    const int orderLabels[2] = {base + AvailableOrderLabel, base + MembersOrderLabel};
    // The order buttons under each list: 4 and 5 under the available list,
    // 0 to 3 under the members.
    const std::vector<int> orders[2] = {{4, 5}, {0, 1, 2, 3}};
    QWidget* boxes[2] = {};
    std::vector<QPushButton*> buttons;
    for (int k = 0; k < 2; ++k) {
        auto* view = new QTreeView;
        view->setObjectName(QStringLiteral("ListView1_%1").arg(k));
        view->setProperty(ControlTagProperty, tags[k]);
        view->setRootIsDecorated(false);
        view->setUniformRowHeights(true);
        view->setAllColumnsShowFocus(true);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        // The available list allows several rows at once for moving In, while the member list
        // holds one row at a time.
        view->setSelectionMode(k == 0 ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        models_[k] = new ListRowsModel(*rows[k], headers, this);
        view->setModel(models_[k]);
        view->header()->setStretchLastSection(true);
        // Column 0 is sized to five digits; the name column takes the rest through the stretch
        // above.
        view->header()->resizeSection(0, view->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
        view->setMinimumSize(view->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16,
                             view->fontMetrics().height() * 14);
        views_[k] = view;
        // Order button o gets control base + FirstOrderButton + o, so o = 4 under the available
        // list is base + FirstOrderButton + 4.
        window.bind(base + (k == 0 ? AvailableList : MemberList), *view);

        auto* box = new QWidget;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(bindLabel(window, titles[k]));
        // The available list's order buttons in a row under it, the members'
        // in a column beside them.
        QBoxLayout* order = k == 0 ? static_cast<QBoxLayout*>(new QHBoxLayout) : new QVBoxLayout;
        order->addWidget(bindLabel(window, orderLabels[k]));
        for (int o : orders[k]) {
            QPushButton* button =
                bindButton(window, base + FirstOrderButton + o, QStringLiteral("Command_Order_%1").arg(o));
            order->addWidget(button);
            buttons.push_back(button);
        }
        order->addStretch(1);
        if (k == 0) {
            layout->addWidget(view, 1);
            layout->addLayout(order);
        } else {
            auto* beside = new QHBoxLayout;
            beside->addWidget(view, 1);
            beside->addLayout(order);
            layout->addLayout(beside, 1);
        }
        boxes[k] = box;
    }
    availableBox_ = boxes[0];
    membersBox_ = boxes[1];

    moveButtons_ = new QWidget;
    auto* moves = new QVBoxLayout(moveButtons_);
    moves->setContentsMargins(0, 0, 0, 0);
    moves->addStretch(1);
    // In and Out form a centred column between the two lists, padded by stretches above and below.
    for (const auto& [control, name] : {std::pair{InButton, "CommandIn"}, std::pair{OutButton, "CommandOut"}}) {
        QPushButton* button = bindButton(window, base + control, QString::fromLatin1(name));
        moves->addWidget(button);
        buttons.push_back(button);
    }
    moves->addStretch(1);

    // After the window has passed the press to the model; Previous and Next
    // may have loaded another record.
    buttons.push_back(&window.button(RecordWindow::Button::Prev));
    buttons.push_back(&window.button(RecordWindow::Button::Next));
    // Every button that can change the model's rows redraws both lists once it is clicked.
    for (QPushButton* button : buttons)
        connect(button, &QPushButton::clicked, this, &MemberListViews::refresh);
    // The current row is reported too, because the available list's model takes the current row
    // apart from the selected rows.
    for (int k = 0; k < 2; ++k)
        connect(views_[k]->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, k] { reportSelection(k); });
    for (int k = 0; k < 2; ++k)
        connect(views_[k]->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, k] { reportSelection(k); });
    // Watches the window's own events so the lists are filled whenever it is shown.
    window.installEventFilter(this);
}

bool MemberListViews::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        refresh();
    // The event is never consumed; the window still handles its Show.
    return QObject::eventFilter(watched, event);
}

// The returned layout is new and unowned; adding it to a dialog's layout reparents the boxes and
// In and Out into that dialog.
QBoxLayout* MemberListViews::sideBySide() const
{
    auto* lists = new QHBoxLayout;
    lists->addWidget(availableBox_, 1);
    lists->addWidget(moveButtons_);
    lists->addWidget(membersBox_, 1);
    return lists;
}

void MemberListViews::reportSelection(int which)
{
    // Selections made by refresh itself are not sent back to the model.
    if (refreshing_)
        return;
    QItemSelectionModel& selection = *views_[which]->selectionModel();
    const QModelIndex current = selection.currentIndex();
    if (which == 1) {
        const QModelIndexList rows = selection.selectedRows();
        // The member list reports its first selected row, or -1 when nothing is selected.
        lists_.selectMember(rows.isEmpty() ? -1 : rows.first().row());
        return;
    }
    std::vector<int> rows;
    for (const QModelIndex& index : selection.selectedRows())
        rows.push_back(index.row());
    // The available list reports every selected row plus the current row, or -1 when there is no
    // current index.
    lists_.selectAvailable(rows, current.isValid() ? current.row() : -1);
}

void MemberListViews::refresh()
{
    // Set before the models are reset, since a reset and the select calls below both emit
    // selection signals.
    refreshing_ = true;
    const ListViewRows* rows[2] = {&lists_.available(), &lists_.members()};
    for (int k = 0; k < 2; ++k) {
        models_[k]->reload();
        QItemSelectionModel& selection = *views_[k]->selectionModel();
        QItemSelection selected;
        // Runs of selected rows as ranges, so a long selection is one pass.
        int first = -1;
        // r runs one past the last row so a run ending at the bottom is closed. With flags
        // F,T,T,F,T it selects rows 1 to 2 at r = 3 and row 4 at r = 5.
        for (int r = 0; r <= rows[k]->count(); ++r) {
            const bool on = r < rows[k]->count() && rows[k]->rows[static_cast<std::size_t>(r)].selected;
            if (on && first < 0)
                first = r;
            if (!on && first >= 0) {
                // Each range spans both columns, so whole rows appear selected.
                selected.select(models_[k]->index(first, 0), models_[k]->index(r - 1, 1));
                first = -1;
            }
        }
        if (rows[k]->current >= 0)
            selection.setCurrentIndex(models_[k]->index(rows[k]->current, 0), QItemSelectionModel::NoUpdate);
        // ClearAndSelect drops whatever the reset left behind, and an empty selection leaves no
        // row selected.
        selection.select(selected, QItemSelectionModel::ClearAndSelect);
        if (rows[k]->current >= 0)
            views_[k]->scrollTo(models_[k]->index(rows[k]->current, 0));
    }
    refreshing_ = false;
}

} // namespace qm
