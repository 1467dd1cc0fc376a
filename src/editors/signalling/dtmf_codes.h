#pragma once
// The DTMF window's code boxes as shown text, and the codes that name the
// radio itself: a special code of the kind "ANI" is a three-digit called
// code, the interval character and the radio's own ID ("123*456"), or the
// interval character and the own ID alone ("*456"). When the own ID or the
// interval character changes, such codes among the encode IDs and the PTT
// ID codes follow it; the remote kill and stun codes never do.

#include "codeplug/signalling.h"

#include <array>
#include <string>
#include <string_view>

namespace qm {

// The 20 code boxes: encode IDs 1..16, PTT ID start and end, remote kill
// and stun.
inline constexpr int EncodeIdBoxes = 16;
inline constexpr int PttIdStartBox = 16;
inline constexpr int PttIdEndBox = 17;
inline constexpr int KillBox = 18;
inline constexpr int StunBox = 19;
inline constexpr int CodeBoxCount = 20;
// Boxes 0..17 follow the own ID and take special codes.
inline constexpr int FollowingBoxes = 18;

using CodeTexts = std::array<std::u16string, CodeBoxCount>;

// The record's entry of each box.
DTMFCodeEntry& codeEntry(DTMFData& d, int box);
const DTMFCodeEntry& codeEntry(const DTMFData& d, int box);

// The code as its box shows it: its first Length characters (Length taken
// within 0..16), "E" and "F" shown as "*" and "#".
std::u16string shownCode(const DTMFCodeEntry& entry);
// The shown code stored: "*" and "#" as "E" and "F", padded with blanks;
// Length the number of characters.
void storeCode(DTMFCodeEntry& entry, std::u16string_view shown);

// The own ID as its box first shows it: the stored digits cut to three and
// filled up with "0" at their end (a stored 7 shows 700); empty when the
// stored text is not digits.
std::u16string shownOwnId(const FixedText<3>& stored);
// "0" appended until the text has three characters.
std::u16string padToThree(std::u16string_view text);

// The own ID became id: "123A456" with separator "A" becomes "123A" + id,
// "A456" becomes "A" + id (the old ID's digits, whatever they were).
void followOwnId(CodeTexts& codes, std::u16string_view separator, std::u16string_view id);
// The interval character became separator: "123A456" and "A456" whose last
// three characters are id take it in place of their old non-digit one.
void followSeparator(CodeTexts& codes, std::u16string_view separator, std::u16string_view id);

// A special code of the kind "ANI": the called code filled up with "0" to
// three characters, then the separator and the own ID as shown (either may
// be empty).
std::u16string composeAniCode(std::u16string_view called, std::u16string_view separator, std::u16string_view ownId);

} // namespace qm
