#pragma once
// Bringing a stored number into the range its stores take. Every loader
// (data files of any kind, other models' files, the radio) ends with a
// pass that brings each value into the range both the data file writer and
// the radio codec accept, so that whatever opens can be saved and written.
// A value already in range is left as it is, its bytes untouched.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace qm {

// v into lo..hi (and into what V itself holds): a value below lo becomes
// lo, one above hi becomes hi, a floating-point value that is no number
// becomes lo. A float is taken down to the nearest float not above hi.
template <class V>
void fitInto(V& v, double lo, double hi)
{
    static_assert(std::is_arithmetic_v<V>);
    if constexpr (std::is_floating_point_v<V>) {
        double x = static_cast<double>(v);
        if (x >= lo && x <= hi)
            return;
        V fitted = static_cast<V>(x > hi ? hi : lo);
        if (static_cast<double>(fitted) > hi)
            fitted = std::nextafter(fitted, std::numeric_limits<V>::lowest());
        if (static_cast<double>(fitted) < lo)
            fitted = std::nextafter(fitted, std::numeric_limits<V>::max());
        v = fitted;
    } else {
        const double low = std::max(lo, static_cast<double>(std::numeric_limits<V>::lowest()));
        const double high = std::min(hi, static_cast<double>(std::numeric_limits<V>::max()));
        const auto n = static_cast<double>(v);
        if (n < low)
            v = static_cast<V>(std::ceil(low));
        else if (n > high)
            v = static_cast<V>(std::floor(high));
    }
}

// The largest value of n bytes (1..4) read as a number: 256^n - 1, and for
// four bytes the largest 32-bit signed value.
constexpr std::int64_t largestOfBytes(int n)
{
    return n >= 4 ? std::numeric_limits<std::int32_t>::max() : (std::int64_t{1} << (8 * n)) - 1;
}

} // namespace qm
