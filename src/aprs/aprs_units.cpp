#include "aprs/aprs_units.h"

#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm {
namespace {

std::int32_t wholeUnits(double x)
{
    if (!std::isfinite(x))
        return 0;
    const double r = roundHalfEven(x);
    return static_cast<std::int32_t>(std::clamp(r, double(std::numeric_limits<std::int32_t>::min()),
                                                double(std::numeric_limits<std::int32_t>::max())));
}

// The box's text as a whole number; 0 when it holds none.
std::int32_t wholeValue(std::u16string_view text)
{
    return wholeUnits(parseNumber(text).value_or(0.0));
}

std::int32_t altitudeLimit(int unit) { return unit == 0 ? MaxAltitudeFeet : MaxAltitudeMetres; }

// "#00.00": two integer digits at least.
std::u16string twoDigitMinutes(double minutes)
{
    std::u16string text = formatFixed(minutes, 2);
    if (minutes >= 0 && text.size() < 5)
        text.insert(0, 5 - text.size(), u'0');
    return text;
}

} // namespace

std::int32_t feetToMetres(std::int32_t feet) { return wholeUnits(feet * MetresPerFoot); }
std::int32_t metresToFeet(std::int32_t metres) { return wholeUnits(metres * FeetPerMetre); }

std::u16string altitudeText(std::int32_t feet, int unit)
{
    return decimalText(unit == 0 ? feet : feetToMetres(feet));
}

std::u16string clampedAltitudeText(std::u16string_view text, int unit)
{
    return decimalText(std::clamp(wholeValue(text), 0, altitudeLimit(unit)));
}

std::u16string convertedAltitudeText(std::u16string_view text, int fromUnit, int toUnit)
{
    if (fromUnit == toUnit)
        return std::u16string(text);
    const std::int32_t value = wholeValue(text);
    return decimalText(toUnit == 0 ? metresToFeet(value) : feetToMetres(value));
}

std::int32_t altitudeFeet(std::u16string_view text, int unit)
{
    const std::int32_t value = wholeValue(text);
    return unit == 0 ? value : metresToFeet(value);
}

double decimalDegrees(int degrees, int minutes, int hundredths)
{
    return degrees + (minutes + hundredths * 0.01) / 60.0;
}

std::u16string minutesText(int minutes, int hundredths) { return twoDigitMinutes(minutes + hundredths * 0.01); }

std::u16string degreesText(double degrees) { return formatFixed(degrees, 5); }

std::u16string checkedMinutesText(std::u16string_view text, bool atTopDegree)
{
    const std::optional<double> value = parseNumber(text);
    if (atTopDegree || !value)
        return u"00.00";
    return twoDigitMinutes(*value >= 60 ? 59.99 : *value);
}

std::u16string checkedDecimalText(std::u16string_view text, double limit)
{
    const std::optional<double> value = parseNumber(text);
    if (!value)
        return u"0.00000";
    return degreesText(std::min(*value, limit));
}

DegreesMinutes toDegreesMinutes(double degrees)
{
    double whole = std::trunc(degrees);
    std::u16string minutes = twoDigitMinutes((degrees - whole) * 60);
    if (minutes == u"60.00") {
        whole += 1;
        minutes = twoDigitMinutes(0);
    }
    return {static_cast<int>(whole), minutes};
}

double fromDegreesMinutes(int degrees, std::u16string_view minutes)
{
    return parseNumber(minutes).value_or(0.0) / 60.0 + degrees;
}

StoredMinutes storedMinutes(std::u16string_view minutes)
{
    const double x = parseNumber(minutes).value_or(0.0);
    const double whole = std::trunc(x);
    return {static_cast<std::int16_t>(std::clamp(whole, -32768.0, 32767.0)),
            static_cast<std::int16_t>(std::clamp(roundHalfEven((x - whole) * 100), -32768.0, 32767.0))};
}

} // namespace qm
