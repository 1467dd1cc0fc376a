#pragma once
// The filter of the recording list and its keys in mysetup.ini, section
// "language", together with the recording window's serial port.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

struct ProgramContext;

struct RecordFilter {
    // Start values: what the window shows before anything was saved. The
    // dates are the zero date-time of the settings, 1899-12-30 00:00:00.
    static constexpr std::chrono::sys_seconds ZeroDate{std::chrono::sys_days{std::chrono::year{1899} / 12 / 30}};
    static constexpr std::int16_t AllKinds = 5;      // RecKind 5 or more keeps every kind
    static constexpr std::int16_t AllCallTypes = 2;  // RecAttr 2 or more keeps every call type
    static constexpr std::int32_t RangeLow = 1;      // the duration and interval boxes' first texts
    static constexpr std::int32_t RangeHigh = 999999;

    std::int16_t byTime = 0;  // above 0: the start time range applies
    std::chrono::sys_seconds startTime = ZeroDate;
    std::chrono::sys_seconds endTime = ZeroDate;
    std::int16_t recKind = AllKinds;
    std::int16_t recAttr = AllCallTypes;
    std::u16string callId;    // applies when it is a number
    std::int16_t byTime2 = 0;  // above 0: duration range and time-distance grouping apply
    std::int32_t startDuration = RangeLow;
    std::int32_t endDuration = RangeHigh;
    std::int32_t startInterval = RangeLow;
    std::int32_t endInterval = RangeHigh;

    bool operator==(const RecordFilter&) const = default;
};

// "StartTime" and "EndTime" as stored: "yyyy-MM-dd HH:mm:ss".
std::u16string dateTimeText(std::chrono::sys_seconds time);
std::optional<std::chrono::sys_seconds> parseDateTimeText(std::u16string_view text);

// Reads every key; a key that is missing or does not convert leaves its
// value as it was. "comPort" (the window's serial device) goes to port.
void loadRecordFilter(const ProgramContext& ctx, RecordFilter& filter, std::u16string& port);
// Writes "comPort" and the eleven filter keys.
void saveRecordFilter(ProgramContext& ctx, const RecordFilter& filter, std::u16string_view port);

} // namespace qm
