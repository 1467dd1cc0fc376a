#pragma once
// Number texts. Every number text of the program is written and read with
// "." as the decimal separator, whatever the user's locale says.

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// A plain decimal number ("400", " 246.9875 ", "-1.5"), blanks around it
// allowed; nothing else may follow.
std::optional<double> parseDecimal(std::u16string_view text);

std::u16string toU16(std::string_view ascii);
std::string toAscii(std::u16string_view text);  // non-ASCII units become '?'

} // namespace qm
