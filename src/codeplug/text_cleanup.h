#pragma once
// Clean-up of fixed-length texts and limits of texts by their byte length in
// a code page. The cleaner of every fixed name field is rtrimNullStr
// (fixed_text.h).

#include <string>
#include <string_view>

namespace qm {

// Blanks removed at both ends, then the text cut before its first NUL
// (texts read from CSV files).
std::u16string trimNullStr(std::u16string_view text);

// The first n characters of the cleaned text.
std::u16string getLeftText(std::u16string_view text, int n);

// True when a non-empty text takes more than maxBytes bytes in the code
// page. Text boxes limited by bytes test their text with it and, when it is
// true, replace it by cutByteLen.
bool isOverByteLen(std::u16string_view text, int maxBytes, int codePage);
// The text cut to the characters whose bytes in the code page fit in
// maxBytes; a double-byte character that would not fit whole is left out.
std::u16string cutByteLen(std::u16string_view text, int maxBytes, int codePage);

// A box's text limited to maxBytes after an edit: when the text without
// leading and trailing blanks takes more than maxBytes, that text cut to
// maxBytes; a text within the limit stays as typed.
std::u16string limitToBytes(std::u16string_view text, int maxBytes, int codePage);

// The file name of a path: the text after the last "\" or "/", the whole
// text when there is none.
std::u16string getFileName(std::u16string_view path);

} // namespace qm
