/*
 * Turns MHz values into digit texts, BCD bytes and display texts, and checks them against limits.
 * freStr6 and freStr8 share one scaling helper. encodeBcdFrequency packs the freStr8 digits, and
 * decodeBcdFrequency reads the bytes back through their hexadecimal text. checkBandFre keeps an
 * in-range value after roundFreGrid snaps it, and otherwise picks a replacement with
 * getNearestValue. The show functions parse the text, run the matching check and format the
 * result.
 */
#include "codeplug/frequency_text.h"

#include "codeplug/digit_text.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qm {
namespace {

// When toInt32 fails or the scaled value is negative, there is no text; otherwise formatDigits
// pads the number to the given digit count.
std::optional<std::u16string> unitDigits(double f, double unitsPerMHz, int digits)
{
    auto n = toInt32(f * unitsPerMHz);
    if (!n || *n < 0)
        return std::nullopt;
    return formatDigits(*n, digits);
}

} // namespace

std::optional<std::u16string> freStr6(double f) { return unitDigits(f, 100, 6); }

std::optional<std::u16string> freStr8(double f) { return unitDigits(f, 100000, 8); }

std::optional<std::array<std::uint8_t, 4>> encodeBcdFrequency(double f)
{
    auto digits = freStr8(f);
    std::array<std::uint8_t, 4> bytes{};
    // The size test turns away the nine-digit text of 1000 MHz and above, because four bytes hold
    // only eight BCD digits.
    if (!digits || digits->size() != 8 || !packBcd(*digits, bytes))
        return std::nullopt;
    return bytes;
}

std::optional<double> decodeBcdFrequency(std::span<const std::uint8_t, 4> bytes)
{
    auto v = parseNumber(bcdText(bytes));
    if (!v)
        return std::nullopt;
    // Example: bytes 14 65 20 00 give the text 14652000, which divides to 146.52 MHz.
    return *v / 100000;
}

bool isInRange(double low, double high, double x) { return low <= x && x <= high; }

CheckedFrequency checkFmFre(double f, double low, double high)
{
    if (f < low)
        return {low, true};
    if (f > high)
        return {high, true};
    return {f, false};
}

CheckedText showFmFre(std::u16string_view value, double low, double high)
{
    auto v = parseNumber(value);
    if (!v)
        return {{}, false};
    CheckedFrequency c = checkFmFre(*v, low, high);
    return {formatFixed(c.value, 2), c.outOfRange};
}

double getNearestValue(std::span<const double> values, double x)
{
    if (values.empty())
        return x;
    double best = 999.0;
    std::size_t index = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (std::abs(values[i] - x) < best) {
            best = std::abs(values[i] - x);
            index = i;
        }
    }
    return values[index];
}

double roundFreGrid(double f)
{
    auto n = toInt64(f * 100000);
    if (!n)
        return f;
    // Example: 438.50003 counts 43850003 with remainder 3, so it moves up 2 units to 438.50005;
    // 438.50001 moves down to 438.50000. A negative count gives a remainder of -1..-4, which no
    // branch takes, so f comes back unchanged.
    std::int64_t r = (*n % 100000) % 5;  // keeps the sign of n
    if (r == 1 || r == 2)
        return f - static_cast<double>(r) / 100000;
    if (r == 3 || r == 4)
        return f + static_cast<double>(5 - r) / 100000;
    return f;
}

CheckedFrequency checkBandFre(double f, double d, bool receive, const BandLimits& limits)
{
    const auto& low = receive ? limits.RxLowLimits : limits.TxLowLimits;
    const auto& high = receive ? limits.RxHighLimits : limits.TxHighLimits;
    const auto& filled = receive ? limits.RxRangeText : limits.TxRangeText;
    std::vector<double> ends;
    for (std::size_t k = 0; k < low.size(); ++k) {
        if (filled[k].empty())
            continue;  // a slot the band text left unset holds no range
        if (isInRange(low[k], high[k], f))
            return {roundFreGrid(f), false};
        ends.push_back(low[k]);
        ends.push_back(high[k]);
    }
    // Example: with d 0 and filled ranges 136..174 and 400..480, f = 500 collects the ends 400,
    // 480, 136 and 174 and returns 480. When no slot is filled the result is d, even when d is 0.
    return {d != 0 || ends.empty() ? d : getNearestValue(ends, f), true};
}

CheckedText showBandFre(std::u16string_view text, double d, bool receive, const BandLimits& limits)
{
    auto v = parseNumber(text);
    if (!v)
        return {formatFixed(receive ? d : limits.TxLowLimits[0], 5), false};
    CheckedFrequency c = checkBandFre(*v, d, receive, limits);
    return {formatFixed(c.value, 5), c.outOfRange};
}

std::int16_t truncTen(std::int16_t n) { return static_cast<std::int16_t>(n / 10 * 10); }

std::u16string showLimit1250(std::u16string_view text, double d)
{
    // Example: "1257.6" stays 1257.6 after the clamp, converts to 1258 and truncates to 1250;
    // "-3000" clamps to -1250.
    double v = std::clamp(parseNumber(text).value_or(d), -1250.0, 1250.0);
    return numToText(truncTen(toInt16(v).value_or(0)));
}

} // namespace qm
