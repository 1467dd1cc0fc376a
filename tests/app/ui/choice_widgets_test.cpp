// Choice lists, member lists and the small dialog routines on Qt widgets.

#include "app/ui/choice_widgets.h"
#include "program/ui/dialog_helpers.h"

#include "program/program_context.h"
#include "support/qt_application.h"
#include "support/program_folder.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qm {
namespace {

// Fixture that only makes sure the shared QApplication exists before a test builds widgets, since
// Qt widgets cannot be created without one.
class ChoiceWidgets : public ::testing::Test {
protected:
    ChoiceWidgets() { test::qtApplication(); }
};

TEST_F(ChoiceWidgets, TwoColumnCombosKeepTheirNumbers)
{
    QComboBox combo;
    // Each pair keeps a number apart from its row: B sits on row 2 but carries 4. Filling leaves
    // no row current, so the pair read back is empty and getComboID gives -1.
    fillCombo(combo, std::vector<ComboPair>{{u"VFO", 0}, {u"A", 1}, {u"B", 4}});
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_TRUE(getComboPair(combo).isEmpty());
    EXPECT_EQ(getComboID(combo, -1), -1);

    selectComboPair(combo, {u"B", 4}, {});
    EXPECT_EQ(getComboPair(combo), (ComboPair{u"B", 4}));
    EXPECT_EQ(getComboID(combo, -1), 4);
    selectComboPair(combo, {u"B", 4}, {u"B", 4});  // excluded: the first other row
    EXPECT_EQ(combo.currentIndex(), 0);
    // A is in the list only with the number 1, so asking for A with 9 does not pick row 1, and row
    // 0 stays current.
    selectComboNameID(combo, u"A", 9);
    EXPECT_EQ(combo.currentIndex(), 0);
    // Selecting by number alone finds A, whose number 1 happens to equal its row.
    selectComboID(combo, 1);
    EXPECT_EQ(combo.currentIndex(), 1);

    QComboBox copy;
    // The copy must hold the same name-number pairs in the same order.
    copyComboList(combo, copy);
    EXPECT_EQ(comboPairs(copy), comboPairs(combo));
}

TEST_F(ChoiceWidgets, SingleColumnCombos)
{
    QComboBox combo;
    EXPECT_EQ(getComboItem(combo), u"");
    // Single-column lists: the appended item goes after the filled ones.
    fillCombo(combo, std::vector<std::u16string>{u"None", u"Scan 1"});
    appendToCombo(combo, {u"Scan 2"});
    EXPECT_EQ(comboItems(combo), (std::vector<std::u16string>{u"None", u"Scan 1", u"Scan 2"}));
    EXPECT_EQ(getComboItem(combo), u"None");  // nothing selected reads row 0
    setComboText(combo, u"Scan 2", u"");
    EXPECT_EQ(getComboItem(combo), u"Scan 2");
    // Text missing from the list makes row 0 current rather than keeping Scan 2.
    setComboText(combo, u"Gone", u"");
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST_F(ChoiceWidgets, MemberListsRoundTrip)
{
    // Row 2 is both selected and current, so the round trip has to carry the selection and the
    // current row as well as numbers and names.
    ListViewRows view;
    view.rows = {ListRow::of(3, u"C"), ListRow::of(12, u"L")};
    view.rows[1].selected = true;
    view.current = 1;
    QTreeWidget tree;
    tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    showListView(tree, view);
    // The number column pads the number to four digits: 12 becomes 0012.
    EXPECT_EQ(tree.topLevelItem(1)->text(2), "0012");

    ListViewRows back = readListView(tree);
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(back.rows[1].number, 12);
    EXPECT_EQ(back.rows[1].name, u"L");
    EXPECT_FALSE(back.rows[0].selected);
    EXPECT_TRUE(back.rows[1].selected);
    EXPECT_EQ(back.current, 1);

    QComboBox combo;
    // Filling from the rows read back and selecting L with 12 must pick that row.
    fillComboFromList(combo, back, {u"L", 12}, {});
    EXPECT_EQ(getComboPair(combo), (ComboPair{u"L", 12}));
}

TEST_F(ChoiceWidgets, DialogCaptionsAndPlacement)
{
    test::TempDir config;
    ProgramContext ctx{test::sourceDataDir(), config.path()};
    QWidget form;
    auto* ok = new QPushButton(&form);
    ok->setObjectName("CommandOK");
    auto* cancel = new QPushButton(&form);
    cancel->setObjectName("CommandCancel");
    // The captions go to the buttons found by their object names, CommandOK and CommandCancel.
    setOkCancelCaption(form, ctx);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(cancel->text(), "Cancel");

    auto* label = new QLabel(&form);
    label->setGeometry(0, 10, 50, 20);
    auto* box = new QComboBox(&form);
    box->setGeometry(200, 10, 80, 20);
    // The label moves so its right edge is 10 pixels left of the box: 200 - 50 - 10 = 140, and it
    // keeps its own y of 10.
    alignLeftOf(*label, *box, 150);
    EXPECT_EQ(label->x(), 200 - 50 - 10);
    EXPECT_EQ(label->y(), 10);

    auto* grid = new QTableView(&form);
    QStandardItemModel model(4, 3);
    grid->setModel(&model);
    grid->setGeometry(0, 50, 400, 300);
    grid->setCurrentIndex(model.index(1, 2));
    auto* frame = new QWidget(&form);
    auto* editor = new QComboBox(frame);
    // The frame takes the current cell's rectangle, mapped from the grid's viewport into the form,
    // and its only child, the editor, fills it from the frame's origin.
    moveFrameToGridCell(*frame, *grid);
    const QRect cell = grid->visualRect(model.index(1, 2));
    EXPECT_EQ(frame->geometry(), QRect(grid->viewport()->mapTo(&form, cell.topLeft()), cell.size()));
    EXPECT_EQ(editor->geometry(), QRect(QPoint(0, 0), cell.size()));

    auto* button = new QPushButton(frame);
    // With a button added, the button spans the cell width at a height of 27, and the frame takes
    // that height too.
    moveFrameToGridCell(*frame, *grid);
    EXPECT_EQ(button->geometry(), QRect(0, 0, cell.width(), 27));
    EXPECT_EQ(frame->height(), 27);
}

} // namespace
} // namespace qm
