#pragma once
// The characters of CSV and list files. Files are written in the system's
// ANSI code page without a byte-order mark; a file with a character that
// code page lacks is written as UTF-8 with a byte-order mark instead, so
// that nothing is lost. A file is read as UTF-8 when it starts with that
// mark, or when it is valid UTF-8 and holds characters beyond ASCII;
// otherwise in the ANSI code page.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qm::csv {

std::u16string decodeFileText(std::span<const std::uint8_t> bytes, int ansiCodePage);
std::string encodeFileText(std::u16string_view text, int ansiCodePage);

} // namespace qm::csv
