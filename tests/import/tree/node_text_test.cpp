// Node texts: numbers in fixed notation to their significant digits, never
// an exponent; fixed texts as a reader takes them.

#include "import/tree/node_text.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

template <class V>
std::u16string textOf(const V& v)
{
    std::u16string s;
    appendNodeText(s, v);
    return s;
}

TEST(NodeText, NumbersInFixedNotation)
{
    EXPECT_EQ(textOf(438.125f), u"438.125");
    EXPECT_EQ(textOf(438.1234f), u"438.1234");  // a single-precision value to 7 digits
    EXPECT_EQ(textOf(430.0), u"430");
    EXPECT_EQ(textOf(0.0), u"0");
    EXPECT_EQ(textOf(-0.0), u"0");
    EXPECT_EQ(textOf(-1.5), u"-1.5");
    EXPECT_EQ(textOf(0.1), u"0.1");                      // 15 digits hide the binary error
    EXPECT_EQ(textOf(1e-7), u"0.0000001");               // no exponent, however small
    EXPECT_EQ(textOf(1e20), u"100000000000000000000");   // or large
    EXPECT_EQ(textOf(123456789.123456789), u"123456789.123457");
    EXPECT_EQ(textOf(std::int16_t{-1}), u"-1");
    EXPECT_EQ(textOf(std::uint8_t{255}), u"255");
    EXPECT_EQ(textOf(std::int32_t{16777215}), u"16777215");
}

TEST(NodeText, TextsAsAReaderTakesThem)
{
    FixedText<8> t;
    t.assign(std::u16string(u"AB  \0\0\0\0", 8));
    EXPECT_EQ(textOf(t), u"AB  ");  // blanks before the NUL stay
    t.assign(u"AB");
    EXPECT_EQ(textOf(t), u"AB");
}

} // namespace
} // namespace qm
