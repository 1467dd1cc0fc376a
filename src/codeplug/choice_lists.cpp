/*
 * Answers the editors' list questions over plain vectors, with no widget involved. The combo
 * selectors search rows with firstRow and fall back to row 0, to -1 or to the caller's default.
 * The list-view functions edit a ListViewRows in place and keep its current index on the same row
 * through sorts, deletions and transfers. Moving a row up or down rewrites one column with padded
 * numbers, swaps two of them and lets sortListView reorder. listViewMoveItems depends on
 * listViewTagSel marking rows first, and on movedCopy clearing the flags of the rows it hands to
 * the target.
 */
#include "codeplug/choice_lists.h"

#include "codeplug/digit_text.h"
#include "platform/number_text.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace qm {
namespace {

// True only when both fields differ, so a row that shares just the name or just the number with
// the excluded pair does not count as another choice.
bool differsInBoth(const ComboPair& row, const ComboPair& other)
{
    return row.name != other.name && row.number != other.number;
}

template <class Pred>
int firstRow(const std::vector<ComboPair>& rows, Pred pred)
{
    auto it = std::find_if(rows.begin(), rows.end(), pred);
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

bool isRow(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

std::u16string& columnText(ListRow& row, int column)
{
    switch (column) {
    case 0: return row.text;
    case 1: return row.name;
    case 2: return row.sortText;
    default: return row.placeText;
    }
}

// Renumbers the column 0001, 0002, ... and swaps the numbers of the rows at
// indexes a and b, then sorts by the column.
void swapByColumn(ListViewRows& view, int column, int a, int b)
{
    // Example with three rows and a move up of position 3: the column becomes 0001, 0002, 0003,
    // the swap gives 0001, 0003, 0002, and the sort puts the former third row second. The column's
    // previous text is overwritten on every row.
    for (int i = 0; i < view.count(); ++i)
        columnText(view.rows[i], column) = formatDigits(i + 1, 4);
    std::swap(columnText(view.rows[a], column), columnText(view.rows[b], column));
    sortListView(view, column);
}

ListRow movedCopy(const ListRow& row)
{
    ListRow copy = row;
    copy.selected = false;
    copy.marked = false;
    return copy;
}

} // namespace

ComboPair getComboPair(const std::vector<ComboPair>& rows, int selected)
{
    return isRow(selected, rows.size()) ? rows[selected] : ComboPair{};
}

int selectComboPair(const std::vector<ComboPair>& rows, int selected, const ComboPair& current,
                    const ComboPair& excluded)
{
    if (rows.empty())
        return -1;
    // Both fields must be set; a pair with only a name or only a number counts as no exclusion in
    // this first step.
    const bool excludedSet = !excluded.name.empty() && excluded.number != -1;
    if (excludedSet && current == excluded) {
        int other = firstRow(rows, [&](const ComboPair& row) { return differsInBoth(row, excluded); });
        if (other >= 0)
            return other;
    }
    int same = firstRow(rows, [&](const ComboPair& row) { return row == current; });
    if (same >= 0)
        return same;
    if (rows.size() == 1)
        return 0;
    // With an unset excluded pair (empty name, -1), this picks the first row with a non-empty name
    // and a number other than -1. Example: rows {"A",1} and {"B",2} with current {"C",3} have no
    // equal row, so row 0 is chosen.
    int other = firstRow(rows, [&](const ComboPair& row) { return differsInBoth(row, excluded); });
    return other >= 0 ? other : selected;
}

std::int16_t getComboID(const std::vector<ComboPair>& rows, int selected, std::int16_t defaultValue)
{
    if (!isRow(selected, rows.size()))
        return defaultValue;
    // Example: a row number of 40000 exceeds 32767, so the default comes back instead of a wrapped
    // value.
    std::int32_t n = rows[selected].number;
    if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
        return defaultValue;
    return static_cast<std::int16_t>(n);
}

int selectComboNameID(const std::vector<ComboPair>& rows, std::u16string_view name, std::int32_t number)
{
    if (rows.empty())
        return -1;
    int found = firstRow(rows, [&](const ComboPair& row) { return row.name == name && row.number == number; });
    return found >= 0 ? found : 0;
}

int selectComboID(const std::vector<ComboPair>& rows, std::int32_t number)
{
    if (rows.empty())
        return -1;
    int found = firstRow(rows, [&](const ComboPair& row) { return row.number == number; });
    return found >= 0 ? found : 0;
}

std::u16string getComboItem(const std::vector<std::u16string>& items, int index)
{
    if (items.empty())
        return {};
    return isRow(index, items.size()) ? items[index] : items[0];
}

std::u16string getComboItemDef(int index, const std::vector<std::u16string>& items, int defaultIndex)
{
    if (isRow(index, items.size()))
        return items[index];
    return isRow(defaultIndex, items.size()) ? items[defaultIndex] : std::u16string{};
}

std::u16string findComboText(const std::vector<std::u16string>& items, std::u16string_view name,
                             std::u16string_view defaultText, std::u16string_view excludedText)
{
    if (items.empty())
        return {};
    std::vector<std::u16string>::const_iterator found;
    // When name is the excluded text, the first row holding any other text is taken; if every row
    // equals it, the search fails and the default or row 0 follows.
    if (!excludedText.empty() && name == excludedText)
        found = std::find_if(items.begin(), items.end(), [&](const std::u16string& s) { return s != name; });
    else
        found = std::find(items.begin(), items.end(), name);
    if (found != items.end())
        return *found;
    return defaultText.empty() ? items[0] : std::u16string(defaultText);
}

int setComboText(const std::vector<std::u16string>& items, std::u16string_view name, std::u16string_view defaultText)
{
    std::u16string s = findComboText(items, name, defaultText, {});
    if (s.empty())
        return -1;
    // This second search is needed because the text found may be the default, which need not be a
    // row; in that case the result is -1.
    auto found = std::find(items.begin(), items.end(), s);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

std::int16_t findComboIndex(const std::vector<std::u16string>& items, std::u16string_view text,
                            std::int16_t defaultValue)
{
    if (items.empty() || text.empty())
        return defaultValue;
    auto found = std::find(items.begin(), items.end(), text);
    // A non-empty text that no row holds gives 0, not the default; the default covers only empty
    // input.
    return found == items.end() ? 0 : static_cast<std::int16_t>(found - items.begin());
}

ListRow ListRow::of(std::int32_t number, std::u16string name)
{
    ListRow row;
    row.number = number;
    row.text = numToText(number);
    row.name = std::move(name);
    row.sortText = formatDigits(number, 4);
    return row;
}

std::u16string ListRow::key(char16_t column) const { return numToText(number) + column; }

void sortListView(ListViewRows& view, int column)
{
    // Sorting indexes rather than rows lets the loop below find where the current row went, and
    // stable_sort keeps rows with equal text in their shown order.
    std::vector<int> order(view.rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // The comparison is by text, not by value: texts "9" and "10" sort "10" first, while
        // padded sort texts 0009 and 0010 keep numeric order.
        return columnText(view.rows[a], column) < columnText(view.rows[b], column);
    });
    std::vector<ListRow> sorted;
    sorted.reserve(order.size());
    int current = -1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(view.rows[order[i]]));
        if (order[i] == view.current)
            current = static_cast<int>(i);
    }
    view.rows = std::move(sorted);
    view.current = current;
}

