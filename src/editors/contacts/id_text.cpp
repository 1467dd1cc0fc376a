/*
 * Reads a box's text as a number only when it is 1 to 9 decimal digits; nine digits stay below
 * 10^9, so the int64 sum cannot overflow.
 */
#include "editors/contacts/id_text.h"

#include <algorithm>

namespace qm {

std::optional<std::int64_t> digitsNumber(std::u16string_view text)
{
    constexpr std::size_t MaxDigits = 9;
    if (text.empty() || text.size() > MaxDigits ||
        !std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    for (char16_t c : text)
        value = value * 10 + (c - u'0');
    return value;
}

} // namespace qm
