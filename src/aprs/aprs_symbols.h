#pragma once
// The names of the APRS map symbols, as the viewer shows them: the primary
// table's (table character "/") and the alternate table's (table "\" or an
// overlay character), entry i naming symbol code 33 + i.

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

inline constexpr int SymbolNameCount = 94;

std::u16string_view primarySymbolName(int index);    // 0..93
std::u16string_view alternateSymbolName(int index);  // 0..93

// The symbol column of a report: empty for table 0 or a code outside
// 33..126; the alternate name followed by "-" and the overlay character
// for an overlay.
std::u16string symbolName(std::uint8_t table, std::uint8_t code);

} // namespace qm