void listViewMoveUp(ListViewRows& view, int column, int position)
{
    // Positions are 1-based, so moving position p up swaps indexes p - 2 and p - 1; position 2
    // swaps indexes 0 and 1.
    if (position >= 2 && position <= view.count())
        swapByColumn(view, column, position - 2, position - 1);
}

void listViewMoveDown(ListViewRows& view, int column, int position)
{
    if (position >= 1 && position < view.count())
        swapByColumn(view, column, position - 1, position);
}

void listViewDelSel(ListViewRows& view)
{
    const int gone = view.current;
    if (!isRow(gone, view.rows.size()))
        return;
    int next = -1;
    if (gone + 1 < view.count())
        next = gone + 1;
    else if (view.count() >= 2)
        next = 0;
    if (next >= 0)
        view.rows[next].selected = true;
    view.rows.erase(view.rows.begin() + gone);
    // The erase shifts every later row down by one. Example with three rows: current 1 gives next
    // 2, which becomes index 1; current 2 gives next 0, which stays 0. A single row leaves an
    // empty view with current -1.
    view.current = next > gone ? next - 1 : next;
}

int listViewTagSel(ListViewRows& view, int targetCount, int capacity)
{
    // When the target already holds capacity rows or more, room is zero or negative and nothing is
    // marked.
    int room = capacity - targetCount;
    int last = 0;
    for (int i = 0; i < view.count() && room > 0; ++i) {
        if (view.rows[i].selected) {
            view.rows[i].marked = true;
            last = i + 1;
            --room;
        }
    }
    return last;
}

void listViewMoveItems(ListViewRows& source, ListViewRows& target, int mode, int capacity)
{
    if (mode == 0) {
        if (!isRow(source.current, source.rows.size()))
            return;
        target.rows.push_back(movedCopy(source.rows[source.current]));
        listViewDelSel(source);
        return;
    }
    if (listViewTagSel(source, target.count(), capacity) < 1)
        return;
    // A marked current row is about to leave, so the first unmarked row at or after it, wrapping
    // to the start, becomes current and selected. Example: with four rows, current 1 and rows 1
    // and 2 marked, index 3 is chosen.
    if (isRow(source.current, source.rows.size()) && source.rows[source.current].marked) {
        auto unmarked = [&](int i) { return !source.rows[i].marked; };
        int next = -1;
        for (int i = source.current; i < source.count() && next < 0; ++i)
            next = unmarked(i) ? i : -1;
        for (int i = 0; i < source.current && next < 0; ++i)
            next = unmarked(i) ? i : -1;
        if (next >= 0) {
            source.current = next;
            source.rows[next].selected = true;
        }
    }
    // One pass: the marked rows go to the target, the others close up.
    std::vector<ListRow> kept;
    kept.reserve(source.rows.size());
    int current = -1;
    for (int i = 0; i < source.count(); ++i) {
        if (source.rows[i].marked) {
            target.rows.push_back(movedCopy(source.rows[i]));
            continue;
        }
        // Remapping through kept.size() keeps current on the same row once the gap closes; in the
        // example above, index 3 becomes 1. When every row moved, current ends as -1.
        if (i == source.current)
            current = static_cast<int>(kept.size());
        kept.push_back(std::move(source.rows[i]));
    }
    source.rows = std::move(kept);
    source.current = current;
}

bool isNotInListView(const ListViewRows& view, std::u16string_view name, std::u16string_view itemText)
{
    return std::none_of(view.rows.begin(), view.rows.end(),
                        [&](const ListRow& row) { return row.name == name && row.text == itemText; });
}

ComboFromList fillComboFromList(const ListViewRows& view, const ComboPair& current, const ComboPair& excluded)
{
    ComboFromList combo;
    for (const ListRow& row : view.rows)
        combo.rows.push_back({row.name, parseInt32(row.text).value_or(-1)});
    combo.selected = selectComboPair(combo.rows, -1, current, excluded);
    return combo;
}

} // namespace qm
