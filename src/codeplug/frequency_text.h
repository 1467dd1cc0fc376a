#pragma once
// Frequencies: their texts, the BCD form of the radio memory image, and the
// checks against the FM broadcast band and the ranges of the current band.
// A frequency is a double in MHz.
//
// The checks do not show anything themselves: a result with outOfRange set
// tells the caller to show the language text OutOfRangeText
// (exclamation icon) before it uses the replacement value.

#include "codeplug/band_table.h"
#include "common/language_keys.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qm {

inline constexpr LangKey OutOfRangeText = langKey(2001);

// round(f x 100) as six digits ("008750" for 87.5 MHz): FM broadcast
// channels, 10 kHz units. Empty for a negative f or one too large for 32 bits.
std::optional<std::u16string> freStr6(double f);
// round(f x 100000) as eight digits ("43850000" for 438.5 MHz): channel and
// option frequencies, 10 Hz units; nine digits from 1000 MHz. Empty for a
// negative f or one too large for 32 bits.
std::optional<std::u16string> freStr8(double f);

// The four BCD bytes of a frequency: the digit pairs of freStr8, most
// significant first (438.5 MHz gives 43 85 00 00). Empty when the
// frequency has no eight-digit text (negative, or 1000 MHz and more).
std::optional<std::array<std::uint8_t, 4>> encodeBcdFrequency(double f);
// The frequency of four BCD bytes: their joined hexadecimal text read as a
// number, divided by 100000. Empty when that text is not numeric (erased
// bytes FF FF FF FF, for one).
std::optional<double> decodeBcdFrequency(std::span<const std::uint8_t, 4> bytes);

struct CheckedFrequency {
    double value;
    bool outOfRange;
};

struct CheckedText {
    std::u16string text;
    bool outOfRange;
};

// True when low <= x <= high.
bool isInRange(double low, double high, double x);

// f inside the FM broadcast band [low, high]; otherwise the nearer limit,
// out of range.
CheckedFrequency checkFmFre(double f, double low, double high);
// A numeric text: checkFmFre of its value, as "#0.00". Otherwise the empty
// text, never out of range.
CheckedText showFmFre(std::u16string_view value, double low, double high);

// The element nearest to x, the first of equal distances; element 0 when
// none is nearer than 999 (and x itself for an empty array).
double getNearestValue(std::span<const double> values, double x);

// f moved onto the 50 Hz grid by the remainder of its 10 Hz count: 1 or 2
// down, 3 or 4 up. Only the shift is applied, so a part below 10 Hz stays.
double roundFreGrid(double f);

// Checks f against the receive (receive set) or transmit ranges of the band:
// inside one, f on the 50 Hz grid; outside every range, out of range with
// the default d when it is not 0, else the nearest range limit. Only the
// range slots that the band text filled take part.
CheckedFrequency checkBandFre(double f, double d, bool receive, const BandLimits& limits);
// A numeric text: checkBandFre of its value, as "#0.00000". Otherwise d
// (receive) or the low limit of the first transmit range, as "#0.00000",
// never out of range.
CheckedText showBandFre(std::u16string_view text, double d, bool receive, const BandLimits& limits);

// n truncated toward zero to a multiple of 10 (1257 -> 1250, -1257 -> -1250).
std::int16_t truncTen(std::int16_t n);
// The fine offset text: the value of text (d when not numeric) clamped to
// -1250..1250, rounded half to even, truncated to a multiple of 10.
std::u16string showLimit1250(std::u16string_view text, double d);

} // namespace qm
