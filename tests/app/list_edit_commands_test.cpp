// The list-edit menu's commands, the Delete key and the tool bar's row
// moves: what they change, what they ask, and which rows and grids they
// repaint.

#include "app/list_edit_commands.h"

#include "program/language.h"
#include "program/program_context.h"
#include "recording_grid.h"
#include "support/edit_code_plug.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::membersOf;

// Drives ListEditCommands against a fresh copy of the edit code plug, a scripted user interface
// that answers message boxes from a queue, and a recording grid that logs every row, range,
// refill, selection and top row it is given. Each test calls show() to pick the list and current
// row, sets a selection end where it needs one, runs one command, and then checks both the data
// set and what the grid recorded. Members are built in declaration order, so the folder exists
// before the context reads it, and the commands get the finished context, ui and grid.
class ListEditCommandsTest : public ::testing::Test {
protected:
    // Overwrites the working data with the edit code plug, so every test starts from the same
    // named rows such as Ana 3 or Last.
    ListEditCommandsTest() { *ctx.working = *test::editCodePlug(); }

    // Rows are 1-based here, so row 3 of the channel list is Channels[2], as the insert test below
    // shows; the commands read the list type from editState and the row from the grid.
    void show(int listType, int row)
    {
        ctx.editState.editListType = static_cast<std::int16_t>(listType);
        grid.current = row;
    }
    const DataSet& d() const { return *ctx.working; }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    test::ScriptedUi ui;
    test::RecordingGrid grid;
    ListEditCommands commands{ctx, ui, grid};
};

TEST_F(ListEditCommandsTest, InsertAsksBeforeChannel4000IsLost)
{
    show(LtChannels, 3);
    // Cancel ends the insert before any row moves, so Ana 3 stays at index 2 and no range is
    // repainted.
    ui.answers = {Answer::Cancel};
    commands.insert();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(ui.messages[0].text, getLangText(ctx, langKey(99140)));
    EXPECT_EQ(d().Channels[2].Name.text(), u"Ana 3");
    EXPECT_TRUE(grid.rowRanges.empty());

    // On OK everything from row 3 down moves one place: Ana 3 reaches index 3, index 2 is left
    // invalid for the new row, and the zone and scan list pages are refilled.
    ui.answers = {Answer::Ok};
    commands.insert();
    EXPECT_EQ(d().Channels[3].Name.text(), u"Ana 3");
    EXPECT_EQ(d().Channels[2].Valid, 0);
    EXPECT_EQ(grid.rowRanges, (test::RowRanges{{LtChannels, 3, ChannelCount}}));
    EXPECT_EQ(grid.refills, (test::ListTypes{LtZones, LtScanLists}));

    // Channel 4000 is free now: no question.
    commands.insert();
    // The count stays at the two questions of the earlier inserts, and Ana 3 moves on again to
    // index 4.
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(d().Channels[4].Name.text(), u"Ana 3");
}

TEST_F(ListEditCommandsTest, InsertOnlyAboveChannel4000)
{
    // Row ChannelRows is channel 4000 itself, VfoA + 1 is a VFO row past it, and zones take no
    // insert; none of the three asks, repaints or moves the last channel.
    for (auto [listType, row] : {std::pair{LtChannels, ChannelRows}, {LtChannels, VfoA + 1}, {LtZones, 1}}) {
        show(listType, row);
        commands.insert();
    }
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(grid.rowRanges.empty());
    EXPECT_EQ(d().Channels[ChannelRows - 1].Name.text(), u"Last");
}

TEST_F(ListEditCommandsTest, DeleteAfterSelectingAllChannelsDeletesThemAtOnce)
{
    show(LtChannels, 1);
    // A selection from row 1 to ChannelRows covers every channel, so all are cleared in one step;
    // the VFO at index VfoA stays valid and is the only member left in zone 2, while zone 1, with
    // no members left, turns invalid.
    grid.selectionEnd = ChannelRows;
    commands.deleteSelection();
    for (int i = 0; i < ChannelRows; ++i)
        ASSERT_EQ(d().Channels[static_cast<std::size_t>(i)].Valid, 0) << i;
    EXPECT_EQ(d().Channels[VfoA].Valid, 1);
    EXPECT_EQ(d().Zones[0].Valid, 0);
    EXPECT_EQ(membersOf(d().Zones[1]), (std::vector{VfoA}));
    EXPECT_EQ(grid.rowRanges, (test::RowRanges{{LtChannels, 1, ChannelRows}}));
    EXPECT_EQ(grid.refills, (test::ListTypes{LtZones}));  // once
}

TEST_F(ListEditCommandsTest, DeleteOfASelectionDrawnDownToChannel4000)
{
    // The same whole range, drawn from the bottom row up, is deleted the same way and repaints the
    // same range.
    show(LtChannels, ChannelRows);
    grid.selectionEnd = 1;
    commands.deleteSelection();
    EXPECT_EQ(d().Channels[0].Valid, 0);
    EXPECT_EQ(grid.rowRanges, (test::RowRanges{{LtChannels, 1, ChannelRows}}));
}

