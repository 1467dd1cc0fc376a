// The selection rules of the editors' choice lists and the row moves of
// their member lists.

#include "codeplug/choice_lists.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Items = std::vector<std::u16string>;
using Pairs = std::vector<ComboPair>;

ListViewRows listOf(std::initializer_list<int> numbers)
{
    ListViewRows view;
    for (int n : numbers)
        view.rows.push_back(ListRow::of(n, u"N" + std::u16string(1, static_cast<char16_t>(u'0' + n % 10))));
    return view;
}

std::vector<int> numbersOf(const ListViewRows& view)
{
    std::vector<int> n;
    for (const ListRow& r : view.rows)
        n.push_back(r.number);
    return n;
}

TEST(ComboPairs, SelectingAPair)
{
    const Pairs rows{{u"A", 1}, {u"B", 2}, {u"C", 3}};
    const ComboPair none;
    EXPECT_EQ(selectComboPair({}, 1, {u"A", 1}, none), -1);
    EXPECT_EQ(selectComboPair(rows, -1, {u"B", 2}, none), 1);
    // The current pair is the excluded one: the first row other than it.
    EXPECT_EQ(selectComboPair(rows, -1, {u"A", 1}, {u"A", 1}), 1);
    // No row equals the current pair: the first row other than the excluded one.
    EXPECT_EQ(selectComboPair(rows, -1, {u"X", 9}, {u"A", 1}), 1);
    EXPECT_EQ(selectComboPair(rows, -1, {u"B", 9}, none), 0);
    EXPECT_EQ(selectComboPair({{u"A", 1}}, -1, {u"X", 9}, {u"A", 1}), 0);  // the only row
    // Every row shares the excluded name: the selection stays.
    EXPECT_EQ(selectComboPair({{u"A", 1}, {u"A", 2}}, 1, {u"X", 9}, {u"A", 5}), 1);

    EXPECT_EQ(getComboPair(rows, 2), (ComboPair{u"C", 3}));
    EXPECT_TRUE(getComboPair(rows, -1).isEmpty());
    EXPECT_EQ(getComboID(rows, 1, -5), 2);
    EXPECT_EQ(getComboID(rows, -1, -5), -5);
    EXPECT_EQ(getComboID({{u"big", 70000}}, 0, -5), -5);

    EXPECT_EQ(selectComboNameID(rows, u"B", 2), 1);
    EXPECT_EQ(selectComboNameID(rows, u"B", 3), 0);  // no match selects row 0
    EXPECT_EQ(selectComboNameID({}, u"B", 2), -1);
    EXPECT_EQ(selectComboID(rows, 3), 2);
    EXPECT_EQ(selectComboID(rows, 4), 0);
}

TEST(ComboItems, SingleColumnLists)
{
    const Items items{u"Off", u"A", u"B"};
    EXPECT_EQ(getComboItem(items, 2), u"B");
    EXPECT_EQ(getComboItem(items, -1), u"Off");
    EXPECT_EQ(getComboItem(items, 3), u"Off");
    EXPECT_EQ(getComboItem({}, 0), u"");
    EXPECT_EQ(getComboItemDef(5, items, 1), u"A");
    EXPECT_EQ(getComboItemDef(5, items, 7), u"");

    EXPECT_EQ(findComboText(items, u"A", u"", u"A"), u"Off");  // the excluded name gives the first other
    EXPECT_EQ(findComboText(items, u"B", u"", u""), u"B");
    EXPECT_EQ(findComboText(items, u"X", u"A", u""), u"A");
    EXPECT_EQ(findComboText(items, u"X", u"", u""), u"Off");
    EXPECT_EQ(findComboText({}, u"X", u"A", u""), u"");

    EXPECT_EQ(setComboText(items, u"B", u""), 2);
    EXPECT_EQ(setComboText(items, u"X", u"Y"), -1);
    EXPECT_EQ(setComboText({}, u"X", u""), -1);

    EXPECT_EQ(findComboIndex(items, u"B", 9), 2);
    EXPECT_EQ(findComboIndex(items, u"X", 9), 0);
    EXPECT_EQ(findComboIndex(items, u"", 9), 9);
    EXPECT_EQ(findComboIndex({}, u"B", 9), 9);
}

