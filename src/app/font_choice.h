#pragma once
// The font dialog's selection: the listed font whose name equals the text
// typed, ignoring letter case.

#include <span>
#include <string>
#include <string_view>

namespace qm {

// The index of the last name equal to text ignoring case; -1 when none is.
int fontEntryByName(std::span<const std::u16string> names, std::u16string_view text);

} // namespace qm
