#pragma once
// The row commands of the list grids on the working data set: copy, cut,
// paste, delete, insert and move, with the clipboard of each list type and
// the reference upkeep each change needs. Rows are 1-based grid rows of the
// list type (row r is record r - 1; the received contacts' rows count within
// the page shown). A row outside its list, or a list type without the
// command, changes nothing.
//
// They show and ask nothing; the grids they leave out of date are in the
// result, and the caller repaints the rows it acted on.

#include "codeplug/data_set.h"
#include "codeplug/grid_refills.h"
#include "codeplug/list_clipboard.h"

namespace qm {

struct RowEditContext {
    DataSet& data;
    ListClipboard& clipboard;
    int codePage = 1252;    // the system code page that name byte limits count in
    int rxContactPage = 0;  // page of the received contacts shown, 0..9
};

struct RowEdit {
    bool done = false;  // cut, paste, insert: the caller repaints the row(s)
    GridRefills refills;
};

// Copies the row's record into the clipboard of its list type (the SMS
// lists share one, and copying one empties the other three).
void copyListRow(RowEditContext& ctx, int listType, int row);

// Copies the row, then takes it out of use with the list's upkeep. The VFO
// channels and the FM VFO are only copied (not done); the only group call
// contact stays in use; lists without an in-use field (7, 8, 14, 16, 18, 20)
// change nothing. A cut zone keeps its name and members.
RowEdit cutListRow(RowEditContext& ctx, int listType, int row);

// The clipboard record over the row, numbered for the row, its name made
// unique in the list, with the list's upkeep. Refused for an empty
// clipboard and for list types without paste (1, 4, 7, 8, 9, 10, 11, 14, 16,
// 17, 18, 20); the VFO rows take only a record in use and keep their name.
// A pasted contact's radio ID (Code) is the row.
RowEdit pasteListRow(RowEditContext& ctx, int listType, int row);

// Takes the row out of use with the list's upkeep, without the clipboard. A
// deleted zone loses its name and members. The VFO rows, the FM VFO and the
// only group call contact stay.
GridRefills deleteListRow(RowEditContext& ctx, int listType, int row);

// Channels firstRow..lastRow (within 1..4000) deleted as one: the result of
// deleteListRow of each row in ascending order, with one upkeep pass.
GridRefills deleteChannelRows(DataSet& data, int firstRow, int lastRow);

// Channel insert at row 1..4000: the channels from the row down move one
// row lower (each slot keeps its ID) and the references to them follow;
// channel 4000 is deleted with its upkeep first; the row takes the
// clipboard channel, or stays out of use without one. Other list types and
// rows: refused.
RowEdit insertListRow(RowEditContext& ctx, int listType, int row);
// Whether an insert at the row pushes channel 4000, in use, out of the list.
bool insertDropsChannel(const DataSet& data, int listType, int row);

// Channels: the row and its neighbour above (direction -1) or below (1)
// exchange places as swapListRecords does; channels 1..4000 only, never a
// VFO row. Other list types: the row is copied.
GridRefills moveListRow(RowEditContext& ctx, int listType, int row, int direction);

// Records a and b (0-based) of the channels or zones exchange everything but
// their ID, roaming channels their whole records; every reference follows
// its record. False (nothing changes) for other list types and records
// outside the list.
bool swapListRecords(DataSet& data, int a, int b, int listType);

// The contact at index is in use, has call type 1, and no other contact in
// use has call type 1.
bool isOnlyType1Contact(const DataSet& data, int index);

} // namespace qm
