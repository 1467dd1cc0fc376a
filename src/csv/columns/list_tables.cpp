/*
 * Maps each list kind to its column table and turns a table's place into the address of one
 * record. Tables is indexed by kind, so its entries must stay in the order of the kind numbering;
 * findListTable returns null, and listCapacity returns -1, for any kind that isListKind rejects.
 */
#include "csv/columns/list_tables.h"

#include <array>

namespace qm::csv {
namespace {

// By list kind.
const std::array<const ListTable*, ListKindCount> Tables = {
    &ChannelTable,     &RadioIdTable,      &ZoneTable,        &ScanListTable,      &AddressBookTable,
    &ContactTable,     &SmsTable,          &FmTable,          &GroupListTable,     &FiveToneTable,
    &TwoToneTable,     &DtmfTable,         &QuickCallTable,   &StateTextTable,     &OneTouchKeyTable,
    &IdDatabaseTable,  &RepeaterOffsetTable, &RoamChannelTable, &RoamZoneTable,    &AprsTable,
    &PositionZoneTable, &AesKeyTable,      &Arc4KeyTable,
};

} // namespace

const ListTable* findListTable(int kind) { return isListKind(kind) ? Tables[static_cast<std::size_t>(kind)] : nullptr; }

std::int32_t listCapacity(int kind)
{
    const ListTable* table = findListTable(kind);
    return table ? table->capacity : -1;
}

std::byte* recordAt(DataSet& data, const ListTable& table, int index)
{
    // The address is the data set's start, plus the list's offset, plus index times the record
    // size. For example, index 2 with a 40-byte stride lies 80 bytes past the list's start. The
    // index is not checked against capacity.
    return reinterpret_cast<std::byte*>(&data) + table.place.offset +
           static_cast<std::size_t>(index) * table.place.stride;
}

const std::byte* recordAt(const DataSet& data, const ListTable& table, int index)
{
    return reinterpret_cast<const std::byte*>(&data) + table.place.offset +
           static_cast<std::size_t>(index) * table.place.stride;
}

} // namespace qm::csv
