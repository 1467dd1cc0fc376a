#pragma once
// The contact ID tables that the radio searches by ID: one for the digital
// contacts, one for the received contacts. An entry is a contact key and
// the record it belongs to (a contact's index, a received record's offset
// in its store), sorted by key. The keys are prepared with the lists before
// an encode; the contact encoder sorts and writes them.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace qm {

struct IdTableEntry {
    std::int64_t key;
    std::uint32_t value;  // record index or store offset

    bool operator==(const IdTableEntry&) const = default;
};

struct ContactIdKeys {
    std::vector<IdTableEntry> contacts;  // the contacts in use, in list order
    std::vector<IdTableEntry> received;  // the received contacts in use, record j at j
};

// The key of a contact: 2 x v + (call type Mod 2), where v is the ID's
// eight-digit BCD form read as a binary number (ID 123 gives v = 0x123).
// An ID without an eight-digit form (negative, or above 99,999,999) gives
// the key of ID 0; the encoder refuses such a contact before any table is
// written.
std::int64_t contactKey(std::int32_t code, std::int16_t callType);

// Sorts by key in exactly the order that this selection sort leaves,
// equal keys included: for each position b, the first position from b on
// that holds a smallest key is exchanged with b. Done in O(n log n) by a
// tournament over (key, position) that replays those exchanges. onStep(b)
// is called at the start of each outer step b = 0 .. n - 2.
void sortIdTable(std::span<IdTableEntry> entries, const std::function<void(std::size_t)>& onStep = {});

// Leaves out every contact key that is also a received key; the others
// keep their order.
void dropSharedKeys(std::vector<IdTableEntry>& contacts, std::span<const IdTableEntry> received);

} // namespace qm
