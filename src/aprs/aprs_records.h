#pragma once
// The APRS records the radio received, as the viewer keeps them: reports
// (messages, positions, the digital reports and the rest) and weather
// reports, at most 256 of each. The store is a value; a window, a read or a
// loaded file each hold or make their own.

#include "codeplug/fixed_text.h"

#include <array>
#include <cstdint>
#include <memory>

namespace qm {

inline constexpr int AprsStoreCapacity = 256;

struct AprsReportData {
    std::int16_t InUse = 0;  // 1 for a record a read filled
    FixedText<8> CallSign;   // digital reports: the station text, no SSID
    std::uint8_t Ssid = 0;
    std::uint8_t DataHead = 0;    // first byte of the radio's data block, never shown
    std::uint8_t SymbolCode = 0;  // 33..126
    std::int16_t Direction = 0;   // degrees
    std::int32_t Distance = 0;    // metres
    FixedText<2> PercentText;
    std::uint8_t SymbolTable = 0;  // '/' primary, '\' alternate, another character an overlay, 0 none
    FixedText<3> TemperatureText;
    FixedText<20> ReceivedAt;  // "2024-5-1 9:3:7"
    std::array<FixedText<9>, 4> PathText;
    FixedText<203> InfoText;
    FixedText<5> CourseText;     // degrees
    FixedText<5> SpeedText;      // knots
    FixedText<6> AltitudeText;   // feet
    FixedText<20> LatitudeText;
    FixedText<20> LongitudeText;
    FixedText<45> SpareText;
    std::int16_t ReportType = 0;

    bool operator==(const AprsReportData&) const = default;
};

struct AprsWeatherData {
    std::int16_t InUse = 0;
    FixedText<8> CallSign;
    std::uint8_t Ssid = 0;
    FixedText<20> ReceivedAt;
    FixedText<8> ReportHead;
    FixedText<3> WindDirection;  // after "c"
    FixedText<3> WindSpeed;      // after "s"
    FixedText<3> WindGust;       // after "g"
    FixedText<3> Temperature;    // after "t"
    FixedText<3> RainHour;       // after "r"
    FixedText<3> RainDay;        // after "p"
    FixedText<3> RainMidnight;   // after "P"
    FixedText<2> Humidity;       // after "h"
    FixedText<5> Pressure;       // after "b"

    bool operator==(const AprsWeatherData&) const = default;
};

// Kinds of report (ReportType).
enum AprsReportType : std::int16_t {
    DigitalReport = 0, PositionReport = 2, TelemetryReport = 3, MessageReport = 4, ThirdPartyReport = 5,
    StatusReport = 6, NmeaReport = 8, UndefinedReport = 9,
};

struct AprsStore {
    std::array<AprsReportData, AprsStoreCapacity> reports{};
    std::array<AprsWeatherData, AprsStoreCapacity> weather{};
    std::int32_t reportCount = 0;   // used records at the front, 0..256
    std::int32_t weatherCount = 0;

    bool operator==(const AprsStore&) const = default;
};

// A store read from the radio, and how many of the radio's records it
// could not hold.
struct AprsReadResult {
    std::unique_ptr<AprsStore> store;
    std::int64_t leftOut = 0;
};

} // namespace qm
