#pragma once
// The lists that CSV files carry, numbered 0 to 22 by the CSV import and
// export on their own (the list pages number theirs differently).

#include <cstdint>

namespace qm::csv {

enum CsvListKind : std::int16_t {
    KindChannels = 0,
    KindRadioIds = 1,
    KindZones = 2,
    KindScanLists = 3,
    KindAddressBook = 4,
    KindContacts = 5,
    KindSms = 6,
    KindFmChannels = 7,
    KindRxGroupLists = 8,
    KindFiveToneIds = 9,
    KindTwoToneIds = 10,
    KindDtmfIds = 11,
    KindQuickCalls = 12,
    KindStateTexts = 13,
    KindOneTouchKeys = 14,
    KindIdDatabase = 15,
    KindRepeaterOffsets = 16,
    KindRoamingChannels = 17,
    KindRoamingZones = 18,
    KindAprs = 19,
    KindPositionZones = 20,
    KindAesKeys = 21,
    KindArc4Keys = 22,
};

inline constexpr int ListKindCount = 23;

constexpr bool isListKind(int kind) { return kind >= 0 && kind < ListKindCount; }

// A line holds at most this many cells.
inline constexpr int MaxLineCells = 300;

} // namespace qm::csv
