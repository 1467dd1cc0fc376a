// Row editing in the main window, as the user does it: keys in a grid (as
// the system delivers them, shortcuts and all), the right button's pop-up
// menu, the wheel, the tool bar's row moves, and a double-click opening the
// dialog registered for the list.

#include "app/help_tips.h"
#include "app/record_editing.h"
#include "app/ui/list_grids.h"
#include "app/ui/main_window.h"
#include "app/ui/page_tree_view.h"
#include "program/language.h"
#include "program/program_context.h"
#include "support/edit_code_plug.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/scripted_ui.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

// QtGui's entry for test tools: the window's shortcuts see a key before the
// focused widget, as when the system delivers it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace qm {
namespace {

using test::membersOf;

class ListEditUiTest : public ::testing::Test {
protected:
    ListEditUiTest()
    {
        *ctx.working = *test::editCodePlug();
        window = std::make_unique<MainWindow>(ctx, ui, helpTips);
        window->resize(1000, 700);
        window->show();
        window->activateWindow();
        QApplication::processEvents();
    }

    QTableView& grid(int listType) { return *window->grids().grid(listType); }

    // Shows the list's grid with the row current and the focus in it.
    QTableView& focus(int listType, int row)
    {
        window->showListGrid(listType);
        QTableView& view = grid(listType);
        view.setFocus();
        int column = 0;
        while (view.isColumnHidden(column))
            ++column;
        view.setCurrentIndex(view.model()->index(row - 1, column));
        QApplication::processEvents();
        return view;
    }

    // A key as the system delivers it to the focused widget: the window's
    // shortcuts may take it first.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        if (!qt_sendShortcutOverrideEvent(target, 0, key, modifiers)) {
            QKeyEvent down(QEvent::KeyPress, key, modifiers);
            QCoreApplication::sendEvent(target, &down);
        }
        QApplication::processEvents();
    }

    // The right button over a data row: the enabled list-edit entries of
    // the pop-up, where the entry `choose` is clicked, or none and the menu
    // is closed again; empty when nothing popped up.
    QStringList rightClick(QTableView& view, int row, const QString& choose = {})
    {
        QMenu* menu = window->findChild<QMenu*>(QStringLiteral("MnuListEdit"));
        QStringList enabled;
        QTimer::singleShot(0, menu, [&] {
            for (QAction* entry : menu->actions())
                if (!entry->isSeparator() && entry->isEnabled())
                    enabled << entry->objectName();
            if (shot) {
                EXPECT_TRUE(menu->grab().save(test::screenshotPath(*shot)));
            }
            menu->close();
            if (!choose.isEmpty())
                window->findChild<QAction*>(choose)->trigger();
        });
        const QPoint at(view.columnViewportPosition(2) + 5, view.rowViewportPosition(row - 1) + 3);
        QMouseEvent pressRight(QEvent::MouseButtonPress, at, view.viewport()->mapToGlobal(at), Qt::RightButton,
                               Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &pressRight);
        QApplication::processEvents();
        return enabled;
    }

    void wheel(QTableView& view, int delta)
    {
        const QPointF at(20, 20);
        QWheelEvent turn(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &turn);
        QApplication::processEvents();
    }

    const DataSet& d() const { return *ctx.working; }
    int currentRow(int listType) { return window->grids().currentRow(listType); }

    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::ScriptedUi ui;
    HelpTips helpTips{ctx};
    std::unique_ptr<MainWindow> window;
    std::optional<std::string> shot;
};

