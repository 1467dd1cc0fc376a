#pragma once
// Older data files for tests and benchmarks, built by walking the older
// layout (files/legacy_layout.h) the other way.

#include "codeplug/data_set.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qm::test {

// The format flags in their stored order: record C's bytes 234 (priority
// channels in the current coding), 235 (group lists current), 236 (digital
// contacts packed), 237 (received contacts packed) and 238 (counted).
using FormatFlagBytes = std::array<std::uint8_t, 5>;
inline constexpr FormatFlagBytes CountedPacked = {1, 1, 1, 1, 1};
inline constexpr FormatFlagBytes CountedPlain = {1, 1, 0, 0, 1};
inline constexpr FormatFlagBytes Full = {0, 0, 0, 0, 0};

void setFormatFlags(DataSet& data, const FormatFlagBytes& flags);

// Random values in every record of every list the older files carry, the
// records numbered by their slots and in use with the chance inUseShare.
// The header names "K414T", "V101" and band code 0; the 5-tone decode tones
// are not empty; contacts in use hold only what a packed store keeps.
void fillLegacyCodePlug(DataSet& data, std::uint32_t seed, double inUseShare);

// The bytes of an older data file of data, in the layout its format flags
// choose; with oldHead, the older head record.
std::vector<std::uint8_t> legacyFileBytes(DataSet& data, bool oldHead = false, int codePage = 1252);

// Where each row of the layout starts in legacyFileBytes(data), and where
// the last one ends.
std::vector<std::size_t> legacyRowOffsets(DataSet& data, int codePage = 1252);

// Calls f(list of a, the same list of b) for every list that the counted
// layout counts, as spans.
template <class F>
void forEachCountedList(DataSet& a, DataSet& b, F&& f)
{
    f(std::span(a.Channels), std::span(b.Channels));
    f(std::span(a.RadioIDs), std::span(b.RadioIDs));
    f(std::span(a.Zones), std::span(b.Zones));
    f(std::span(a.ScanLists), std::span(b.ScanLists));
    f(std::span(a.AddressBook), std::span(b.AddressBook));
    f(std::span(a.Contacts), std::span(b.Contacts));
    f(std::span(a.RxContacts), std::span(b.RxContacts));
    for (std::size_t k = 0; k < a.Legacy44.size(); ++k)
        f(std::span(a.Legacy44[k]), std::span(b.Legacy44[k]));
    for (std::size_t k = 0; k < a.Sms.size(); ++k)
        f(std::span(a.Sms[k]), std::span(b.Sms[k]));
    f(std::span(a.FM), std::span(b.FM));
    f(std::span(a.Legacy52), std::span(b.Legacy52));
    f(std::span(a.GroupLists), std::span(b.GroupLists));
}

} // namespace qm::test
