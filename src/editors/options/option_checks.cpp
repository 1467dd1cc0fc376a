/*
 * Checks the option boxes in whole 10 Hz units held in 64-bit integers: a text is parsed, turned
 * into units, clamped, moved onto the 50 Hz grid and written back with five decimals, so checking
 * an already checked text gives it back unchanged. The tone checks work on plain integers read
 * from the text, with 0 standing for no value.
 */
#include "editors/options/option_checks.h"

#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace qm {
namespace {

using Units = std::int64_t;  // 10 Hz
// One MHz is 100000 units of 10 Hz, so 438.0125 MHz is 43801250 units.
constexpr double UnitsPerMHz = 100000;
constexpr Units GridUnits = 5;  // 50 Hz

constexpr std::int32_t LowestTone = 300;
constexpr std::int32_t HighestTone = 3000;
constexpr std::int32_t LongestTone = 200;
constexpr std::int32_t ToneTimeStep = 10;

// An empty result makes every caller treat the text or limit as no number.
std::optional<Units> unitsOf(double mhz) { return toInt64(mhz * UnitsPerMHz); }

std::u16string unitsText(Units units) { return formatFixed(static_cast<double>(units) / UnitsPerMHz, 5); }

// Only the digits with at most one point in between: what the limit boxes
// let through, and a number to read.
std::optional<Units> typedUnits(std::u16string_view text)
{
    // Rejects texts such as "1.2.3" before parsing; an empty text is no number.
    if (text.empty() || std::count(text.begin(), text.end(), u'.') > 1)
        return std::nullopt;
    auto value = parseDecimal(text);
    return value ? unitsOf(*value) : std::nullopt;
}

// The nearest frequency on the 50 Hz grid: 10 and 20 Hz above it go down,
// 30 and 40 Hz go up.
Units onGrid(Units units)
{
    const Units r = units % GridUnits;
    // Example: 43801253 units has remainder 3 and goes up by 2 to 43801255; 43801252 has remainder
    // 2 and goes down to 43801250.
    return r == 0 ? units : (r <= 2 ? units - r : units + (GridUnits - r));
}

// A text that is no 32-bit integer counts as 0, which both tone checks pass through as 0.
std::int32_t typedNumber(std::u16string_view text) { return parseInt32(text).value_or(0); }

} // namespace

std::u16string acceptedText(BoxGroup group, std::u16string_view text)
{
    std::u16string kept;
    for (char16_t c : text) {
        switch (group) {
        case BoxGroup::Cell:
            // Lower-case letters are raised before the test, so "ab1" is kept as "AB1".
            if (c >= u'a' && c <= u'z')
                c = static_cast<char16_t>(c - u'a' + u'A');
            if (isDigit(c) || (c >= u'A' && c <= u'Z'))
                kept.push_back(c);
            break;
        case BoxGroup::Limit:
            if (isDigit(c) || c == u'.')
                kept.push_back(c);
            break;
        case BoxGroup::GpsText:
            // Printable ASCII only, from space (32) to tilde (126).
            if (c >= 32 && c < 127)
                kept.push_back(c);
            break;
        case BoxGroup::Password:
        case BoxGroup::ToneFrequency:
        case BoxGroup::ToneTime:
            if (isDigit(c))
                kept.push_back(c);
            break;
        }
    }
    // The cut comes after filtering, so dropped characters do not use up the box length.
    kept.resize(std::min<std::size_t>(kept.size(), static_cast<std::size_t>(boxLength(group))));
    return kept;
}

std::u16string frequencyText(double mhz) { return formatFixed(mhz, 5); }

std::u16string frequencyText(float mhz)
{
    char digits[32];
    // to_chars without a format writes the shortest decimal that reads back as the same float,
    // such as "438.0125", not the longer expansion the float would give as a double.
    auto written = std::to_chars(digits, digits + sizeof digits, mhz);
    std::u16string shortest(digits, written.ptr);
    // When the written text cannot be parsed, the float itself is formatted.
    return formatFixed(parseDecimal(shortest).value_or(mhz), 5);
}

std::u16string checkFrequencyText(std::u16string_view text, double low, double high,
                                  std::u16string_view fallbackText)
{
    std::optional<Units> typed = typedUnits(text);
    std::optional<Units> lowUnits = unitsOf(low);
    std::optional<Units> highUnits = unitsOf(high);
    if (!typed || !lowUnits || !highUnits)
        return std::u16string(fallbackText);
    // Clamped to low from below and high from above, then put on the grid: with limits 400 and
    // 470, "480" gives "470.00000".
    Units units = *typed < *lowUnits ? *lowUnits : std::min(*typed, *highUnits);
    return unitsText(onGrid(units));
}

std::u16string shiftedFrequencyText(std::u16string_view text, int mhz)
{
    std::optional<Units> units = typedUnits(text);
    // A text that is no number comes back unchanged; whole MHz shift exactly, so "438.01250" moved
    // by -5 gives "433.01250".
    return units ? unitsText(*units + static_cast<Units>(mhz * UnitsPerMHz)) : std::u16string(text);
}

bool isFrequency(std::u16string_view text, double mhz)
{
    std::optional<Units> units = typedUnits(text);
    // Both sides become whole 10 Hz units before the comparison; a text that is no number never
    // matches.
    return units && units == unitsOf(mhz);
}

std::int32_t checkToneFrequency(std::u16string_view text)
{
    const std::int32_t v = typedNumber(text);
    // Example: 250 gives 0, 1200 stays 1200, 4000 gives 3000.
    return v < LowestTone ? 0 : std::min(v, HighestTone);
}

std::int32_t checkToneTime(std::u16string_view text)
{
    const std::int32_t v = std::clamp(typedNumber(text), 0, LongestTone);
    // Integer division rounds down: 157 gives 150, 999 is clamped to 200, a negative number gives
    // 0.
    return v / ToneTimeStep * ToneTimeStep;
}

} // namespace qm