TEST_F(ListEditUiTest, KeysActOnceInTheFocusedGridOnly)
{
    // A window shortcut on the same key as a grid command: the focused grid
    // keeps its key, other widgets leave it to the window.
    int savedAs = 0;
    window->setCommand("mnuFileSaveAs", [&] { ++savedAs; });
    window->findChild<QAction*>(QStringLiteral("mnuFileSaveAs"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));

    focus(LtChannels, 5);
    press(Qt::Key_D);  // twice would move the channel back
    EXPECT_EQ(d().Channels[5].Name.text(), u"Ana 5");
    EXPECT_EQ(membersOf(d().Zones[0]), (std::vector{0, 1, 2, 5}));
    EXPECT_EQ(currentRow(LtChannels), 6);  // the moved channel's row
    EXPECT_EQ(savedAs, 0);

    press(Qt::Key_C);
    EXPECT_TRUE(ctx.clipboard.holds(LtChannels));
    focus(LtChannels, 8);
    press(Qt::Key_V);
    EXPECT_EQ(d().Channels[7].Name.text(), u"Ana 2");  // the moved Ana 5, named freely
    EXPECT_EQ(grid(LtChannels).model()->index(7, 7).data().toString(), "Ana 2");

    // Ctrl with Shift does nothing; outside the grids the keys are not theirs.
    press(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(d().Channels[7].Valid, 1);
    ctx.clipboard.clear();
    window->tree().setFocus();
    QApplication::processEvents();
    press(Qt::Key_D);
    press(Qt::Key_C);
    EXPECT_EQ(d().Channels[5].Name.text(), u"Ana 5");
    EXPECT_FALSE(ctx.clipboard.holds(LtChannels));
    EXPECT_EQ(savedAs, 1);
}

TEST_F(ListEditUiTest, DeleteAfterCtrlADeletesEveryChannel)
{
    focus(LtChannels, 2);
    press(Qt::Key_Delete, Qt::ControlModifier);  // Ctrl+Delete: nothing
    EXPECT_EQ(d().Channels[1].Valid, 1);
    press(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(d().Channels[1].Valid, 0);
    EXPECT_EQ(d().Channels[0].Valid, 1);

    focus(LtChannels, 7);
    press(Qt::Key_A);
    EXPECT_EQ(currentRow(LtChannels), 1);
    EXPECT_EQ(window->grids().selectionEndRow(LtChannels), ChannelRows);
    press(Qt::Key_Delete, Qt::ShiftModifier);
    for (int i = 0; i < ChannelRows; ++i)
        ASSERT_EQ(d().Channels[static_cast<std::size_t>(i)].Valid, 0) << i;
    EXPECT_EQ(d().Channels[VfoA].Valid, 1);
    EXPECT_EQ(d().Zones[0].Valid, 0);

    // Elsewhere Ctrl+A selects nothing, not even Qt's "select all".
    QTableView& zones = focus(LtZones, 3);
    press(Qt::Key_A);
    EXPECT_EQ(zones.selectionModel()->selectedRows().size(), 1);
}

TEST_F(ListEditUiTest, RightButtonPopsUpTheMenuForTheRowUnderThePointer)
{
    QTableView& channels = focus(LtChannels, 1);
    EXPECT_EQ(rightClick(channels, 3), (QStringList{"MnuLECopy", "MnuLECut", "MnuLEInsert", "MnuLEDelete", "MnuLEup",
                                                    "MnuLEDown"}));
    EXPECT_EQ(currentRow(LtChannels), 3);

    QTableView& zones = focus(LtZones, 1);
    EXPECT_EQ(rightClick(zones, 9), QStringList{"MnuLECopy"});

    // Below the last row: nothing pops up.
    QTableView& noList = focus(LtNone, 1);
    const QPoint below(20, noList.rowViewportPosition(0) + noList.rowHeight(0) + 10);
    QMouseEvent pressRight(QEvent::MouseButtonPress, below, noList.viewport()->mapToGlobal(below), Qt::RightButton,
                           Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(noList.viewport(), &pressRight);
    EXPECT_EQ(currentRow(LtNone), 1);

    // The menu's entries run their commands on the row under the pointer.
    rightClick(focus(LtZones, 1), 2, QStringLiteral("MnuLEDelete"));
    EXPECT_EQ(d().Zones[1].Valid, 0);
    EXPECT_EQ(d().Zones[0].Valid, 1);
}

TEST_F(ListEditUiTest, OneWheelNotchMovesOneRow)
{
    QTableView& zones = focus(LtZones, 10);
    wheel(zones, -120);
    EXPECT_EQ(currentRow(LtZones), 11);
    wheel(zones, 120);
    wheel(zones, 120);
    EXPECT_EQ(currentRow(LtZones), 9);
    wheel(zones, -240);  // more than a notch: the grid scrolls as usual
    EXPECT_EQ(currentRow(LtZones), 9);
}

TEST_F(ListEditUiTest, ToolBarMovesExchangeRowsAndSelectTheMovedOne)
{
    focus(LtChannels, 5);
    QAction* down = window->findChild<QAction*>(QStringLiteral("T_Down"));
    QAction* up = window->findChild<QAction*>(QStringLiteral("T_Up"));
    ASSERT_TRUE(down->isEnabled());
    down->trigger();
    EXPECT_EQ(d().Channels[5].Name.text(), u"Ana 5");
    EXPECT_EQ(d().Channels[5].ID, 6);
    EXPECT_EQ(membersOf(d().Zones[0]), (std::vector{0, 1, 2, 5}));
    EXPECT_EQ(currentRow(LtChannels), 6);
    EXPECT_EQ(grid(LtChannels).selectionModel()->selectedRows().size(), 1);

    QTableView& channels = focus(LtChannels, 3000);
    up->trigger();
    EXPECT_EQ(currentRow(LtChannels), 2999);
    EXPECT_TRUE(window->grids().isRowVisible(LtChannels, 2999));
    (void)channels;

    focus(LtRoamChannels, 1);
    down->trigger();
    EXPECT_EQ(d().RoamChannels[1].WCName.text(), u"Roam 1");
    EXPECT_EQ(membersOf(d().RoamZones[0]), (std::vector{1, 2, 0}));
}

// A dialog that stores a new name on OK.
class RenameDialog final : public RecordDialog, public RecordModel {
public:
    explicit RenameDialog(std::vector<int>& rows) : RecordModel(FirstOwnControl), rows_(rows) {}
    RecordModel& model() override { return *this; }
    void exec(RecordEditFrame& frame) override { frame.store(StoreMove::Ok); }
    void close() override {}
    void show(const DataSet&, const RecordPosition& position) override { rows_.push_back(position.row); }
    std::u16string keyField() const override { return u"Renamed"; }
    void writeFields(DataSet& data, int index) override
    {
        data.Zones[static_cast<std::size_t>(index)].ZoneName.assignWithNul(u"Renamed");
    }

private:
    std::vector<int>& rows_;
};

TEST_F(ListEditUiTest, DoubleClickOpensTheListsDialogAndRepaintsTheRow)
{
    std::vector<int> opened;
    window->recordEditors().setEditor(LtZones, [&] { return std::make_unique<RenameDialog>(opened); });
    QTableView& zones = focus(LtZones, 2);
    emit zones.doubleClicked(zones.model()->index(1, 2));
    press(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(opened, (std::vector{2, 2}));
    EXPECT_EQ(d().Zones[1].ZoneName.text(), u"Renamed");
    EXPECT_EQ(zones.model()->index(1, 2).data().toString(), "Renamed");
}

// The pop-up as the user sees it, in English and in German.
TEST_F(ListEditUiTest, PopUpMenuPictures)
{
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        window->formReLoad();
        QTableView& channels = focus(LtChannels, 1);
        shot = "MnuListEdit_" + ctx.settings.language.langFile.substr(0, ctx.settings.language.langFile.find('.')) + ".png";
        EXPECT_FALSE(rightClick(channels, 2).isEmpty());
        for (QAction* entry : window->findChild<QMenu*>(QStringLiteral("MnuListEdit"))->actions())
            EXPECT_FALSE(entry->text().isEmpty()) << entry->objectName().toStdString();
    }
}

} // namespace
} // namespace qm
