#pragma once
// The rules of the editors' choice lists (combo boxes) and member lists
// (pairs of list views: the records available and the list's members), kept
// apart from any widget: the fillers build these rows, the dialogs show them
// and ask these functions what to select and how rows move.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// An entry of a two-column choice list: the text shown and a number (a
// record number or ID chosen by the filler).
struct ComboPair {
    std::u16string name;
    std::int32_t number = -1;  // the empty pair: empty name, -1

    bool isEmpty() const { return name.empty() && number == -1; }
    bool operator==(const ComboPair&) const = default;
};

// Selections are row indexes; -1 selects nothing.

// The pair of the selected row; the empty pair when nothing is selected.
ComboPair getComboPair(const std::vector<ComboPair>& rows, int selected);
// The row to select for the current pair, not the excluded one:
// - no rows: -1;
// - an excluded pair is set and the current pair is it: the first row whose
//   name and number both differ from it, when there is one;
// - else the row equal to the current pair;
// - else the only row, or the first row other than the excluded pair in
//   name and number; when there is none, the selection stays `selected`.
int selectComboPair(const std::vector<ComboPair>& rows, int selected, const ComboPair& current,
                    const ComboPair& excluded);
// The number of the selected row as a 16-bit value; the default when nothing
// is selected or the number does not fit.
std::int16_t getComboID(const std::vector<ComboPair>& rows, int selected, std::int16_t defaultValue);
// The first row with that name and number; row 0 when none; -1 without rows.
int selectComboNameID(const std::vector<ComboPair>& rows, std::u16string_view name, std::int32_t number);
// The first row with that number; row 0 when none; -1 without rows.
int selectComboID(const std::vector<ComboPair>& rows, std::int32_t number);

// Single-column choice lists.
// The text at index; row 0's text for an index outside the list; empty
// for an empty list. The text getter of every editor.
std::u16string getComboItem(const std::vector<std::u16string>& items, int index);
// The text at index, or at the default index when index is no row (empty
// when neither is).
std::u16string getComboItemDef(int index, const std::vector<std::u16string>& items, int defaultIndex);
// The row text to show for name: with name equal to a non-empty excluded
// text the first other text; else name when a row holds it; else the
// default when not empty, else row 0's text. Empty for an empty list.
std::u16string findComboText(const std::vector<std::u16string>& items, std::u16string_view name,
                             std::u16string_view defaultText, std::u16string_view excludedText);
// The row to select for findComboText(name, default): -1 when that text is
// empty or no row holds it.
int setComboText(const std::vector<std::u16string>& items, std::u16string_view name, std::u16string_view defaultText);
// The index of the first row equal to text; 0 when none; the default for an
// empty list or an empty text.
std::int16_t findComboIndex(const std::vector<std::u16string>& items, std::u16string_view text,
                            std::int16_t defaultValue);

// A row of a member list view: record number n (index + 1) as its item
// text, the cleaned record name, and a sort text (n with four digits until
// the user reorders a member list). Its keys are n followed by "N", "C"
// and "S" for item, name and sort text.
struct ListRow {
    std::int32_t number = 0;
    std::u16string text;      // column 0
    std::u16string name;      // column 1
    std::u16string sortText;  // column 2, the sort column
    std::u16string placeText; // column 3: positions while a member moves up or down
    bool selected = false;
    bool marked = false;      // chosen for a transfer that has not moved it yet

    static ListRow of(std::int32_t number, std::u16string name);
    std::u16string key(char16_t column) const;  // 'N', 'C' or 'S'
};

// A list view: its rows in shown order and its current (focused, selected)
// row, -1 for none. Positions are 1-based, as the dialogs count them.
struct ListViewRows {
    std::vector<ListRow> rows;
    int current = -1;

    int count() const { return static_cast<int>(rows.size()); }
};

// One ascending sort by a column (0 item text, 1 name, 2 sort text, 3 place
// text); rows added later stay where they are put. The current row stays current.
void sortListView(ListViewRows& view, int column);
// Renumbers column c 0001, 0002, ... in the shown order, swaps the numbers
// of rows p - 1 and p (p + 1 for down) and sorts by c: row p moves one
// place. Positions that have no neighbour there change nothing.
void listViewMoveUp(ListViewRows& view, int column, int position);
void listViewMoveDown(ListViewRows& view, int column, int position);
// Removes the current row; the next row becomes current, or row 1 when the
// last of two or more rows goes.
void listViewDelSel(ListViewRows& view);
// Marks the first (capacity - targetCount) selected rows; returns the
// position of the last marked row, 0 when none.
int listViewTagSel(ListViewRows& view, int targetCount, int capacity);
// Mode 0: the current row of source moves to the end of target (no
// capacity check). Any other mode: the selected rows that fit the capacity
// move in their order, the others stay selected in source.
void listViewMoveItems(ListViewRows& source, ListViewRows& target, int mode, int capacity);
// False when a row has both this name and this item text.
bool isNotInListView(const ListViewRows& view, std::u16string_view name, std::u16string_view itemText);

// The two-column rows of a list view (name, item text as number) and the
// row to select for the current pair.
struct ComboFromList {
    std::vector<ComboPair> rows;
    int selected = -1;
};
ComboFromList fillComboFromList(const ListViewRows& view, const ComboPair& current, const ComboPair& excluded);

} // namespace qm
