#pragma once
// The counts of records in use per list that the older data file layout and
// the related model's export carry before their lists, and the placement of
// the records such a file stores packed.
//
// Entry k of the count table belongs to list k: 0 channels (VFO records
// included), 1 radio IDs, 2 zones, 3 scan lists, 4 address book, 5 digital
// contacts, 6 received contacts, 7 to 9 legacy lists A to C, 10 to 13 the
// four prepared-SMS lists, 14 FM channels (FM VFO included), 15 legacy list
// D (with its blocks, list E), 16 receive group lists, 17 the 2-tone decode
// entries (counted only). The other entries are 0.

#include "codeplug/data_set.h"

#include <array>
#include <cstdint>

namespace qm {

inline constexpr int RecordCountEntries = 100;
inline constexpr int PlacedListCount = 17;  // entries 0..16
using RecordCounts = std::array<std::int32_t, RecordCountEntries>;

// The number of records in use of lists 0..17.
RecordCounts countUsedRecords(const DataSet& d);

// The loader of the older layout read counts[k] records into the first
// slots of list k (0..16), each numbered (ID) with the slot it belongs in.
// Every record then stands in slot ID - 1 and the slots no stored record
// names are not in use; every record's ID becomes its slot + 1. A record
// whose ID names no slot of its list stays where it is. When two records
// name one slot, the first stored wins and the other is dropped; no stored
// record is overwritten before it has been placed. Counts are clamped to
// the list. Files written in ascending record order are placed exactly as
// moving each record, from the last stored down, to its slot would.
void placeRecordsByID(DataSet& d, const RecordCounts& counts);

} // namespace qm
