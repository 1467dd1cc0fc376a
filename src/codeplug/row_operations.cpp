/*
 * Carries out the row edits of the list grids: copy, cut, paste, delete, insert, move and swap.
 * Edits check their 1-based row, map it to a record of the DataSet held in RowEditContext, change
 * that record, and then run the list's upkeep from reference_upkeep.h where the list has one. They
 * return the GridRefills the caller must refill. Copy writes the record into the clipboard and
 * marks it filled; cut is a copy followed by taking the record out of use; paste writes the
 * clipboard record back, numbered for its row, with its name made unique. Channel insert, move and
 * swap shift records while each slot keeps its ID, and references follow through a remap or
 * swapListRefs.
 */
#include "codeplug/row_operations.h"

#include "codeplug/empty_records.h"
#include "codeplug/grid_layout.h"
#include "codeplug/list_records.h"
#include "codeplug/reference_upkeep.h"
#include "codeplug/unique_names.h"

#include <algorithm>
#include <vector>

namespace qm {
namespace {

// Passed to getUniqueName as the byte limit of the unique name.
constexpr int NameBytes = 16;  // names made unique on paste, whatever their field holds

bool isRowOf(int listType, int row)
{
    // A list type outside 0..ListTypeCount-1 is rejected before gridLayout is called with it.
    return listType >= 0 && listType < ListTypeCount && row >= 1 && row <= gridLayout(listType).dataRows;
}

bool isVfoRow(int listType, int row)
{
    // Channel rows past row 4000 (ChannelRows) and the FM row FmVfo + 1 are VFO rows. They can't
    // be cut out of use or deleted, and a paste there needs a clipboard record in use.
    return (listType == LtChannels && row > ChannelRows) || (listType == LtFmChannels && row == FmVfo + 1);
}

int recordIndex(const RowEditContext& ctx, int listType, int row)
{
    // For the receive contact list the index depends on ctx.rxContactPage, so it need not be row -
    // 1. pasteListRow indexes with row - 1 and has no receive contact case.
    return recordIndexOfRow(listType, row, ctx.rxContactPage);
}

// Calls f(record, clipboard record) for a list type that has a clipboard;
// false for the others.
template <class F>
bool withClipboard(DataSet& d, ListClipboard& c, int listType, int index, F&& f)
{
    switch (listType) {
    case LtChannels: f(d.Channels[index], c.channel); return true;
    case LtRadioIds: f(d.RadioIDs[index], c.radioId); return true;
    case LtZones: f(d.Zones[index], c.zone); return true;
    case LtScanLists: f(d.ScanLists[index], c.scanList); return true;
    case LtAddressBook: f(d.AddressBook[index], c.addressBook); return true;
    case LtContacts: f(d.Contacts[index], c.contact); return true;
    case LtRoamZones: f(d.RoamZones[index], c.roamZone); return true;
    case LtSms1:
    case LtSms2:
    case LtSms3:
    // All four SMS lists share the one clipboard record c.sms; the list type picks d.Sms[listType
    // - LtSms1].
    case LtSms4: f(d.Sms[static_cast<std::size_t>(listType - LtSms1)][index], c.sms); return true;
    case LtFmChannels: f(d.FM[index], c.fm); return true;
    case LtGroupLists: f(d.GroupLists[index], c.groupList); return true;
    case LtRxContacts: f(d.RxContacts[index], c.rxContact); return true;
    case LtRoamChannels: f(d.RoamChannels[index], c.roamChannel); return true;
    default: return false;
    }
}

// The pasted record, numbered for its row.
template <class R>
void numbered(R& record, const R& copied, int row)
{
    record = copied;
    // The whole record is copied first, so the ID is set last: a pasted record carries its slot's
    // row and not the source's.
    record.ID = static_cast<decltype(R::ID)>(row);
}

// The name of a pasted record, made unique among the records of its list.
template <std::size_t N>
void makeNameUnique(const RowEditContext& ctx, int listType, int index, FixedText<N>& name)
{
    const std::u16string current = name.text();
    const std::u16string unique = getUniqueName(ctx.data, listType, index, current, NameBytes, ctx.codePage);
    // The name is reassigned only when getUniqueName returns a different text, so a name that is
    // already unique keeps its stored bytes.
    if (unique != current)
        name.assign(unique);
}

// Takes the record out of use with its list's upkeep; blankZone also empties
// a zone's name and members (delete, not cut).
GridRefills takeOutOfUse(RowEditContext& ctx, int listType, int row, bool blankZone)
{
    DataSet& d = ctx.data;
    const int i = recordIndex(ctx, listType, row);
    // Returns the Valid held before clearing. The upkeeps take it as oldInUse to tell whether the
    // in-use state changed.
    auto clearValid = [](auto& record) {
        const int earlier = record.Valid;
        record.Valid = 0;
        return earlier;
    };
    switch (listType) {
    case LtChannels: return updateChannelChange(d, row, clearValid(d.Channels[i]));
    case LtRadioIds: return updateRadioIDChange(d, row, clearValid(d.RadioIDs[i]));
    case LtZones:
        clearValid(d.Zones[i]);
        if (blankZone) {
            empty_slot::blank(d.Zones[i].ZoneName);
            d.Zones[i].CHs = 0;
        }
        updateZoneRef(d);
        return {};
    case LtScanLists:
        clearValid(d.ScanLists[i]);
        updateChannelScanRef(d);
        return {};
    case LtContacts: {
        // The last group call contact in use is never taken out of use: cut and delete leave it as
        // it is and return no refills.
        if (isOnlyType1Contact(d, i))
            return {};
        // The call type is unchanged here, so only the change of in-use state drives
        // updateContactChange.
        const int callType = d.Contacts[i].Call_Type;
        return updateContactChange(d, row, clearValid(d.Contacts[i]), callType);
    }
    case LtAddressBook: clearValid(d.AddressBook[i]); return {};
    case LtRoamZones: clearValid(d.RoamZones[i]); return {};
    case LtSms1:
    case LtSms2:
    case LtSms3:
    case LtSms4: clearValid(d.Sms[static_cast<std::size_t>(listType - LtSms1)][i]); return {};
    case LtFmChannels:
        clearValid(d.FM[i]);
        updateFMRef(d);
        return {};
    // inUse of the earlier Valid is passed as repaint, so the channel grid is refilled only when a
    // list that was in use left use.
    case LtGroupLists: return updateChannelGCallRef(d, inUse(static_cast<std::int16_t>(clearValid(d.GroupLists[i]))));
    case LtRxContacts: clearValid(d.RxContacts[i]); return {};
    case LtRoamChannels:
        clearValid(d.RoamChannels[i]);
        removeRoamChannelFromZones(d, i);
        return {};
    default: return {};  // lists without an in-use field
    }
}

RowEdit pasteChannel(RowEditContext& ctx, int row)
{
    ChannelData& ch = ctx.data.Channels[row - 1];
    const ChannelData& copied = ctx.clipboard.channel;
    const bool vfo = isVfoRow(LtChannels, row);
    // A VFO row never takes a record that is not in use; the paste is refused and nothing changes.
    if (vfo && !inUse(copied.Valid))
        return {};
    const int earlier = ch.Valid;
    // The name is saved before the copy overwrites it, so a VFO row can get its own name back.
    const FixedText<16> keptName = ch.Name;
    numbered(ch, copied, row);
    // The upkeep gets the Valid the slot held before the paste and runs before the name is made
    // unique.
    RowEdit edit{true, updateChannelChange(ctx.data, row, earlier)};
    if (vfo)
        ch.Name = keptName;
    else
        makeNameUnique(ctx, LtChannels, row - 1, ch.Name);
    return edit;
}

RowEdit pasteContact(RowEditContext& ctx, int row)
{
    ContactData& contact = ctx.data.Contacts[row - 1];
    const int earlier = contact.Valid;
    const int earlierCallType = contact.Call_Type;
    numbered(contact, ctx.clipboard.contact, row);
    contact.Code = row;
    makeNameUnique(ctx, LtContacts, row - 1, contact.Name);
    // The call type held before the paste is passed as oldCallType. A group call contact replaced
    // by another call type therefore leaves the receive group lists.
    return {true, updateContactChange(ctx.data, row, earlier, earlierCallType)};
}

} // namespace

void copyListRow(RowEditContext& ctx, int listType, int row)
{
    if (!isRowOf(listType, row))
        return;
    // Copying any SMS row first clears the clipboard's SMS flags, whichever SMS list the row is
    // in.
    if (listType >= LtSms1 && listType <= LtSms4)
        ctx.clipboard.clearSmsFlags();
    const bool copied = withClipboard(ctx.data, ctx.clipboard, listType, recordIndex(ctx, listType, row),
                                      [](const auto& record, auto& clip) { clip = record; });
    if (copied)
        ctx.clipboard.filled[static_cast<std::size_t>(listType)] = true;
}

RowEdit cutListRow(RowEditContext& ctx, int listType, int row)
{
    if (!isRowOf(listType, row))
        return {};
    copyListRow(ctx, listType, row);
    // A VFO row is copied but stays in use, so cutting it is a plain copy that returns an empty
    // RowEdit.
    if (isVfoRow(listType, row))
        return {};
    return {true, takeOutOfUse(ctx, listType, row, false)};
}

RowEdit pasteListRow(RowEditContext& ctx, int listType, int row)
{
    if (!isRowOf(listType, row) || !ctx.clipboard.holds(listType))
        return {};
    DataSet& d = ctx.data;
    const ListClipboard& c = ctx.clipboard;
    const int i = row - 1;
    switch (listType) {
    case LtChannels: return pasteChannel(ctx, row);
    case LtContacts: return pasteContact(ctx, row);
    case LtZones:
        numbered(d.Zones[i], c.zone, row);
        updateZoneRef(d);
        makeNameUnique(ctx, listType, i, d.Zones[i].ZoneName);
        return {true, {}};
    case LtScanLists:
        numbered(d.ScanLists[i], c.scanList, row);
        updateChannelScanRef(d);
        makeNameUnique(ctx, listType, i, d.ScanLists[i].Name);
        return {true, {}};
    case LtRoamZones:
        numbered(d.RoamZones[i], c.roamZone, row);
        makeNameUnique(ctx, listType, i, d.RoamZones[i].Name);
        return {true, {}};
    // Only LtSms4 takes a paste, into d.preparedSms(). The other SMS lists fall to default and
    // refuse it.
    case LtSms4:
        numbered(d.preparedSms()[i], c.sms, row);
        return {true, {}};
    case LtFmChannels:
        if (isVfoRow(listType, row) && !inUse(c.fm.Valid))
            return {};
        numbered(d.FM[i], c.fm, row);
        updateFMRef(d);
        return {true, {}};
    case LtGroupLists: {
        numbered(d.GroupLists[i], c.groupList, row);
        // Repaint is true, so every group list paste refills the channel grid. The name is made
        // unique after the upkeep.
        RowEdit edit{true, updateChannelGCallRef(d, true)};
        makeNameUnique(ctx, listType, i, d.GroupLists[i].G_Name);
        return edit;
    }
    case LtRoamChannels:
        // Roaming channels have no ID, so the record is copied as it is, not numbered. A pasted
        // record that is not in use is taken out of every roaming zone.
        d.RoamChannels[i] = c.roamChannel;
        makeNameUnique(ctx, listType, i, d.RoamChannels[i].WCName);
        if (!inUse(d.RoamChannels[i].Valid))
            removeRoamChannelFromZones(d, i);
        return {true, {}};
    default: return {};
    }
}

GridRefills deleteListRow(RowEditContext& ctx, int listType, int row)
{
    if (!isRowOf(listType, row) || isVfoRow(listType, row))
        return {};
    return takeOutOfUse(ctx, listType, row, true);
}

GridRefills deleteChannelRows(DataSet& data, int firstRow, int lastRow)
{
    firstRow = std::max(firstRow, 1);
    // The range is clamped to rows 1..4000, so VFO rows are never cleared.
    lastRow = std::min(lastRow, ChannelRows);
    std::vector<int> removed;
    for (int row = firstRow; row <= lastRow; ++row) {
        ChannelData& ch = data.Channels[row - 1];
        // Only rows whose Valid was nonzero go into removed; the loop adds them in ascending
        // order, as updateChannelsRemoved requires.
        if (ch.Valid != 0)
            removed.push_back(row - 1);
        ch.Valid = 0;
    }
    // An empty range returns without an upkeep. A range whose rows were all out of use still calls
    // the upkeep with an empty list, so the alert is checked.
    if (firstRow > lastRow)
        return {};
    return updateChannelsRemoved(data, removed);
}

bool insertDropsChannel(const DataSet& data, int listType, int row)
{
    return listType == LtChannels && row >= 1 && row <= ChannelRows && inUse(data.Channels[ChannelRows - 1].Valid);
}

RowEdit insertListRow(RowEditContext& ctx, int listType, int row)
{
    if (listType != LtChannels || row < 1 || row > ChannelRows)
        return {};
    DataSet& d = ctx.data;
    GridRefills refills;
    // Channel 4000 leaves the list: nothing may go on naming its slot.
    ChannelData& last = d.Channels[ChannelRows - 1];
    if (last.Valid != 0) {
        const int earlier = last.Valid;
        last.Valid = 0;
        // Channel 4000 leaves every zone and scan list before the shift, so no reference to slot
        // 3999 is moved onto another channel.
        refills |= updateChannelChange(d, ChannelRows, earlier);
    }

    // Records row - 1 .. 3998 move one slot down; every slot keeps its ID,
    // and the references to a moved channel in use follow it.
    const auto first = d.Channels.begin() + (row - 1);
    const auto end = d.Channels.begin() + ChannelRows;
    std::vector<std::int16_t> ids;
    ids.reserve(static_cast<std::size_t>(end - first));
    // The slot IDs are saved first, because move_backward carries each ID along with its record.
    for (auto it = first; it != end; ++it)
        ids.push_back(it->ID);
    ChannelRemap remap = identityChannelRemap();
    // Only channels in use get remapped, up to slot 3998, because slot 3999 was emptied above. For
    // example, inserting at row 10 maps index 9 to 10, 10 to 11, and so on, for each of them that
    // is in use.
    for (int k = row - 1; k < ChannelRows - 1; ++k)
        if (inUse(d.Channels[k].Valid))
            remap[k] = static_cast<std::int16_t>(k + 1);
    // Moving from the end lets each record land one slot lower without overwriting one that has
    // not yet moved.
    std::move_backward(first, end - 1, end);
    for (std::size_t k = 0; k < ids.size(); ++k)
        (first + static_cast<std::ptrdiff_t>(k))->ID = ids[k];
    remapChannelRefs(d, remap);

    // Valid 0 makes the paste's upkeep see a slot newly taken into use. If the clipboard holds no
    // channel, the paste does nothing and the slot stays out of use.
    d.Channels[row - 1].Valid = 0;
    refills |= pasteListRow(ctx, LtChannels, row).refills;
    // Zones and scan lists show their channels by name.
    refills.add(LtZones);
    refills.add(LtScanLists);
    return {true, refills};
}

GridRefills moveListRow(RowEditContext& ctx, int listType, int row, int direction)
{
    if (direction != -1 && direction != 1)
        return {};
    // For any other list, a move only copies the row to the clipboard.
    if (listType != LtChannels) {
        copyListRow(ctx, listType, row);
        return {};
    }
    const int other = row + direction;
    // Both rows must lie in 1..4000, so a move never enters or leaves the VFO rows.
    if (row < 1 || row > ChannelRows || other < 1 || other > ChannelRows)
        return {};
    swapListRecords(ctx.data, row - 1, other - 1, LtChannels);
    return {};
}

bool swapListRecords(DataSet& data, int a, int b, int listType)
{
    auto within = [&](int count) { return a >= 0 && b >= 0 && a < count && b < count; };
    // Each slot keeps its own number.
    auto swapKeepingIds = [&](auto& records) {
        auto& ra = records[static_cast<std::size_t>(a)];
        auto& rb = records[static_cast<std::size_t>(b)];
        std::swap(ra, rb);
        // std::swap also exchanges the IDs; swapping them back leaves each slot's number in place.
        std::swap(ra.ID, rb.ID);
    };
    switch (listType) {
    case LtChannels:
        if (!within(ChannelCount))
            return false;
        swapKeepingIds(data.Channels);
        break;
    case LtZones:
        if (!within(ZoneCount))
            return false;
        swapKeepingIds(data.Zones);
        break;
    case LtRoamChannels:
        if (!within(RoamChannelCount))
            return false;
        // Roaming channels have no ID, so the whole records are exchanged.
        std::swap(data.RoamChannels[static_cast<std::size_t>(a)], data.RoamChannels[static_cast<std::size_t>(b)]);
        break;
    default: return false;
    }
    // References are exchanged only after the records, and only for the three list types above.
    // Other types return false and touch nothing.
    swapListRefs(data, a, b, listType);
    return true;
}

bool isOnlyType1Contact(const DataSet& data, int index)
{
    auto isGroupCall = [](const ContactData& c) { return inUse(c.Valid) && c.Call_Type == 1; };
    // An index out of range, or a contact that is not itself a group call in use, gives false.
    if (index < 0 || index >= ContactCount || !isGroupCall(data.Contacts[static_cast<std::size_t>(index)]))
        return false;
    // Counts the group call contacts in use in the whole list; the result is true only when this
    // contact is the single one.
    const auto count = std::count_if(data.Contacts.begin(), data.Contacts.end(), isGroupCall);
    return count == 1;
}

} // namespace qm
