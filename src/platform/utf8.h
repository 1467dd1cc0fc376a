#pragma once
// UTF-8 texts of the program's own files (settings and language files)
// to and from the UTF-16 texts the program works with.

#include <string>
#include <string_view>

namespace qm {

// Bytes that are not valid UTF-8 become U+FFFD.
std::u16string fromUtf8(std::string_view bytes);

// True when every byte sequence is valid UTF-8.
bool isUtf8(std::string_view bytes);

// Unpaired surrogates become U+FFFD.
std::string toUtf8(std::u16string_view text);

// Appends one character, as a surrogate pair above U+FFFF.
void appendUtf16(std::u16string& out, char32_t c);

} // namespace qm
