/*
 * Qt side of the combo and list view helpers. Each function turns a QComboBox or QTreeWidget into
 * plain vectors of texts, ComboPair rows or ListViewRows, passes them to the widget-free overload
 * of the same name, and applies the index it returns. The fill functions clear the widget first
 * and leave no current item, so the caller selects one afterwards.
 */
#include "app/ui/choice_widgets.h"

#include <QComboBox>
#include <QTreeWidget>

namespace qm {
namespace {

void addItems(QComboBox& combo, const std::vector<std::u16string>& items)
{
    for (const std::u16string& item : items)
        combo.addItem(QString::fromStdU16String(item));
}

} // namespace

void fillCombo(QComboBox& combo, const std::vector<std::u16string>& items)
{
    combo.clear();
    addItems(combo, items);
    // An index of -1 leaves no item current, so the box shows nothing until a select call.
    combo.setCurrentIndex(-1);
}

void fillCombo(QComboBox& combo, const std::vector<ComboPair>& rows)
{
    combo.clear();
    for (const ComboPair& row : rows)
        combo.addItem(QString::fromStdU16String(row.name), row.number);
    combo.setCurrentIndex(-1);
}

void appendToCombo(QComboBox& combo, const std::vector<std::u16string>& items) { addItems(combo, items); }

std::vector<std::u16string> comboItems(const QComboBox& combo)
{
    std::vector<std::u16string> items;
    for (int i = 0; i < combo.count(); ++i)
        items.push_back(combo.itemText(i).toStdU16String());
    return items;
}

std::vector<ComboPair> comboPairs(const QComboBox& combo)
{
    std::vector<ComboPair> rows;
    for (int i = 0; i < combo.count(); ++i) {
        QVariant number = combo.itemData(i);
        // Items added without data, as by the text fillCombo or appendToCombo, read back with
        // number -1.
        rows.push_back({combo.itemText(i).toStdU16String(), number.isValid() ? number.toInt() : -1});
    }
    return rows;
}

// The whole pair list is rebuilt on every call, so the cost grows with the item count.
ComboPair getComboPair(const QComboBox& combo) { return getComboPair(comboPairs(combo), combo.currentIndex()); }

void selectComboPair(QComboBox& combo, const ComboPair& current, const ComboPair& excluded)
{
    // The widget-free overload picks the index from the rows, the current index, the wanted pair
    // and the excluded pair.
    combo.setCurrentIndex(selectComboPair(comboPairs(combo), combo.currentIndex(), current, excluded));
}

std::int16_t getComboID(const QComboBox& combo, std::int16_t defaultValue)
{
    return getComboID(comboPairs(combo), combo.currentIndex(), defaultValue);
}

void selectComboNameID(QComboBox& combo, std::u16string_view name, std::int32_t number)
{
    combo.setCurrentIndex(selectComboNameID(comboPairs(combo), name, number));
}

void selectComboID(QComboBox& combo, std::int32_t number)
{
    combo.setCurrentIndex(selectComboID(comboPairs(combo), number));
}

void copyComboList(const QComboBox& source, QComboBox& target)
{
    target.clear();
    // Texts and item data are copied; the source's current index is not.
    for (int i = 0; i < source.count(); ++i)
        target.addItem(source.itemText(i), source.itemData(i));
}

std::u16string getComboItem(const QComboBox& combo) { return getComboItem(comboItems(combo), combo.currentIndex()); }

void setComboText(QComboBox& combo, std::u16string_view name, std::u16string_view defaultText)
{
    combo.setCurrentIndex(setComboText(comboItems(combo), name, defaultText));
}

void fillComboFromList(QComboBox& combo, const ListViewRows& view, const ComboPair& current,
                       const ComboPair& excluded)
{
    ComboFromList filled = fillComboFromList(view, current, excluded);
    fillCombo(combo, filled.rows);
    // The chosen index replaces the -1 that fillCombo left.
    combo.setCurrentIndex(filled.selected);
}

void showListView(QTreeWidget& tree, const ListViewRows& view)
{
    tree.clear();
    // Three columns: text, name and sort text, with the row number kept as user data on column 0.
    tree.setColumnCount(3);
    for (const ListRow& row : view.rows) {
        auto* item = new QTreeWidgetItem(&tree, {QString::fromStdU16String(row.text), QString::fromStdU16String(row.name),
                                                    QString::fromStdU16String(row.sortText)});
        item->setData(0, Qt::UserRole, row.number);
        item->setSelected(row.selected);
    }
    // A current value outside the rows, such as -1 or one past the last row, leaves no current
    // item; NoUpdate keeps the selection set from each row's selected flag.
    if (view.current >= 0 && view.current < tree.topLevelItemCount())
        tree.setCurrentItem(tree.topLevelItem(view.current), 0, QItemSelectionModel::NoUpdate);
}

ListViewRows readListView(const QTreeWidget& tree)
{
    ListViewRows view;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree.topLevelItem(i);
        ListRow row;
        row.number = item->data(0, Qt::UserRole).toInt();
        row.text = item->text(0).toStdU16String();
        row.name = item->text(1).toStdU16String();
        row.sortText = item->text(2).toStdU16String();
        row.selected = item->isSelected();
        view.rows.push_back(std::move(row));
    }
    // With no current item the result is -1, the same value showListView treats as none.
    view.current = tree.currentItem() ? tree.indexOfTopLevelItem(tree.currentItem()) : -1;
    return view;
}

} // namespace qm
