/*
 * Turns 32-bit values into digit texts and back. The hexadecimal and octal forms share
 * fittedDigits, which works on the unsigned bit pattern, so negative values show their two's
 * complement. The decimal conversions go through the number_text helpers, and the BCD pair
 * converts between bytes and hexadecimal digit pairs.
 */
#include "codeplug/digit_text.h"

#include "codeplug/fixed_text.h"
#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace qm {
namespace {

// Digits of the 32-bit pattern of value in base, padded or cut to width.
std::u16string fittedDigits(std::int32_t value, int base, int width)
{
    // Forty characters hold the longest result, eleven octal digits of a 32-bit value.
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint32_t>(value), base);
    std::string digits(buf, res.ptr);
    for (char& c : digits)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    // A width below 1 keeps no digits, so the result is empty. Otherwise the text is padded or cut
    // from the left: hexPad(10, 4) gives 000A, and hexPad(-1, 4) keeps FFFF of FFFFFFFF.
    std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
    if (digits.size() < w)
        digits.insert(0, w - digits.size(), '0');
    else
        digits.erase(0, digits.size() - w);
    return toU16(digits);
}

} // namespace

std::u16string hexPad(std::int32_t n, int width) { return fittedDigits(n, 16, width); }

std::optional<std::u16string> hexPadDbl(double x, int width)
{
    auto n = toInt32(x);
    if (!n)
        return std::nullopt;
    return hexPad(*n, width);
}

std::u16string byteToHex2(std::uint8_t b) { return fittedDigits(b, 16, 2); }

std::u16string getOctText(std::int32_t value, int width) { return fittedDigits(value, 8, width); }

std::u16string getCodeShowText(std::int32_t) { return u"********"; }

std::u16string numToText(std::int32_t value) { return decimalText(value); }

std::u16string getFixNumText(std::u16string_view text, int width)
{
    auto v = parseInt32(rtrimNullStr(text));
    if (!v)
        return {};
    return formatDigits(*v, width >= 1 ? width : 1);
}

std::int32_t strToLong(std::u16string_view text, std::int32_t defaultValue)
{
    return parseInt32(text).value_or(defaultValue);
}

std::u16string bcdText(std::span<const std::uint8_t> bytes)
{
    std::u16string text;
    for (std::uint8_t b : bytes)
        text += byteToHex2(b);
    return text;
}

bool packBcd(std::u16string_view digits, std::span<std::uint8_t> out)
{
    if (digits.size() < 2 * out.size())
        return false;
    // Bytes are gathered in a separate vector and copied only after every pair has parsed, so a
    // bad pair leaves out untouched. For example, 4385 into two bytes gives 43 and 85.
    std::vector<std::uint8_t> bytes;
    for (std::size_t j = 0; j < out.size(); ++j) {
        int high = digitValue(digits[2 * j], 16);
        int low = digitValue(digits[2 * j + 1], 16);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return true;
}

} // namespace qm
