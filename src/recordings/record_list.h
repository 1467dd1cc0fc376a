#pragma once
// The radio's recording list: the 32-byte directory units a list read
// brought, decoded into entries, filtered, sorted by start time and, when
// asked, thinned to the recordings that lie close in time to a neighbour.

#include "radio/link/list_transfer.h"
#include "recordings/record_filter.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qm {

using RecordTime = std::chrono::sys_seconds;

// One recording of the list.
struct RecordInfo {
    std::int32_t unitIndex = 0;  // position of its directory unit on the radio; play frames carry it
    std::int32_t recordId = 0;
    std::int32_t duration = 0;  // seconds
    std::int32_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;
    std::uint8_t kind = 0;      // RecordKind
    std::uint8_t callType = 0;  // 0 private, 1 group
    std::int32_t callNumber = 0;
    char16_t txFolder = 0;  // "A".."J"; 0: none
    char16_t rxFolder = 0;  // "0".."9"; 0: none
    RecordTime recordTime{};

    bool operator==(const RecordInfo&) const = default;
};

// Kinds of recording: odd ones are digital; kind / 2 is 0 for receive, 1
// for transmit.
enum RecordKind : std::uint8_t { AnaRx = 0, DigiRx = 1, AnaTx = 2, DigiTx = 3, LocalRec = 4 };

// The two layouts of a directory unit, named by the format byte the radio
// answers to "kindrecord". Format 1 radios keep their recordings as files
// on a removable drive.
enum class RecordFormat : std::uint8_t { Older = 0, Files = 1 };

// The entry of one unit, its start time not yet set; RecordID with bit 31
// set gives 0.
RecordInfo decodeDirectoryUnit(const ToolUnit& unit, RecordFormat format);

// The start time of the entry: its year, month and day, and hour, minute and
// second each taken mod 100. Empty when they form no date-time (a year
// outside 1..9999, month 0, 31 February, hour 24, ...).
std::optional<RecordTime> recordTimeOf(const RecordInfo& entry);

// Sets the entry's start time and tells whether it passes the filter. An
// entry without a valid start time never passes.
bool recordFilterPass(RecordInfo& entry, const RecordFilter& filter);

// The list of the units: every unit decoded, the entries that pass the
// filter sorted by start time (entries of equal times in the order the
// radio's list has always given them), then with the duration filter on
// only the entries whose neighbour in time lies within the interval range.
std::vector<RecordInfo> buildRecordList(std::span<const ToolUnit> units, RecordFormat format,
                                        const RecordFilter& filter);

// The time order of the list: ascending start times; the entries of one
// time take the order a queue gets when the list is walked from the start,
// where each entry of that time joins at the back and each entry of an
// earlier time moves the front entry to the back. O(n log n).
void sortByRecordTime(std::vector<RecordInfo>& list);

// True when the distance between the two start times, in whole seconds,
// lies within the filter's interval range.
bool isIntervalPair(const RecordInfo& a, const RecordInfo& b, const RecordFilter& filter);

} // namespace qm
