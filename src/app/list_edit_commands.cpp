/*
 * Carries out the list grids' row commands on the shown list type and the current row of its grid.
 * Each command builds a RowEditContext from the program context and hands the row to a row
 * operation, which changes the working data set. It then repaints the rows acted on and passes the
 * returned GridRefills to refill, so each grid named there is reshown once. Cut and paste share
 * runRowEdit, and insert may ask the user first. The tool bar moves go through moveGridRow, which
 * swaps records and scrolls the target row into view with centeredTopRow.
 */
#include "app/list_edit_commands.h"

#include "app/grid_view.h"
#include "codeplug/grid_layout.h"
#include "codeplug/row_operations.h"
#include "common/user_interface.h"
#include "program/language.h"
#include "program/program_context.h"

#include <algorithm>

namespace qm {
namespace {

// Language key of the OK/Cancel question insert shows when shifting the channels down would lose
// one in use.
constexpr LangKey InsertDropsChannelText = langKey(99140);

// Built anew by each command, so the row operations see the current clipboard, code page and
// received-contact page.
RowEditContext rowContext(ProgramContext& ctx)
{
    return {*ctx.working, ctx.clipboard, ctx.ansiCodePage, ctx.editState.editContactList};
}

// The rows a move repaints: the row, and its neighbour while that is a row
// above 0 and below 4000.
constexpr int MoveRepaintLimit = ChannelRows;

} // namespace

ListEditCommands::ListEditCommands(ProgramContext& ctx, UserInterface& ui, GridView& grids)
    : ctx_(ctx), ui_(ui), grids_(grids)
{
}

int ListEditCommands::listType() const { return ctx_.editState.editListType; }
int ListEditCommands::row() const { return grids_.currentRow(listType()); }

// Uses the row it is given rather than the grid's current row, so the pop-up can be judged for the
// row under the mouse.
ListEditFlags ListEditCommands::menuFlags(int row) const
{
    return listEditMenuFlags(*ctx_.working, ctx_.clipboard, listType(), row, ctx_.editState.editContactList);
}

// Each list type the upkeep marked gets its whole grid reshown.
void ListEditCommands::refill(GridRefills refills)
{
    refills.forEach([this](int t) { grids_.reShowGridData(t); });
}

void ListEditCommands::copy()
{
    RowEditContext rows = rowContext(ctx_);
    copyListRow(rows, listType(), row());
}

void ListEditCommands::cut() { runRowEdit(cutListRow); }
void ListEditCommands::paste() { runRowEdit(pasteListRow); }

// The row is read once before the operation runs, so the repaint targets the row acted on. refill
// runs even when edit.done is false, with whatever refills the operation returned.
void ListEditCommands::runRowEdit(RowEdit (*operation)(RowEditContext&, int, int))
{
    RowEditContext rows = rowContext(ctx_);
    const int r = row();
    const RowEdit edit = operation(rows, listType(), r);
    if (edit.done)
        grids_.reShowGridRow(listType(), r);
    refill(edit.refills);
}

// Unlike cut and paste, the row is repainted whether or not anything was deleted.
void ListEditCommands::deleteRow()
{
    RowEditContext rows = rowContext(ctx_);
    const int r = row();
    const GridRefills refills = deleteListRow(rows, listType(), r);
    grids_.reShowGridRow(listType(), r);
    refill(refills);
}

void ListEditCommands::deleteSelection()
{
    // Rows 1 and 4000 at the two ends of the selection: Ctrl+A's, or one
    // the user drew from row 1 to row 4000.
    const int r = row();
    const int end = grids_.selectionEndRow(LtChannels);
    // Either end of the selection may be the current row: a current row of ChannelRows with the
    // selection ending at 1 gives min 1 and max ChannelRows, so it takes the bulk delete. Any
    // other selection, and every other list type, deletes only the current row.
    if (listType() == LtChannels && std::min(r, end) == 1 && std::max(r, end) == ChannelRows) {
        const GridRefills refills = deleteChannelRows(*ctx_.working, 1, ChannelRows);
        grids_.reShowGridRows(LtChannels, 1, ChannelRows);
        refill(refills);
        return;
    }
    deleteRow();
}

void ListEditCommands::insert()
{
    const int r = row();
    // The last channel row and the VFO rows beyond it take no insert, matching the menu's insert
    // flag.
    if (listType() != LtChannels || r < 1 || r >= ChannelRows)
        return;
    // The question is asked only when insertDropsChannel reports a loss. Any answer but Ok returns
    // before the data are touched.
    if (insertDropsChannel(*ctx_.working, LtChannels, r) &&
        ui_.message(getLangText(ctx_, InsertDropsChannelText), Buttons::OkCancel, Icon::Question) != Answer::Ok)
        return;
    RowEditContext rows = rowContext(ctx_);
    const RowEdit edit = insertListRow(rows, LtChannels, r);
    // Every row from r to the grid's last data row shifts down by one, so all of them are
    // repainted.
    if (edit.done)
        grids_.reShowGridRows(LtChannels, r, gridLayout(LtChannels).dataRows);
    refill(edit.refills);
}

void ListEditCommands::moveUp()
{
    RowEditContext rows = rowContext(ctx_);
    const int r = row();
    // Refills come before the repaint. Row 1 has no row 0 above it, so only r is repainted then.
    refill(moveListRow(rows, listType(), r, -1));
    grids_.reShowGridRow(listType(), r);
    if (r - 1 > 0)
        grids_.reShowGridRow(listType(), r - 1);
}

void ListEditCommands::moveDown()
{
    RowEditContext rows = rowContext(ctx_);
    const int r = row();
    refill(moveListRow(rows, listType(), r, 1));
    grids_.reShowGridRow(listType(), r);
    // For r = 3998 rows 3998 and 3999 are repainted; for r = 3999 the neighbour test fails, and
    // only 3999 is repainted.
    if (r + 1 < MoveRepaintLimit)
        grids_.reShowGridRow(listType(), r + 1);
}

void ListEditCommands::moveGridRowUp()
{
    const int r = row();
    // Channels move among themselves: the VFO rows stay where they are.
    if (r < 2 || (listType() == LtChannels && r > ChannelRows))
        return;
    moveGridRow(r, r - 1);
}

void ListEditCommands::moveGridRowDown()
{
    const int r = row();
    // The row below must still be a data row. For channels, last is ChannelRows - 1, so no channel
    // is swapped into the VFO rows.
    const int last = listType() == LtChannels ? ChannelRows - 1 : gridLayout(listType()).dataRows - 1;
    if (r < 1 || r > last)
        return;
    moveGridRow(r, r + 1);
}

void ListEditCommands::moveGridRow(int from, int to)
{
    const int t = listType();
    // swapListRecords takes zero-based record indices, hence the -1. When it refuses, nothing is
    // repainted or selected.
    if (!swapListRecords(*ctx_.working, from - 1, to - 1, t))
        return;
    grids_.reShowGridRow(t, std::min(from, to));
    grids_.reShowGridRow(t, std::max(from, to));
    grids_.selectRow(t, to);
    // Scrolls only when the moved row is off screen. The row count is dataRows + 1 because it
    // includes the title row.
    if (!grids_.isRowVisible(t, to))
        grids_.setTopRow(t, centeredTopRow(to, grids_.visibleRowCount(t), gridLayout(t).dataRows + 1));
}

// Example with visibleRows 20 and rowCount 101: current row 50 gives min(60, 100) = 60 and a top
// row of 41. Current row 95 is clamped to 100, giving top 81. Current row 3 gives max(-6, 1) = 1.
int centeredTopRow(int currentRow, int visibleRows, int rowCount)
{
    const int r = std::min(currentRow + visibleRows / 2, rowCount - 1);
    return std::max(r - visibleRows + 1, 1);
}

} // namespace qm
