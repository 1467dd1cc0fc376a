// DTMF digit texts and the repeat digit "E".

#include "codeplug/dtmf_digits.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(DtmfDigits, StarAndHashAreStoredAsEAndF)
{
    EXPECT_EQ(dtmfCodeToShow(u"12E4F"), u"12*4#");
    EXPECT_EQ(dtmfCodeFromShow(u"12*4#"), u"12E4F");
    EXPECT_EQ(dtmfCodeFromShow(dtmfCodeToShow(u"0A9EF")), u"0A9EF");
}

TEST(DtmfDigits, RepeatsCompressToE)
{
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"", u""},
        {u"7", u"7"},
        {u"111", u"1EE"},
        {u"1221", u"12E1"},
        {u"12345", u"12345"},
        {u"E1222222222", u"E12EEEEE222"},  // from the ninth character on copied
        {u"E2222222222", u"E2EEEEEEEEE"},  // only "E1" keeps the tail
    };
    for (auto [s, compressed] : cases)
        EXPECT_EQ(compressRepeatE(s), compressed) << std::string(s.begin(), s.end());
}

TEST(DtmfDigits, ExpandUndoesTheCompression)
{
    EXPECT_EQ(expandRepeatE(u"1EE", 3), u"111");
    EXPECT_EQ(expandRepeatE(u"12E1", 4), u"1221");
    EXPECT_EQ(expandRepeatE(u"12E1", 2), u"21");
    EXPECT_EQ(expandRepeatE(u"12E1", 9), u"1221");
    EXPECT_EQ(expandRepeatE(u"EE3", 3), u"EE3");  // no digit before: the first character
    for (std::u16string_view s : {u"11223", u"90009", u"55555"})
        EXPECT_EQ(expandRepeatE(compressRepeatE(s), 5), s);
}

TEST(DtmfDigits, SelfIdCodes)
{
    struct Case {
        std::u16string_view code, own;
        bool self;
    };
    const Case cases[] = {
        {u"123SelfID", u"100", true},
        {u"123SelfID", u"", false},
        {u"ABCDEF12345", u"12345", true},   // 11 characters, own ID at the end
        {u"ABCDEF1EE45", u"11145", true},   // ... or its compressed form
        {u"ABCDEF12345", u"12346", false},
        {u"ABCDE1EE45", u"11145", true},    // 10 characters, expanded
        {u"ABCDE12345", u"12346", false},
        {u"12345", u"12345", false},        // other lengths never match
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSelfIdCode(c.code, c.own), c.self)
            << std::string(c.code.begin(), c.code.end()) << " / " << std::string(c.own.begin(), c.own.end());
}

} // namespace
} // namespace qm
