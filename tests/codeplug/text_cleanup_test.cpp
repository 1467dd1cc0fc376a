// Clean-up of fixed-length texts and byte-length limits.

#include "codeplug/text_cleanup.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using namespace std::string_view_literals;

// Checks how fixed-length UTF-16 texts are trimmed at blanks and the first NUL, cut on the left,
// and tested and cut against a byte limit under a code page. It also checks that the file name is
// taken from a path with either kind of slash.
TEST(TextCleanup, TrimAndCutAtNul)
{
    EXPECT_EQ(trimNullStr(u"  AB C  "), u"AB C");
    // Blanks are trimmed from both ends before the cut at the NUL, so a blank just ahead of the
    // NUL stays.
    EXPECT_EQ(trimNullStr(u" AB\0xy  "sv), u"AB");
    EXPECT_EQ(trimNullStr(u"AB \0 "sv), u"AB ");  // blanks before the NUL stay
    EXPECT_EQ(trimNullStr(u"   "), u"");
    EXPECT_EQ(getLeftText(u"ABCDEF\0GH"sv, 3), u"ABC");
    EXPECT_EQ(getLeftText(u"AB\0CDEF"sv, 5), u"AB");
    EXPECT_EQ(getLeftText(u"ABC", -1), u"");
}

TEST(TextCleanup, ByteLengthLimits)
{
    const std::u16string cjk = u"\u4E2D\u6587";  // 2 bytes each in 936
    struct Case {
        std::u16string_view text;
        int max;
        bool over;
        std::u16string_view cut;
    };
    const Case cases[] = {
        {u"ABCD", 4, false, u"ABCD"},
        {u"ABCDE", 4, true, u"ABCD"},
        {u"", 0, false, u""},
        {cjk, 4, false, cjk},
        {cjk, 3, true, u"\u4E2D"},  // the second character does not fit whole
        {u"A\u4E2D", 2, true, u"A"},
    };
    // Both functions count code page bytes, not UTF-16 units: A plus one CJK character is 3 bytes,
    // which is over a limit of 2, so only A is kept.
    for (const auto& c : cases) {
        EXPECT_EQ(isOverByteLen(c.text, c.max, 936), c.over) << c.max;
        EXPECT_EQ(cutByteLen(c.text, c.max, 936), c.cut) << c.max;
    }
}

TEST(TextCleanup, FileNameOfAPath)
{
    EXPECT_EQ(getFileName(u"C:\\data\\radio.rdt"), u"radio.rdt");
    EXPECT_EQ(getFileName(u"/home/me/radio.rdt"), u"radio.rdt");
    EXPECT_EQ(getFileName(u"radio.rdt"), u"radio.rdt");
    // A path that ends in a separator yields an empty name.
    EXPECT_EQ(getFileName(u"dir\\"), u"");
}

} // namespace
} // namespace qm
