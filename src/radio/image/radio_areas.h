#pragma once
// Where the record kinds lie in the radio's memory: every area the codec
// writes and reads, written once. Record lists are given by their first
// address, record size and, for lists spread over 256 KiB banks, how many
// records each bank holds at its start.

#include <cstdint>

namespace qm::area {

struct RecordList {
    std::uint32_t base;
    std::uint32_t size;              // bytes per record
    std::uint32_t perBank = 0;       // records at the start of each bank; 0 = no banks
    std::uint32_t bankSize = 0x40000;

    constexpr std::uint32_t address(int i) const
    {
        auto n = static_cast<std::uint32_t>(i);
        return perBank == 0 ? base + n * size : base + n / perBank * bankSize + n % perBank * size;
    }
};

// A fixed stretch of bytes: an in-use bitmap, an index table.
struct Stretch {
    std::uint32_t address;
    std::uint32_t length;
};

// Channels 1..4000, VFO A and VFO B: 128 records of 64 bytes per bank; two
// more bytes of each lie 0x2000 further on.
inline constexpr RecordList Channels{0x800000, 64, 128};
inline constexpr std::uint32_t ChannelExtension = 0x2000;
inline constexpr Stretch ChannelInUse{0x24C1500, 512};

// Radio IDs.
inline constexpr RecordList RadioIds{0x2580000, 32};
inline constexpr Stretch RadioIdInUse{0x24C1320, 32};

// Zones: name entries, member lists of 256 two-byte slots, and the member
// slots of each zone's A and B channel.
inline constexpr Stretch ZoneInUse{0x24C1300, 32};
inline constexpr Stretch ZoneHidden{0x24C1360, 32};
inline constexpr RecordList ZoneNames{0x2540000, 32};
inline constexpr RecordList ZoneMembers{0x1000000, 512};
inline constexpr Stretch ZoneAPositions{0x2500100, 512};
inline constexpr Stretch ZoneBPositions{0x2500300, 512};

// Analog address book: per entry an index byte (the record it names) and a
// presence byte, then the records.
inline constexpr Stretch AddressBookIndex{0x2900000, 128};
inline constexpr Stretch AddressBookPresence{0x2900100, 128};
inline constexpr RecordList AddressBook{0x2940000, 24};

// Prepared SMS: presence bytes, the slot of the first message, a header per
// message and its text slot, eight texts per bank.
inline constexpr Stretch SmsPresence{0x1640800, 128};
inline constexpr Stretch SmsFirst{0x1640880, 1};
inline constexpr RecordList SmsHeaders{0x1640000, 16};
inline constexpr RecordList SmsTexts{0x2140000, 256, 8};
inline constexpr std::uint32_t SmsTextWritten = 201;  // 200 text bytes and a 0

// FM broadcast channels 1..100 and the FM VFO.
inline constexpr RecordList FmChannels{0x2480000, 4};
inline constexpr std::uint32_t FmVfoEntry = 0x2480200;
inline constexpr Stretch FmInUse{0x2480210, 16};
inline constexpr Stretch FmScan{0x2480220, 16};

} // namespace qm::area
