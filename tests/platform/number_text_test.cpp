// Number texts: the numeric test, lenient leading values, rounding half to
// even into fixed-width integers (out of range is a failure), and the fixed
// decimal formats, all with "." whatever the locale.

#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qm {
namespace {

// One case for the parsing tests: a text and the value expected from it, where nullopt means the
// text is rejected.
struct ParseCase {
    std::u16string_view text;
    std::optional<double> value;
};

TEST(NumberText, ParseNumberAcceptsTheProgramsNumberGrammar)
{
    // Blanks around the number are allowed, and D works as an exponent letter like E. &H and &O
    // read hex and octal as 32 bits, so "&HFFFFFFFF" wraps to -1. Leading zeros do not count
    // against that limit: "&H0000000080" gives 128, but nine significant hex digits fail.
    const ParseCase cases[] = {
        {u" 12 ", 12},        {u"\t-.5", -0.5},       {u"+3", 3},           {u"5.", 5},
        {u"1E3", 1000},        {u"2.5e-1", 0.25},     {u"00001E05", 100000}, {u"1D2", 100},
        {u"&HFF", 255},        {u"&hff", 255},        {u"&HFFFFFFFF", -1},  {u"&H0000000080", 128},
        {u"&O17", 15},         {u"", std::nullopt},   {u"  ", std::nullopt}, {u"abc", std::nullopt},
        {u"1E", std::nullopt}, {u"1.2.3", std::nullopt}, {u"1 2", std::nullopt}, {u"--1", std::nullopt},
        {u"5-", std::nullopt}, {u".", std::nullopt},  {u"1,5", std::nullopt}, {u"&H", std::nullopt},
        {u"&H100000000", std::nullopt},  // more than 32 bits
        {u"1E400", std::nullopt},        // beyond a double
        {u"12*", std::nullopt},
    };
    // isNumeric must accept exactly the texts that parseNumber gives a value for.
    for (const auto& c : cases) {
        auto v = parseNumber(c.text);
        EXPECT_EQ(v, c.value) << toAscii(c.text);
        EXPECT_EQ(isNumeric(c.text), c.value.has_value()) << toAscii(c.text);
    }
}

// Only a sign, digits and one point are accepted: no exponent and no &H prefix.
TEST(NumberText, ParseDecimalTakesPlainDecimalsOnly)
{
    EXPECT_EQ(parseDecimal(u" 246.9875 "), 246.9875);
    EXPECT_EQ(parseDecimal(u"+5"), 5.0);
    EXPECT_EQ(parseDecimal(u"-1.5"), -1.5);
    EXPECT_EQ(parseDecimal(u"1E3"), std::nullopt);
    EXPECT_EQ(parseDecimal(u"&H10"), std::nullopt);
    EXPECT_EQ(parseDecimal(u""), std::nullopt);
}

TEST(NumberText, LeadingValueReadsTheNumberAtTheStart)
{
    // leadingValue skips inner blanks, so " 1 2 " gives 12. It stops at the first character it
    // cannot use, so "1E" gives 1, and no number at all gives 0. Overflow such as "1E400" is still
    // nullopt rather than 0.
    const ParseCase cases[] = {
        {u"12abc", 12}, {u" 1 2 ", 12}, {u"abc", 0},      {u"", 0},
        {u"-3.5kg", -3.5}, {u"&H10x", 16}, {u"1E", 1}, {u"1E400", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingValue(c.text), c.value) << toAscii(c.text);
}

TEST(NumberText, RoundsHalvesToTheEvenNeighbour)
{
    // 1e17 is already a whole number beyond 2^53, and it must come back unchanged.
    const std::pair<double, double> cases[] = {
        {12.5, 12}, {13.5, 14}, {-12.5, -12}, {-13.5, -14}, {0.5, 0},
        {1.5, 2},   {2.4, 2},   {2.6, 3},     {-2.6, -3},   {1e17, 1e17},
    };
    for (auto [x, r] : cases)
        EXPECT_EQ(roundHalfEven(x), r) << x;
}

TEST(NumberText, IntegerConversionsFailOutOfRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The value is rounded half to even first and range-checked after, so 32767.5 becomes 32768
    // and fails, while -32768.5 becomes -32768 and fits.
    EXPECT_EQ(toInt16(32767.4), 32767);
    EXPECT_EQ(toInt16(32767.5), std::nullopt);  // rounds to 32768
    EXPECT_EQ(toInt16(-32768.5), -32768);       // the even neighbour fits
    EXPECT_EQ(toInt16(-32769), std::nullopt);
    EXPECT_EQ(toInt32(2147483646.5), 2147483646);
    EXPECT_EQ(toInt32(2147483647.5), std::nullopt);
    EXPECT_EQ(toInt32(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    // NaN and infinity fail instead of becoming some integer.
    EXPECT_EQ(toInt32(std::nan("")), std::nullopt);
    EXPECT_EQ(toInt32(inf), std::nullopt);
    EXPECT_EQ(toInt64(9.3e18), std::nullopt);

    // The text is parsed and then rounded half to even: "-7.5" gives -8 and "12.5" gives 12.
    EXPECT_EQ(parseInt16(u"40000"), std::nullopt);
    EXPECT_EQ(parseInt16(u"-7.5"), -8);
    EXPECT_EQ(parseInt32(u"1e10"), std::nullopt);
    EXPECT_EQ(parseInt32(u"12.5"), 12);
    EXPECT_EQ(parseInt32(u"abc"), std::nullopt);
}

TEST(NumberText, FormatsFixedDecimalsAsTheProgramAlwaysShowedThem)
{
    struct Case {
        double x;
        int decimals;
        std::u16string_view text;
    };
    // Unlike roundHalfEven, halves round away from zero here, so 2.5 at 0 decimals gives "3".
    // Rounding is not done on the exact binary value: 2.675 gives "2.68" and -1.005 gives "-1.01".
    // A result that rounds to zero, such as -0.001, loses its minus sign.
    const Case cases[] = {
        {438.5, 5, u"438.50000"},     {0, 5, u"0.00000"},          {87.5, 2, u"87.50"},
        {251.1, 1, u"251.1"},         {0.25, 1, u"0.3"},           {2.675, 2, u"2.68"},
        {-1.005, 2, u"-1.01"},        {-0.001, 2, u"0.00"},        {0.5, 0, u"1"},
        {2.5, 0, u"3"},               {999.999995, 5, u"1000.00000"}, {1e-7, 5, u"0.00000"},
        {146.52, 5, u"146.52000"},    {123456789012.5, 0, u"123456789013"}, {0.000049, 4, u"0.0000"},
        {0.00005, 4, u"0.0001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.x, c.decimals), c.text) << c.x << " " << c.decimals;
}

TEST(NumberText, FormatsDigitsWithLeadingZeros)
{
    // The width is a minimum count of digits and leaves out the sign, so (-5, 3) gives "-005".
    // Longer numbers are never cut, and the int64 minimum prints in full.
    EXPECT_EQ(formatDigits(5, 8), u"00000005");
    EXPECT_EQ(formatDigits(-5, 3), u"-005");
    EXPECT_EQ(formatDigits(123456789, 8), u"123456789");
    EXPECT_EQ(formatDigits(std::numeric_limits<std::int64_t>::min(), 1), u"-9223372036854775808");
}

} // namespace
} // namespace qm
