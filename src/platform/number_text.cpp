/*
 * Reads and writes number texts over UTF-16 units, with only ASCII digits, signs and letters
 * counting. Every parse goes through scanNumber, which tries the "&H"/"&O" form and then the
 * decimal form, and returns how far the number reaches plus its value; parseNumber demands that it
 * covers the whole trimmed text, leadingValue only that it starts it. Integer targets round half
 * to even and refuse what does not fit. Fixed formatting rounds on a 15-digit decimal string, not
 * on the binary value.
 */
#include "platform/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace qm {
namespace {

std::u16string_view trimBlanks(std::u16string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The longest number at the start of text: its length and its value (empty
// when out of range). Length 0 when the text does not start with a number.
struct Scanned {
    std::size_t length = 0;
    std::optional<double> value;
};

// "&H" / "&O" numbers: at most 32 bits, two's complement.
Scanned scanRadixNumber(std::u16string_view t)
{
    // A digit must follow "&H" or "&O", so "&H" alone is left to the decimal scanner, which also
    // finds no number.
    if (t.size() < 3 || t[0] != u'&')
        return {};
    int base = (t[1] == u'H' || t[1] == u'h') ? 16 : (t[1] == u'O' || t[1] == u'o') ? 8 : 0;
    if (base == 0 || digitValue(t[2], base) < 0)
        return {};
    std::uint64_t v = 0;
    bool overflow = false;
    std::size_t i = 2;
    for (; i < t.size() && digitValue(t[i], base) >= 0; ++i) {
        v = v * static_cast<unsigned>(base) + static_cast<unsigned>(digitValue(t[i], base));
        // Past 32 bits the value is pinned while the loop still consumes every digit, so
        // "&H100000000" has length 11 and no value rather than a shorter match.
        if (v > 0xFFFFFFFFull) {
            overflow = true;
            v = 0xFFFFFFFFull;  // keeps the loop from overflowing; the result is refused
        }
    }
    Scanned s{i, std::nullopt};
    if (!overflow)
        s.value = static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
    return s;
}

// Sign, digits with at most one ".", optional exponent.
Scanned scanDecimalNumber(std::u16string_view t)
{
    std::size_t i = 0;
    std::string ascii;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        if (t[i] == u'-')
            ascii.push_back('-');
        ++i;
    }
    std::string intDigits, fracDigits;
    for (; i < t.size() && isDigit(t[i]); ++i)
        intDigits.push_back(static_cast<char>(t[i]));
    if (i < t.size() && t[i] == u'.') {
        ++i;
        for (; i < t.size() && isDigit(t[i]); ++i)
            fracDigits.push_back(static_cast<char>(t[i]));
    }
    // At least one digit is needed: "-" and "." are no number; "5." and "-.5" are, the latter
    // handed to from_chars as "-0.5".
    if (intDigits.empty() && fracDigits.empty())
        return {};
    ascii += intDigits.empty() ? "0" : intDigits;
    if (!fracDigits.empty())
        ascii += "." + fracDigits;
    if (i < t.size() && (t[i] == u'E' || t[i] == u'e' || t[i] == u'D' || t[i] == u'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < t.size() && (t[j] == u'+' || t[j] == u'-')) {
            exponent.push_back(static_cast<char>(t[j]));
            ++j;
        }
        std::size_t firstDigit = j;
        for (; j < t.size() && isDigit(t[j]); ++j)
            exponent.push_back(static_cast<char>(t[j]));
        if (j > firstDigit) {  // an exponent without digits is not part of the number
            ascii += exponent;
            i = j;
        }
    }
    // "1E" scans as 1 with length 1, so parseNumber refuses it while leadingValue gives 1.
    Scanned s{i, std::nullopt};
    double value = 0;
    auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // A value out of range, such as "1E999", keeps its length but has no value.
    if (ec == std::errc() && ptr == ascii.data() + ascii.size())
        s.value = value;
    return s;
}

Scanned scanNumber(std::u16string_view t)
{
    Scanned s = scanRadixNumber(t);
    return s.length > 0 ? s : scanDecimalNumber(t);
}

template <class T>
std::optional<T> roundInto(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    double r = roundHalfEven(x);
    // Both bounds are exact powers of two as doubles; the upper one is excluded.
    constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
    // For int16 the bounds are -32768 and 32768: 32767.5 rounds to 32768 and is refused, 32766.5
    // rounds to 32766. The check comes before the cast, which is only defined in range.
    constexpr double highExcl = -low;
    if (r < low || r >= highExcl)
        return std::nullopt;
    return static_cast<T>(r);
}

template <class T>
std::optional<T> parseInto(std::u16string_view text)
{
    auto v = parseNumber(text);
    return v ? roundInto<T>(*v) : std::nullopt;
}

// Adds one to a string of decimal digits.
void incrementDigits(std::string& digits)
{
    // "199" becomes "200"; all nines gain a digit, "99" becoming "100", and the empty string
    // becomes "1".
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

int digitValue(char16_t c, int base)
{
    int v = -1;
    if (c >= u'0' && c <= u'9')
        v = c - u'0';
    else if (c >= u'A' && c <= u'Z')
        v = c - u'A' + 10;
    else if (c >= u'a' && c <= u'z')
        v = c - u'a' + 10;
    // Letters take 10..35 whatever the base, then values not below base are refused: "9" in base 8
    // and "G" in base 16 give -1.
    return v < base ? v : -1;
}

std::size_t leadingDigits(std::u16string_view text, int base)
{
    std::size_t n = 0;
    while (n < text.size() && digitValue(text[n], base) >= 0)
        ++n;
    return n;
}

std::optional<double> parseDecimal(std::u16string_view text)
{
    // The filter rules out "&H", exponents and inner blanks; parseNumber then checks the order, so
    // "1+2" passes here and fails there.
    for (char16_t c : trimBlanks(text))
        if (!isDigit(c) && c != u'.' && c != u'-' && c != u'+')
            return std::nullopt;
    return parseNumber(text);
}

std::optional<double> parseNumber(std::u16string_view text)
{
    text = trimBlanks(text);
    Scanned s = scanNumber(text);
    if (s.length == 0 || s.length != text.size())
        return std::nullopt;
    return s.value;
}

bool isNumeric(std::u16string_view text) { return parseNumber(text).has_value(); }

std::optional<double> leadingValue(std::u16string_view text)
{
    std::u16string packed;
    for (char16_t c : text)
        if (!isBlank(c) && c != u'\n' && c != u'\r')
            packed.push_back(c);
    Scanned s = scanNumber(packed);
    if (s.length == 0)
        return 0.0;
    return s.value;
}

double roundHalfEven(double x)
{
    double r = std::round(x);  // halves away from zero
    // For an exact half, 2*round(x/2) picks the even neighbour: 12.5 gives 2*round(6.25) = 12,
    // -2.5 gives 2*round(-1.25) = -2.
    if (std::abs(x - std::trunc(x)) == 0.5)
        r = 2.0 * std::round(x / 2.0);
    return r;
}

std::optional<std::int16_t> toInt16(double x) { return roundInto<std::int16_t>(x); }
std::optional<std::int32_t> toInt32(double x) { return roundInto<std::int32_t>(x); }
std::optional<std::int64_t> toInt64(double x) { return roundInto<std::int64_t>(x); }

std::optional<std::int16_t> parseInt16(std::u16string_view text) { return parseInto<std::int16_t>(text); }
std::optional<std::int32_t> parseInt32(std::u16string_view text) { return parseInto<std::int32_t>(text); }

std::u16string formatFixed(double x, int decimals)
{
    if (!std::isfinite(x))
        return toU16(std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf"));
    if (decimals < 0)
        decimals = 0;
    // 15 significant digits: d.dddddddddddddde[+-]xx
    char buf[64];
    // Precision 14 after the point gives 15 significant digits, such as "2.67500000000000e+00";
    // digits takes them without the point.
    auto res = std::to_chars(buf, buf + sizeof buf, std::abs(x), std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);
    std::string digits = sci.substr(0, 1) + sci.substr(2, 14);
    int exponent = std::stoi(sci.substr(sci.find('e') + 1));

    // Digits of the whole number x * 10^decimals, rounded half away from zero.
    long keep = static_cast<long>(exponent) + 1 + decimals;
    std::string whole;
    // keep is the digit count of the integer part of x*10^decimals: 2.675 with 2 decimals has
    // exponent 0, keep 3, "267", and the next digit 5 raises it to "268".
    if (keep >= static_cast<long>(digits.size())) {
        whole = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
    } else if (keep >= 0) {
        whole = digits.substr(0, static_cast<std::size_t>(keep));
        if (digits[static_cast<std::size_t>(keep)] >= '5')
            incrementDigits(whole);
    }
    std::size_t nonZero = whole.find_first_not_of('0');
    whole = nonZero == std::string::npos ? std::string() : whole.substr(nonZero);
    // The sign is decided after rounding, so -0.001 with 2 decimals prints "0.00".
    bool negative = x < 0 && !whole.empty();
    // Padding keeps one integer digit: "1" with 2 decimals becomes "001", then "0.01".
    if (whole.size() < static_cast<std::size_t>(decimals) + 1)
        whole.insert(0, static_cast<std::size_t>(decimals) + 1 - whole.size(), '0');
    if (decimals > 0)
        whole.insert(whole.size() - static_cast<std::size_t>(decimals), 1, '.');
    if (negative)
        whole.insert(0, 1, '-');
    return toU16(whole);
}

std::u16string formatSignificant(double x, int digits)
{
    if (!std::isfinite(x))
        return toU16(std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf"));
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
    std::string text(buf, res.ptr);
    // to_chars writes "1e+20"; the exponent mark is written upper-case.
    if (auto e = text.find('e'); e != std::string::npos)
        text[e] = 'E';
    if (text == "-0")
        text = "0";
    return toU16(text);
}

std::u16string formatDigits(std::int64_t n, int minDigits)
{
    // The magnitude as unsigned, so the most negative value has one too.
    std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    std::string digits = std::to_string(magnitude);
    // The zeros go after the sign: -5 with minDigits 3 gives "-005"; a minDigits at or below the
    // length adds nothing.
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return toU16((n < 0 ? "-" : "") + digits);
}

std::u16string toU16(std::string_view ascii)
{
    std::u16string out;
    out.reserve(ascii.size());
    for (char c : ascii)
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return out;
}

std::string toAscii(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

} // namespace qm
