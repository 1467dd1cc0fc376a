// UTF-8 of the program's own files: valid texts round trip, broken bytes
// become the replacement character and never swallow their neighbours.

#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(Utf8, TextsRoundTrip)
{
    const std::u16string texts[] = {u"", u"ASCII", u"Grüße", u"简体中文", u"Русский", u"\U0001F600 pair"};
    for (const auto& text : texts)
        EXPECT_EQ(fromUtf8(toUtf8(text)), text);
    EXPECT_EQ(toUtf8(u"ä€\U0001F600"), "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80");
}

TEST(Utf8, BrokenBytesBecomeReplacementCharacters)
{
    const std::pair<const char*, std::u16string> cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},           // not a UTF-8 byte
        {"a\xC3", u"a\uFFFD"},                // sequence cut at the end
        {"\xC3(b", u"\uFFFD(b"},              // lead byte without its trail
        {"\xC0\xAF", u"\uFFFD\uFFFD"},        // overlong form of "/"
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // a surrogate written as UTF-8
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(fromUtf8(bytes), text) << bytes;
    EXPECT_EQ(toUtf8(u"a\xD800" "b"), "a\xEF\xBF\xBD" "b");  // unpaired surrogate
}

} // namespace
} // namespace qm
