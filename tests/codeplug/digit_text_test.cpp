// Hexadecimal, octal, BCD and decimal texts of stored values.

#include "codeplug/digit_text.h"

#include <gtest/gtest.h>

#include <array>

namespace qm {
namespace {

// hexPad and getOctText keep only the lowest digits that fit the width, so 0x1234 at width 2 gives
// "34". A negative value shows as its 32-bit two's complement, which is why -1 gives FFFFFFFF in
// hex and 37777777777 in octal.
TEST(DigitText, HexAndOctalAreFittedToTheWidth)
{
    struct Case {
        std::u16string got;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {hexPad(255, 2), u"FF"},       {hexPad(255, 4), u"00FF"},      {hexPad(0x1234, 2), u"34"},
        {hexPad(-1, 8), u"FFFFFFFF"},  {hexPad(-1, 4), u"FFFF"},       {hexPad(0xABC, 0), u""},
        {byteToHex2(10), u"0A"},       {byteToHex2(255), u"FF"},       {byteToHex2(0), u"00"},
        {getOctText(23, 3), u"027"},   {getOctText(0x1FF, 2), u"77"},  {getOctText(-1, 11), u"37777777777"},
        {numToText(-5), u"-5"},        {numToText(0), u"0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);

    // hexPadDbl rounds half to even before formatting, so 1.5 and 2.5 both become 2. The value 3e9
    // is above the signed 32-bit maximum of 2147483647 and gives no text.
    EXPECT_EQ(hexPadDbl(1.5, 2), u"02");
    EXPECT_EQ(hexPadDbl(2.5, 2), u"02");
    EXPECT_EQ(hexPadDbl(-1, 8), u"FFFFFFFF");
    EXPECT_EQ(hexPadDbl(3e9, 8), std::nullopt);
}

TEST(DigitText, NumberTextsFallBackOnBadInput)
{
    // The text is trimmed and rounded half to even, 12.5 to 12 and 13.5 to 14, then padded to the
    // width. A minus sign stands outside the width.
    EXPECT_EQ(getFixNumText(u" 12.5 ", 4), u"0012");
    EXPECT_EQ(getFixNumText(u"13.5", 0), u"14");
    EXPECT_EQ(getFixNumText(u"-5", 3), u"-005");
    EXPECT_EQ(getFixNumText(std::u16string_view(u"7\0xx", 4), 2), u"07");
    EXPECT_EQ(getFixNumText(u"abc", 3), u"");
    EXPECT_EQ(getFixNumText(u"1e10", 3), u"");

    // strToLong rounds the same way, and returns the given default for empty, non-numeric or
    // out-of-range text.
    EXPECT_EQ(strToLong(u"", 9), 9);
    EXPECT_EQ(strToLong(u"abc", 9), 9);
    EXPECT_EQ(strToLong(u"13.5", 0), 14);
    EXPECT_EQ(strToLong(u"3e9", -1), -1);
}

TEST(DigitText, BcdTextsAndPacking)
{
    const std::array<std::uint8_t, 4> bytes{0x43, 0x85, 0x00, 0x00};
    EXPECT_EQ(bcdText(bytes), u"43850000");

    // out starts with other bytes, so the match below shows that packBcd overwrote all four.
    std::array<std::uint8_t, 4> out{1, 2, 3, 4};
    EXPECT_TRUE(packBcd(u"43850000", out));
    EXPECT_EQ(out, bytes);
    EXPECT_TRUE(packBcd(u"100000000", out));  // a ninth digit is not used
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{0x10, 0x00, 0x00, 0x00}));

    // A negative or short text makes packBcd fail and leaves the bytes as they were.
    std::array<std::uint8_t, 4> kept{1, 2, 3, 4};
    EXPECT_FALSE(packBcd(u"-0043850", kept));
    EXPECT_FALSE(packBcd(u"438500", kept));
    EXPECT_EQ(kept, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
}

} // namespace
} // namespace qm
