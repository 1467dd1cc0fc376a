#pragma once
// Conversion between UTF-16 texts and the bytes of a Windows code page
// (936, 950, 1251, 1252, ..., and 28591 for ISO 8859-1), as the radio image
// and the stored record forms hold them. Characters the code page lacks
// become '?'.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qm::codepage {

std::string encode(std::u16string_view text, int codePage);
// The bytes of the text; nothing when the code page lacks one of its
// characters.
std::optional<std::string> encodeExact(std::u16string_view text, int codePage);
std::u16string decode(std::string_view bytes, int codePage);

// Bytes the text takes in the code page.
std::size_t byteLength(std::u16string_view text, int codePage);

// The encoded text cut to at most maxBytes bytes; a double-byte character
// that would not fit whole is left out, never split.
std::string encodeCut(std::u16string_view text, int codePage, std::size_t maxBytes);

// True when the code page has double-byte characters (936, 950, ...).
bool isDoubleByte(int codePage);

} // namespace qm::codepage
