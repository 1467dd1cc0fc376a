/*
 * Converts the APRS altitude between the stored feet and the feet or metres the box shows. Every
 * conversion rounds through wholeUnits, and box text is read with parseNumber, so any unreadable
 * text counts as 0.
 */
#include "aprs/aprs_units.h"

#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm {
namespace {

// NaN and infinities give 0. Clamping in double before the cast keeps out-of-range values, such as
// 1e12, at the int32 limits, because casting an out-of-range double to an integer is undefined.
std::int32_t wholeUnits(double x)
{
    if (!std::isfinite(x))
        return 0;
    const double r = roundHalfEven(x);
    return static_cast<std::int32_t>(std::clamp(r, double(std::numeric_limits<std::int32_t>::min()),
                                                double(std::numeric_limits<std::int32_t>::max())));
}

// The box's text as a whole number; 0 when it holds none.
std::int32_t boxUnits(std::u16string_view text)
{
    return wholeUnits(parseNumber(text).value_or(0.0));
}

// Unit 0 is feet; every other unit value is treated as metres.
std::int32_t altitudeLimit(int unit) { return unit == 0 ? MaxAltitudeFeet : MaxAltitudeMetres; }

} // namespace

std::int32_t feetToMetres(std::int32_t feet) { return wholeUnits(feet * MetresPerFoot); }
std::int32_t metresToFeet(std::int32_t metres) { return wholeUnits(metres * FeetPerMetre); }

std::u16string altitudeText(std::int32_t feet, int unit)
{
    return decimalText(unit == 0 ? feet : feetToMetres(feet));
}

std::u16string clampedAltitudeText(std::u16string_view text, int unit)
{
    // For example "70000" in feet gives "65535", "-5" gives "0" and "abc" gives "0".
    return decimalText(std::clamp(boxUnits(text), 0, altitudeLimit(unit)));
}

std::u16string convertedAltitudeText(std::u16string_view text, int fromUnit, int toUnit)
{
    // Returns the same text unchanged when the unit stays the same, without parsing or rounding
    // it.
    if (fromUnit == toUnit)
        return std::u16string(text);
    const std::int32_t value = boxUnits(text);
    return decimalText(toUnit == 0 ? metresToFeet(value) : feetToMetres(value));
}

std::int32_t altitudeFeet(std::u16string_view text, int unit)
{
    const std::int32_t value = boxUnits(text);
    return unit == 0 ? value : metresToFeet(value);
}

} // namespace qm
