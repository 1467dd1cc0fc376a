#pragma once
// Positions and radii as the position zone and APRS windows show them: a
// position as whole degrees with minutes ("#00.00") or as decimal degrees
// ("#0.00000"), and the radius in metres or feet, with the rules a box applies when it is
// left. A box's value is its text read as a decimal number with ".".

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

inline constexpr double MetresPerFoot = 0.3048;
inline constexpr double FeetPerMetre = 3.2808399;

// "#00.00": two decimals, at least two digits before the point.
std::u16string minutesText(double minutes);
// "#0.00000".
std::u16string degreesText(double degrees);

// degree + minutes / 60.
double decimalDegrees(int degree, double minutes);

// Decimal degrees as whole degrees and minutes; minutes that would show as
// "60.00" carry into the next degree.
struct DegreesAndMinutes {
    int degree = 0;
    std::u16string minutes;
};
DegreesAndMinutes toDegreesAndMinutes(double degrees);

// A minutes box left: "00.00" when its degree forbids minutes (90 of
// latitude, 180 of longitude) or it holds no number; 59.99 for 60 or more.
std::u16string leaveMinutes(std::u16string_view text, bool degreeForbidsMinutes);
// A decimal degree box left: no number is 0; beyond the limit (90 or 180)
// the limit.
std::u16string leaveDecimal(std::u16string_view text, double limit);
// The radius box left: in metres above 100000 "100000", below 9 "10"; in
// feet measured in whole metres the same limits, "328084" and "33". An
// empty box counts as 0.
std::u16string leaveRadius(std::u16string_view text, bool feet);

// The stored radius (metres) as the box shows it, and back.
std::u16string radiusText(std::int32_t metres, bool feet);
std::int32_t radiusMetres(std::u16string_view text, bool feet);

// The stored parts of a minutes value: the whole minutes and the
// hundredths (rounded, halves to even).
struct MinuteParts {
    std::int16_t whole = 0;
    std::int16_t hundredths = 0;
};
MinuteParts minuteParts(std::u16string_view text);

} // namespace qm
