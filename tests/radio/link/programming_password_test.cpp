// The programming password in the radio-information unit's reply and its
// comparison with the password the user gave.

#include "radio/link/programming_password.h"

#include "radio/link/radio_memory_map.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

// The answer to a read of the radio-information unit with these data bytes
// 8 to 11 (answer bytes 14 to 17).
std::vector<std::uint8_t> answerWith(std::vector<std::uint8_t> password)
{
    std::array<std::uint8_t, UnitSize> data;
    data.fill(0xFF);
    std::copy(password.begin(), password.end(), data.begin() + 8);
    const auto frame = unitFrame(RadioInfoUnit, data);
    return {frame.begin(), frame.end()};
}

TEST(ProgrammingPassword, Comparison)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> radio;
        std::u16string given;
        bool accepted;
    };
    const Case cases[] = {
        {"erased: no password", {0xFF, 0xFF, 0xFF, 0xFF}, u"", true},
        {"first byte 00h: no password", {0x00, '1', '2', '3'}, u"", true},
        {"four characters, none given", {'4', '7', '1', '1'}, u"", false},
        {"four characters, the same given", {'4', '7', '1', '1'}, u"4711", true},
        {"four characters, others given", {'4', '7', '1', '1'}, u"4712", false},
        {"two characters, then 00h", {'a', 'B', 0x00, 0x00}, u"aB", true},
        {"letter case differs", {'a', 'B', 0x00, 0x00}, u"ab", false},
        {"ends at FFh", {'9', 0xFF, '9', '9'}, u"9", true},
        {"no password, one given", {0xFF, 0xFF, 0xFF, 0xFF}, u"4711", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkRadioPassword(answerWith(c.radio), c.given, 1252), c.accepted) << c.name;
}

TEST(ProgrammingPassword, TheEntryLosesItsTrailingBlanks)
{
    EXPECT_EQ(passwordEntry(u"aB "), u"aB");
    EXPECT_EQ(passwordEntry(u" aB"), u" aB");
    EXPECT_TRUE(checkRadioPassword(answerWith({'a', 'B', 0, 0}), passwordEntry(u"aB  "), 1252));
}

} // namespace
} // namespace qm
