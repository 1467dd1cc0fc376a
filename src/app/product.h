#pragma once
// The product's name, as the window caption, the page tree's root, the
// message boxes and the stored window placement carry it.

#include <string_view>

namespace qm {

inline constexpr std::u16string_view ProductName = u"QM73_B";

} // namespace qm