TEST(MemberLists, DeletingTheCurrentRowMovesTheSelection)
{
    ListViewRows one = listOf({1});
    one.current = 0;
    listViewDelSel(one);
    EXPECT_EQ(one.count(), 0);
    EXPECT_EQ(one.current, -1);

    ListViewRows three = listOf({1, 2, 3});
    three.current = 2;
    listViewDelSel(three);
    EXPECT_EQ(numbersOf(three), (std::vector<int>{1, 2}));
    EXPECT_EQ(three.current, 0);
    EXPECT_TRUE(three.rows[0].selected);

    ListViewRows middle = listOf({1, 2, 3});
    middle.current = 1;
    listViewDelSel(middle);
    EXPECT_EQ(numbersOf(middle), (std::vector<int>{1, 3}));
    EXPECT_EQ(middle.current, 1);
}

TEST(MemberLists, MovingRowsUpAndDownKeepsTheUsersOrder)
{
    ListViewRows view = listOf({10, 20, 30, 40});
    view.current = 2;
    listViewMoveUp(view, 2, 3);
    EXPECT_EQ(numbersOf(view), (std::vector<int>{10, 30, 20, 40}));
    EXPECT_EQ(view.rows[1].sortText, u"0002");
    EXPECT_EQ(view.current, 1);  // the moved row stays current
    listViewMoveDown(view, 2, 3);
    EXPECT_EQ(numbersOf(view), (std::vector<int>{10, 30, 40, 20}));
    listViewMoveUp(view, 2, 1);    // no row above
    listViewMoveDown(view, 2, 4);  // no row below
    EXPECT_EQ(numbersOf(view), (std::vector<int>{10, 30, 40, 20}));
}

TEST(MemberLists, TransfersFitTheCapacity)
{
    ListViewRows source = listOf({1, 2, 3, 4, 5});
    for (int i : {1, 2, 4})
        source.rows[i].selected = true;
    source.current = 1;
    ListViewRows target;
    for (int n = 0; n < 248; ++n)
        target.rows.push_back(ListRow::of(1000 + n, u"M"));

    listViewMoveItems(source, target, 1, 250);
    EXPECT_EQ(numbersOf(source), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(target.count(), 250);
    EXPECT_EQ(target.rows[248].number, 2);
    EXPECT_EQ(target.rows[249].number, 3);
    EXPECT_FALSE(target.rows[249].selected);
    EXPECT_TRUE(source.rows[2].selected);  // row 5 did not fit and stays chosen
    EXPECT_EQ(source.rows[source.current].number, 4);  // the first row not moved from the current on

    listViewMoveItems(source, target, 1, 250);  // full: nothing moves
    EXPECT_EQ(source.count(), 3);

    // One row back, whatever the capacity.
    source.current = 0;
    listViewMoveItems(target, source, 0, 0);
    EXPECT_EQ(source.count(), 3);  // target had no current row
    target.current = 249;
    listViewMoveItems(target, source, 0, 0);
    EXPECT_EQ(source.rows.back().number, 3);
    EXPECT_EQ(target.count(), 249);
    EXPECT_EQ(target.current, 0);
}

TEST(MemberLists, LookingUpRowsAndFillingACombo)
{
    ListViewRows view = listOf({3, 7});
    EXPECT_FALSE(isNotInListView(view, u"N7", u"7"));
    EXPECT_TRUE(isNotInListView(view, u"N7", u"3"));

    ComboFromList combo = fillComboFromList(view, {u"N7", 7}, {});
    EXPECT_EQ(combo.rows, (Pairs{{u"N3", 3}, {u"N7", 7}}));
    EXPECT_EQ(combo.selected, 1);
    EXPECT_EQ(fillComboFromList({}, {u"N7", 7}, {}).selected, -1);

    sortListView(view, 1);
    view.rows[0].name = u"Z";
    sortListView(view, 1);
    EXPECT_EQ(numbersOf(view), (std::vector<int>{7, 3}));
}

} // namespace
} // namespace qm
