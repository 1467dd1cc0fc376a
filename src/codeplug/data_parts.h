#pragma once
// The parts of a data set: its lists and the records outside them, one part
// each (the legacy records with their blobs). An operation that works on a
// scratch set starts it with the parts it needs and commits only those, so
// that no operation copies, clears or touches a whole data set it does not
// need. Every byte copied between data sets here is counted.

#include "codeplug/data_set.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace qm {

enum class DataPart : int {
    Globe,
    Channels,
    RadioIDs,
    Zones,
    ScanLists,
    AddressBook,
    Contacts,
    RxContacts,
    Legacy44,
    Sms,
    FM,
    Legacy52,  // with LegacyBlobs and LegacyBlobBytes
    GroupLists,
    CodePairs,
    AutoRepFreqs,
    Tone2Decode,
    ToneTips,
    GpsExampleText,
    Aprs,
    RoamChannels,
    RoamZones,
    OptionEx,
    TxAlias,
    AesKeys,
    Arc4Keys,
    PositionZones,
};
inline constexpr int DataPartCount = 26;

class DataParts {
public:
    constexpr DataParts() = default;
    constexpr DataParts(std::initializer_list<DataPart> parts)
    {
        for (DataPart p : parts)
            bits_ |= bit(p);
    }
    static constexpr DataParts all() { return DataParts((std::uint32_t{1} << DataPartCount) - 1); }

    constexpr bool has(DataPart p) const { return (bits_ & bit(p)) != 0; }
    constexpr DataParts operator|(DataParts o) const { return DataParts(bits_ | o.bits_); }
    constexpr DataParts operator~() const { return DataParts(~bits_ & all().bits_); }
    constexpr DataParts without(DataPart p) const { return DataParts(bits_ & ~bit(p)); }
    constexpr bool operator==(const DataParts&) const = default;

private:
    constexpr explicit DataParts(std::uint32_t bits) : bits_(bits) {}
    static constexpr std::uint32_t bit(DataPart p) { return std::uint32_t{1} << static_cast<int>(p); }
    std::uint32_t bits_ = 0;
};

// Bytes the parts take in a set.
std::size_t partBytes(const DataSet& d, DataParts parts);

// Copies the parts of from into to. A copy of every part but, perhaps, the
// position zones leaves the two sets sharing the pages of their lists until
// either writes one, and copies only what sharing takes: the pages from
// wrote since the two last shared, or, when a third set shares them too or
// the two share nothing yet, one copy of from. Where the system cannot
// share pages, every byte is copied.
void copyParts(const DataSet& from, DataSet& to, DataParts parts);

// A new set holding a copy of the parts of from, in memory of its own that
// shares no page; every other part is zero and takes no memory until
// written.
std::unique_ptr<DataSet> scratchWith(const DataSet& from, DataParts parts);

// Makes target hold the parts of scratch, the rest staying as it was, by
// whichever copies fewer bytes: the parts into target, or target's other
// parts into scratch, which then takes target's place (the two sets are
// exchanged; the old one is freed with scratch).
void commitScratch(std::unique_ptr<DataSet>& target, std::unique_ptr<DataSet> scratch, DataParts parts);

// The bytes copied between data sets by the functions above since the
// program started, pages copied for sharing included (for the benchmarks).
std::uint64_t dataBytesCopied();

} // namespace qm
