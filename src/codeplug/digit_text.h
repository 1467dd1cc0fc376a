#pragma once
// Hexadecimal, octal, BCD and decimal texts of stored values.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qm {

// Upper-case hexadecimal digits of n (a negative n as its eight-digit two's
// complement), left-padded with "0" to width digits, or its last width
// digits when longer.
std::u16string hexPad(std::int32_t n, int width);
// hexPad of x rounded half to even; empty when x does not fit 32 bits.
std::optional<std::u16string> hexPadDbl(double x, int width);
// Two upper-case hexadecimal digits ("0A", "FF").
std::u16string byteToHex2(std::uint8_t b);
// Octal digits of the value (a negative one as its 32-bit two's complement),
// fitted to width digits as hexPad does (DCS codes).
std::u16string getOctText(std::int32_t value, int width);
// A code pair's second code as the code pair dialog shows it once its box
// was left: a mask of the same length whatever the code, never its digits.
std::u16string getCodeShowText(std::int32_t code);
// Decimal text, no leading blank.
std::u16string numToText(std::int32_t value);

// The cleaned text as a whole number: empty when it is not numeric or does
// not fit 32 bits; else rounded half to even, with leading zeros to width
// digits when width >= 1.
std::u16string getFixNumText(std::u16string_view text, int width);
// The text rounded half to even to a 32-bit number; the default when it is
// empty, not numeric or out of range.
std::int32_t strToLong(std::u16string_view text, std::int32_t defaultValue);

// Packed BCD: the hexadecimal texts of the bytes joined ("43850000" for
// 43 85 00 00). Readers test the result with isNumeric.
std::u16string bcdText(std::span<const std::uint8_t> bytes);
// Writes digit pair j of digits (characters 2j and 2j+1) as byte j of out,
// the byte whose hexadecimal form is that pair. False, with nothing
// written, when digits has fewer than 2 x out.size() characters or a pair is
// not hexadecimal; characters after them are not used.
bool packBcd(std::u16string_view digits, std::span<std::uint8_t> out);

} // namespace qm
