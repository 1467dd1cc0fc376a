#pragma once
// Number texts. Every number text of the program is written and read with
// "." as the decimal separator, whatever the user's locale says. A text or
// value that does not fit its target is a failure (an empty optional), never
// a wrapped or undefined value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

inline bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
inline bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// The value of digit c in base (2..36, letters either case); -1 when c is
// not a digit of that base.
int digitValue(char16_t c, int base);
// How many digits of base the text starts with.
std::size_t leadingDigits(std::u16string_view text, int base);

// A plain decimal number ("400", " 246.9875 ", "-1.5"), blanks around it
// allowed; nothing else may follow.
std::optional<double> parseDecimal(std::u16string_view text);

// The program's number parser, the one every "numeric" test uses. Accepted,
// with blanks (and tabs) around: an optional sign, digits with at most one
// ".", at least one digit, and an optional exponent ("E" or "D", optional
// sign, digits): "12", "-.5", "1E3", "00001E05". Also "&H" followed by up to
// eight hexadecimal digits or "&O" by octal digits up to 0xFFFFFFFF, read as
// a 32-bit two's complement number ("&HFFFFFFFF" is -1). Empty when the text
// is not such a number or its value is out of the range of a double.
std::optional<double> parseNumber(std::u16string_view text);
bool isNumeric(std::u16string_view text);

// The value of the number at the start of the text, as a lenient reader
// takes it: blanks anywhere are skipped, the longest number (the grammar of
// parseNumber) at the start is read, anything after it is ignored; 0 when
// the text does not start with a number ("12abc" 12, "1 2" 12, "abc" 0).
// Empty only when that number is out of range.
std::optional<double> leadingValue(std::u16string_view text);

// Nearest whole number, halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
double roundHalfEven(double x);

// x rounded half to even into the target; empty when it does not fit (or x
// is not finite).
std::optional<std::int16_t> toInt16(double x);
std::optional<std::int32_t> toInt32(double x);
std::optional<std::int64_t> toInt64(double x);

// A numeric text rounded half to even into the target; empty when the text
// is not numeric or the value does not fit.
std::optional<std::int16_t> parseInt16(std::u16string_view text);
std::optional<std::int32_t> parseInt32(std::u16string_view text);

// x with exactly `decimals` decimals and at least one integer digit
// ("#0.00000" is decimals 5, "#0.00" 2, "#0.0" 1, "0" 0). Rounded as the
// program always showed numbers: x taken to 15 significant digits, then
// halves away from zero (2.675 -> "2.68"). A result of zero has no sign.
std::u16string formatFixed(double x, int decimals);

// x with up to `digits` significant digits and no trailing zeros, in plain
// decimal notation while the exponent lies in -4..digits-1, else as
// mantissa and exponent ("1.5E+20"); parseNumber reads every result back.
std::u16string formatSignificant(double x, int digits = 15);

// n in decimal with leading zeros to at least minDigits digits ("00000000"
// is minDigits 8); a negative n gets "-" in front of the digits.
std::u16string formatDigits(std::int64_t n, int minDigits);

// n as plain decimal text, no leading zeros.
inline std::u16string decimalText(std::int64_t n) { return formatDigits(n, 1); }
// The last two decimal digits of n ("07").
inline std::u16string twoDigits(unsigned n) { return formatDigits(n % 100, 2); }

std::u16string toU16(std::string_view ascii);
std::string toAscii(std::u16string_view text);  // non-ASCII units become '?'

} // namespace qm
