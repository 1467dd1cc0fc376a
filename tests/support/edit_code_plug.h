#pragma once
// A small code plug for the tests of record and row editing: few records,
// each reference kind used at least once, so a test sees which references
// an edit moves.
//
// Channels (index: name, kind): 0 "Ana 1", 1 "Digi 2", 2 "Ana 3",
// 3 "Digi 4", 4 "Ana 5", 5 "Digi 6", 9 "Ana 10", 3999 "Last" (analog),
// and the two VFOs. Digital channels name contacts (1: contact 1, 3:
// contact 0, 5: contact 2), radio ID 0, receive group list 1.
// Zones: 0 "Zone A" members 0, 1, 2, 4, current 4 and 1; 1 "Zone B"
// members 4, 9, 3999, VFO A, current 3999 and 9.
// Scan list 0 "Scan 1": members 1, 2, 4, 9; priority channel 5 (stored 6)
// and the selected channel (1). Channels 1 and 2 scan it.
// Radio IDs 0 "Me", 1 "Me too". Contacts: 0 "TG 9" group call, 1 "Bob"
// private, 2 "All" all call, 3 "TG 91" group call. Receive group list 0
// "RX Group" holds contacts 0 and 3.
// One-touch keys: key 0 calls contact 1 (CallList 2, kind 2), key 1
// contact 0 (CallList 1, kind 1). Alert: analog channel 4, digital channel
// 5, DTMF tone 0. Options: working zones 1 and 0, priority zone A 2
// (1-based), working FM channel 3, UHF repeater offset entry 1.
// FM channels 0..3 and the FM VFO; roaming channels 0..2 "Roam 1".."Roam 3"
// and roaming zone 0 "Roam Zone" with members 0, 2, 1; one entry in use of
// each encode list; one message in SMS lists 1 and 4.

#include "codeplug/data_set.h"

#include <memory>
#include <vector>

namespace qm::test {

std::unique_ptr<DataSet> editCodePlug();

// The members of a list, as far as its count says.
std::vector<int> membersOf(const ZoneData& zone);
std::vector<int> membersOf(const ScanData& scan);
std::vector<int> membersOf(const GCallData& list);
std::vector<int> membersOf(const RomaZoneData& zone);

// A copy on the heap: a data set is far too big for the stack.
std::unique_ptr<DataSet> copyOf(const DataSet& data);

} // namespace qm::test
