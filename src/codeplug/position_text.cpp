/*
 * Turns position and radius values into the text their boxes show, reads that text back, and
 * applies each box's rules when it is left. Box text is read through valueOf, so text that does
 * not parse counts as 0 everywhere except in leaveMinutes, which tests the parse result itself.
 */
#include "codeplug/position_text.h"

#include "platform/number_text.h"

#include <cmath>

namespace qm {
namespace {

constexpr int LeastRadius = 9;         // metres
constexpr int LargestRadius = 100000;  // metres

double valueOf(std::u16string_view text) { return parseDecimal(text).value_or(0.0); }

std::int64_t wholeRounded(double x) { return static_cast<std::int64_t>(roundHalfEven(x)); }

} // namespace

std::u16string minutesText(double minutes)
{
    std::u16string text = formatFixed(minutes, 2);
    const std::size_t point = text.find(u'.');
    const bool negative = !text.empty() && text[0] == u'-';
    // Subtracting the sign leaves the count of digits before the point. With fewer than two
    // digits, a "0" goes in after the sign, so 5.3 gives "05.30" and -5.3 gives "-05.30".
    if (point - (negative ? 1 : 0) < 2)
        text.insert(negative ? 1 : 0, 1, u'0');
    return text;
}

std::u16string degreesText(double degrees) { return formatFixed(degrees, 5); }

double decimalDegrees(int degree, double minutes) { return degree + minutes / 60.0; }

DegreesAndMinutes toDegreesAndMinutes(double degrees)
{
    // Floor rounds negative values downward, so -12.5 gives degree -13 and minutes "30.00".
    double whole = std::floor(degrees);
    // Example: 12.99999 gives 59.9994 minutes, which shows as "60.00", so the value becomes 13
    // degrees and "00.00". The test uses the shown text so that rounding decides the carry.
    if (minutesText((degrees - whole) * 60.0) == u"60.00") {
        degrees = whole + 1;
        whole = degrees;
    }
    return {static_cast<int>(whole), minutesText((degrees - whole) * 60.0)};
}

std::u16string leaveMinutes(std::u16string_view text, bool degreeForbidsMinutes)
{
    const std::optional<double> value = parseDecimal(text);
    if (degreeForbidsMinutes || !value)
        return u"00.00";
    // The clamp uses the parsed value, so 75 becomes "59.99" while 7.5 becomes "07.50".
    return minutesText(*value >= 60.0 ? 59.99 : *value);
}

std::u16string leaveDecimal(std::u16string_view text, double limit)
{
    const double value = valueOf(text);
    return degreesText(value > limit ? limit : value);
}

std::u16string leaveRadius(std::u16string_view text, bool feet)
{
    const double value = valueOf(text);
    // Feet are compared as whole metres. 30 ft is 9.144 m, which rounds to 9 and keeps its text.
    // 25 ft is 7.62 m, which rounds to 8 and becomes "33". A text within the limits is returned as
    // typed, not reformatted.
    const double metres = feet ? static_cast<double>(wholeRounded(value * MetresPerFoot)) : value;
    if (metres > LargestRadius)
        return feet ? u"328084" : u"100000";
    if (metres < LeastRadius)
        return feet ? u"33" : u"10";
    return std::u16string(text);
}

std::u16string radiusText(std::int32_t metres, bool feet)
{
    // Example: 10 m is 32.81 ft, which shows as "33"; 100000 m shows as "328084".
    return decimalText(feet ? wholeRounded(metres * FeetPerMetre) : metres);
}

std::int32_t radiusMetres(std::u16string_view text, bool feet)
{
    const double value = valueOf(text);
    return static_cast<std::int32_t>(feet ? wholeRounded(value * MetresPerFoot) : wholeRounded(value));
}

MinuteParts minuteParts(std::u16string_view text)
{
    const double value = valueOf(text);
    const double whole = std::floor(value);
    // Example: "12.34" gives 12 and 34. A negative value floors downward, so -1.25 gives -2 and
    // 75.
    return {static_cast<std::int16_t>(whole), static_cast<std::int16_t>(wholeRounded((value - whole) * 100.0))};
}

} // namespace qm
