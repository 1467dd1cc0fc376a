#pragma once
// The texts of Standard tree values: whole numbers in decimal, floating
// numbers in fixed notation with "." as the decimal point, rounded to their
// significant digits, without trailing zeros and never with an exponent,
// and fixed texts as a reader takes them (trailing blanks removed, then cut
// at the first NUL).

#include "codeplug/fixed_text.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace qm {

void appendWholeNumber(std::u16string& out, std::int64_t n);
// 438.125 is "438.125", 430 is "430", 0 and -0 are "0".
void appendFloatingNumber(std::u16string& out, double x, int significantDigits);

// A field's node text: a single-precision number to 7 significant digits,
// a double-precision one to 15.
template <class V>
void appendNodeText(std::u16string& out, const V& v)
{
    if constexpr (std::is_same_v<V, float>)
        appendFloatingNumber(out, v, 7);
    else if constexpr (std::is_same_v<V, double>)
        appendFloatingNumber(out, v, 15);
    else if constexpr (std::is_arithmetic_v<V>)
        appendWholeNumber(out, v);
    else
        out.append(rtrimNullView(v.raw()));
}

} // namespace qm
