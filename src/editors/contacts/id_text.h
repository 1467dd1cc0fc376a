#pragma once
// The number in an ID or number box: only digits count, so a pasted "1e99"
// or "-5" is no number, and a text too long for a radio ID cannot
// overflow.

#include <cstdint>
#include <optional>
#include <string_view>

namespace qm {

inline constexpr std::int32_t MaxRadioId = 16'777'215;  // also the all-call ID

// The value of a text of 1 to 9 digits; none for any other text.
std::optional<std::int64_t> digitsNumber(std::u16string_view text);

} // namespace qm
