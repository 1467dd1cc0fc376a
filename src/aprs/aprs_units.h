#pragma once
// The APRS beacon's position and altitude as the settings window shows and
// stores them: degrees with whole minutes and hundredths of a minute in the
// record, decimal degrees or degrees and minutes in the boxes, feet in the
// record and feet or metres in the box. Pure functions of their values.

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

inline constexpr double MetresPerFoot = 0.3048;
inline constexpr double FeetPerMetre = 3.2808399;

// The altitude box's limits: 65535 ft, or 19975 m (65535 ft).
inline constexpr std::int32_t MaxAltitudeFeet = 65535;
inline constexpr std::int32_t MaxAltitudeMetres = 19975;

// Whole units, halves to the even neighbour; saturating at the 32-bit range.
std::int32_t feetToMetres(std::int32_t feet);
std::int32_t metresToFeet(std::int32_t metres);

// The altitude the box shows for a stored value in feet: unit 0 feet,
// any other unit metres.
std::u16string altitudeText(std::int32_t feet, int unit);
// The box's text clamped to 0..the unit's limit; an empty or non-numeric
// text stands for 0.
std::u16string clampedAltitudeText(std::u16string_view text, int unit);
// The box's text as a whole number in the unit, converted into the other
// unit when the unit changes.
std::u16string convertedAltitudeText(std::u16string_view text, int fromUnit, int toUnit);
// The stored value in feet of the box's text in the unit.
std::int32_t altitudeFeet(std::u16string_view text, int unit);

// Degrees plus minutes and hundredths of a minute, in decimal degrees.
double decimalDegrees(int degrees, int minutes, int hundredths);
// Minutes and hundredths as the minutes box shows them ("05.07").
std::u16string minutesText(int minutes, int hundredths);
// Decimal degrees as their box shows them ("22.50833").
std::u16string degreesText(double degrees);

// The minutes box on leaving it: "00.00" at the top degree of the axis
// (90 or 180) or for a non-numeric text, 59.99 for 60 and more, formatted
// "#00.00".
std::u16string checkedMinutesText(std::u16string_view text, bool atTopDegree);
// A decimal-degree box on leaving it: "0.00000" for a non-numeric text,
// at most the limit (90 or 180), formatted "#0.00000".
std::u16string checkedDecimalText(std::u16string_view text, double limit);

// A position in degrees and minutes.
struct DegreesMinutes {
    int degrees = 0;
    std::u16string minutes;  // "#00.00"
};
// Decimal degrees split into whole degrees and minutes; minutes that would
// show as "60.00" carry into the next degree.
DegreesMinutes toDegreesMinutes(double degrees);
// Degrees and minutes text back into decimal degrees.
double fromDegreesMinutes(int degrees, std::u16string_view minutes);

// The minutes text as stored: whole minutes and hundredths (rounded).
struct StoredMinutes {
    std::int16_t minutes = 0;
    std::int16_t hundredths = 0;
};
StoredMinutes storedMinutes(std::u16string_view minutes);

} // namespace qm
