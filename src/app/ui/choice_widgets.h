#pragma once
// The editors' choice lists and member lists on Qt widgets. A combo box
// shows the texts; a two-column combo keeps each row's number as the item's
// data. A member list is a tree widget with three columns (number, name,
// sort text) whose items keep their record number as data of column 0.
// The selection rules themselves are codeplug/choice_lists.h.

#include "codeplug/choice_lists.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QTreeWidget;

namespace qm {

// Replaces the rows (single- or two-column); nothing is selected.
void fillCombo(QComboBox& combo, const std::vector<std::u16string>& items);
void fillCombo(QComboBox& combo, const std::vector<ComboPair>& rows);
// Appends rows to those there (the one-touch key editor lists several
// kinds in one combo).
void appendToCombo(QComboBox& combo, const std::vector<std::u16string>& items);

std::vector<std::u16string> comboItems(const QComboBox& combo);
std::vector<ComboPair> comboPairs(const QComboBox& combo);

ComboPair getComboPair(const QComboBox& combo);
void selectComboPair(QComboBox& combo, const ComboPair& current, const ComboPair& excluded);
std::int16_t getComboID(const QComboBox& combo, std::int16_t defaultValue);
void selectComboNameID(QComboBox& combo, std::u16string_view name, std::int32_t number);
void selectComboID(QComboBox& combo, std::int32_t number);
void copyComboList(const QComboBox& source, QComboBox& target);
// The text of the selected row, or row 0's for no selection; empty for an empty combo.
std::u16string getComboItem(const QComboBox& combo);
void setComboText(QComboBox& combo, std::u16string_view name, std::u16string_view defaultText);
// The rows of a member list, selected by the current pair.
void fillComboFromList(QComboBox& combo, const ListViewRows& view, const ComboPair& current,
                       const ComboPair& excluded);

// Shows rows, their selection and the current row in a member list, and
// reads them back after the user chose rows.
void showListView(QTreeWidget& tree, const ListViewRows& view);
ListViewRows readListView(const QTreeWidget& tree);

} // namespace qm