TEST_F(ListEditCommandsTest, DeleteOfARowOtherwise)
{
    show(LtChannels, 1);
    // Rows 1 to 30 are not the whole list, so only the current row is deleted and only row 1 is
    // repainted.
    grid.selectionEnd = 30;
    commands.deleteSelection();
    EXPECT_EQ(d().Channels[0].Valid, 0);
    EXPECT_EQ(d().Channels[1].Valid, 1);
    EXPECT_EQ(grid.rows, (test::Rows{{LtChannels, 1}}));

    show(LtZones, 2);
    // deleteRow clears the current row of another list too; zone row 2 is Zones[1].
    commands.deleteRow();
    EXPECT_EQ(d().Zones[1].Valid, 0);
}

TEST_F(ListEditCommandsTest, CopyCutPasteRepaintWhatChanged)
{
    show(LtChannels, 2);
    // A copy changes no data, so nothing is repainted; the paste into row 8 writes the copied Digi
    // 1 into Channels[7], repaints that row and refills the zone page.
    commands.copy();
    EXPECT_TRUE(grid.rows.empty());
    show(LtChannels, 8);
    commands.paste();
    EXPECT_EQ(d().Channels[7].Name.text(), u"Digi 1");
    EXPECT_EQ(grid.rows, (test::Rows{{LtChannels, 8}}));
    EXPECT_EQ(grid.refills, (test::ListTypes{LtZones}));

    grid.rows.clear();
    show(LtChannels, VfoB + 1);
    commands.cut();  // only copied: nothing to repaint
    EXPECT_TRUE(grid.rows.empty());
    show(LtContacts, 20);
    commands.paste();  // nothing copied
    EXPECT_TRUE(grid.rows.empty());
}

TEST_F(ListEditCommandsTest, MenuMovesExchangeChannelsAndRepaintBothRows)
{
    // moveDown on row 5 exchanges Channels[4] and Channels[5], and zone 1's member follows the
    // moved channel to index 5.
    show(LtChannels, 5);
    commands.moveDown();
    EXPECT_EQ(d().Channels[5].Name.text(), u"Ana 5");
    EXPECT_EQ(membersOf(d().Zones[0]), (std::vector{0, 1, 2, 5}));
    EXPECT_EQ(grid.rows, (test::Rows{{LtChannels, 5}, {LtChannels, 6}}));

    grid.rows.clear();
    // Row 1 has no row above it, so only row 1 itself is repainted.
    show(LtChannels, 1);
    commands.moveUp();
    EXPECT_EQ(grid.rows, (test::Rows{{LtChannels, 1}}));

    grid.rows.clear();
    show(LtZones, 3999);
    commands.moveDown();  // other lists: a copy; the row below only while under 4000
    EXPECT_EQ(grid.rows, (test::Rows{{LtZones, 3999}}));
}

TEST_F(ListEditCommandsTest, ToolBarMovesCarryReferencesAndSelectTheRow)
{
    show(LtChannels, 5);
    // The top starts far away at 100, so bringing row 6 into view shows as a change to 1.
    grid.top = 100;
    commands.moveGridRowDown();
    EXPECT_EQ(d().Channels[5].Name.text(), u"Ana 5");
    // The moved channel takes the ID of its new row: index 5 carries ID 6.
    EXPECT_EQ(d().Channels[5].ID, 6);
    EXPECT_EQ(membersOf(d().Zones[0]), (std::vector{0, 1, 2, 5}));
    EXPECT_EQ(grid.rows, (test::Rows{{LtChannels, 5}, {LtChannels, 6}}));
    EXPECT_EQ(grid.selections, (test::Rows{{LtChannels, 6}}));
    EXPECT_EQ(grid.top, 1);  // brought into view

    // Each later move hits an edge: the last channel row downward, row 1 upward, the first VFO row
    // upward, the second VFO row downward and the last zone downward; the copy proves none of them
    // changed the data.
    const auto before = test::copyOf(d());
    for (auto [row, up] : {std::pair{ChannelRows, false}, {1, true}, {VfoA + 1, true}, {VfoB + 1, false}}) {
        show(LtChannels, row);
        up ? commands.moveGridRowUp() : commands.moveGridRowDown();
    }
    show(LtZones, ZoneCount);
    commands.moveGridRowDown();
    EXPECT_EQ(d(), *before);

    // Roaming channel row 2 moved up lands at index 0, and roaming zone 1's members are renumbered
    // to match the exchange.
    show(LtRoamChannels, 2);
    commands.moveGridRowUp();
    EXPECT_EQ(d().RoamChannels[0].WCName.text(), u"Roam 2");
    EXPECT_EQ(membersOf(d().RoamZones[0]), (std::vector{1, 2, 0}));
}

TEST(CenterGridRow, CurrentRowComesToTheMiddle)
{
    struct Case {
        int current, visible, rows, top;
    };
    // The cases fit current − (visible − 1) / 2, kept between 1 and rows − visible: 100 − 19 / 2 =
    // 91, 30 − 20 / 2 = 20, 5 would go below 1 and gives 1, and 4002 stops at 4003 − 20 = 3983.
    const Case cases[] = {{100, 20, 4003, 91}, {5, 20, 4003, 1}, {4002, 20, 4003, 3983}, {30, 21, 4003, 20}};
    for (const Case& c : cases)
        EXPECT_EQ(centeredTopRow(c.current, c.visible, c.rows), c.top) << c.current;
}

} // namespace
} // namespace qm
