#pragma once
// DTMF digit texts. The radio stores "*" as "E" and "#" as "F"; in 5-tone and
// DTMF codes a digit that repeats the one before it is stored as "E".

#include <string>
#include <string_view>

namespace qm {

// Stored digits to shown digits: "E" -> "*", "F" -> "#".
std::u16string dtmfCodeToShow(std::u16string_view stored);
// Shown digits to stored digits: "*" -> "E", "#" -> "F".
std::u16string dtmfCodeFromShow(std::u16string_view shown);

// Every character equal to the one before it in s becomes "E" ("111" ->
// "1EE", "1221" -> "12E1"); the first is kept. A code beginning with "E1"
// keeps its characters from the ninth on as they are.
std::u16string compressRepeatE(std::u16string_view s);
// Undoes compressRepeatE: each "E" after the first character becomes the
// last character before it that was not "E" (the first character when there
// is none); gives the last count characters of the result.
std::u16string expandRepeatE(std::u16string_view s, int count);

// Whether a code names the radio itself: false when ownId is empty; true for
// a code ending in "SelfID", a code of 11 characters ending in ownId or its
// compressed form, or a code of 10 characters whose last 5 expanded
// characters are ownId.
bool isSelfIdCode(std::u16string_view code, std::u16string_view ownId);

} // namespace qm
