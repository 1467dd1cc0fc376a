#pragma once
// The designation of a list row as the grids, dialog captions and default
// names show it.

#include <string>

namespace qm {

// Channels: 1..4000, then "VFO A", "VFO B"; FM channels: 1..100, then
// "VFO1"; every other list: page x 20000 + row.
std::u16string rowNoText(int listType, long row, int page);

} // namespace qm
