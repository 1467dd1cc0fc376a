// Name texts in the radio memory image: fixed fields and the banked text
// store, in the name code pages (936, a single-byte page, the German
// edition's rule).

#include "codeplug/image_text.h"
#include "platform/system_code_pages.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Narrows each int to one byte, so the cases can be written as plain lists of byte values.
Bytes field(std::initializer_list<int> values)
{
    Bytes b;
    for (int v : values)
        b.push_back(static_cast<std::uint8_t>(v));
    return b;
}

// A bank's text part holds 100000 positions, and an index past it continues at the start of the
// next bank, 0x40000 on. For example, start 0x4500000+99998 with index 3 reaches position 100001,
// one past the text part, so it lands at 0x4540000+1.
TEST(BankAddress, TextRunsOnAtTheStartOfTheNextBank)
{
    struct Case {
        std::uint32_t start, i, address;
    };
    const Case cases[] = {
        {0x4500000, 0, 0x4500000},
        {0x4500000, 99999, 0x4500000 + 99999},
        {0x4500000, 100000, 0x4540000},
        {0x4500000 + 99998, 3, 0x4540001},
        {0x4540000 + 50, 10, 0x4540000 + 60},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getBankAddr(c.start, c.i), c.address) << c.start << "+" << c.i;
}

TEST(ImageText, ReadsUpToTheFirstZeroOrFFByteAndCleans)
{
    struct Case {
        const char* what;
        Bytes bytes;
        std::u16string_view text;
    };
    const Case cases[] = {
        {"terminated", field({'A', 'B', 'C', 0, 'X', 'Y'}), u"ABC"},
        {"erased", field({0xFF, 'A', 'B', 'C', 0, 0}), u""},
        {"FF ends it", field({'A', 0xFF, 'B', 0, 0, 0}), u"A"},
        {"no terminator", field({'A', 'B', 'C', 'D', 'E', 'F'}), u"ABCDEF"},
        {"trailing blanks go", field({'A', 'B', ' ', ' ', 0, 0}), u"AB"},
        {"leading blanks stay", field({' ', 'A', 0, 0, 0, 0}), u" A"},
        {"double-byte", field({0xD6, 0xD0, 0xCE, 0xC4, 0, 0}), u"\u4E2D\u6587"},
    };
    for (const auto& c : cases) {
        // The field sits at offset 2 among ten 'Z' bytes, so a read that ran past the six-byte
        // field would pick up a stray 'Z'.
        Bytes image(10, 'Z');
        std::copy(c.bytes.begin(), c.bytes.end(), image.begin() + 2);
        // Code page 936 decodes the pairs D6 D0 and CE C4 to one character each.
        EXPECT_EQ(getStrFromCommData(image, 2, 6, 936), c.text) << c.what;
    }
}

TEST(ImageText, WritesExactlyTheFieldLength)
{
    struct Case {
        const char* what;
        std::u16string_view text;
        Bytes bytes;  // the field of 4 bytes
    };
    // A full field gets no terminator. A two-byte character that no longer fits is dropped whole:
    // "A" and the first character take three bytes, the second would need five, so the last byte
    // stays zero.
    const Case cases[] = {
        {"padded with zeros", u"AB", field({'A', 'B', 0, 0})},
        {"empty", u"", field({0, 0, 0, 0})},
        {"cut, no terminator", u"ABCDEF", field({'A', 'B', 'C', 'D'})},
        {"double-byte", u"\u4E2D\u6587A", field({0xD6, 0xD0, 0xCE, 0xC4})},
        {"double-byte not split", u"A\u4E2D\u6587", field({'A', 0xD6, 0xD0, 0})},
    };
    for (const auto& c : cases) {
        // The 0xEE bytes on both sides of the field at offset 2 show that the write touches only
        // its four bytes.
        Bytes image(8, 0xEE);
        setStrToCommData(image, 2, c.text, 4, 936);
        EXPECT_EQ(Bytes(image.begin() + 2, image.begin() + 6), c.bytes) << c.what;
        EXPECT_EQ(image[1], 0xEE) << c.what;
        EXPECT_EQ(image[6], 0xEE) << c.what;
    }
}

TEST(ImageText, GermanEditionWritesCharacterCodesWithoutZeroBytesAndReadsBytesOneToOne)
{
    struct Case {
        std::u16string_view text;
        Bytes written;          // a field of 6 bytes
        std::u16string_view read;
    };
    // Characters up to U+00FF are written as one byte. Characters above that are written as low
    // byte then high byte, leaving out zero bytes, so U+0100 gives only 0x01. Reading maps each
    // byte to the character of that value, so 0x20 reads as a space and 0x2D, 0x4E as '-' and 'N'.
    // The 0x20 left at the end of the fourth case is cleaned off as a trailing blank.
    const Case cases[] = {
        {u"\u00E4b", field({0xE4, 'b', 0, 0, 0, 0}), u"\u00E4b"},                  // up to U+00FF: one byte
        {u"\u20ACuro", field({0xAC, 0x20, 'u', 'r', 'o', 0}), u"\u00AC uro"},      // above: both bytes
        {u"\u0100\u4E2D", field({0x01, 0x2D, 0x4E, 0, 0, 0}), u"\u0001-N"},       // zero bytes dropped
        {u"abcd\u20AC", field({'a', 'b', 'c', 'd', 0xAC, 0x20}), u"abcd\u00AC"},  // fills the field
        {u"abcde\u20AC", field({'a', 'b', 'c', 'd', 'e', 0}), u"abcde"},           // not split at the end
        {u"", field({0, 0, 0, 0, 0, 0}), u""},
    };
    for (const auto& c : cases) {
        Bytes image(6, 0xEE);
        setStrToCommData(image, 0, c.text, 6, GermanEditionNames);
        EXPECT_EQ(image, c.written);
        EXPECT_EQ(getStrFromCommData(image, 0, 6, GermanEditionNames), c.read);
    }
}

TEST(ImageText, FieldsOutsideTheImageAreRefused)
{
    Bytes image(8, 0x41);
    EXPECT_THROW(getStrFromCommData(image, 6, 4, 936), std::out_of_range);
    EXPECT_THROW(setStrToCommData(image, 9, u"A", 1, 936), std::out_of_range);
    EXPECT_EQ(image, Bytes(8, 0x41));
    // The first two bytes of this bank write would fit in the image, yet the image stays
    // unchanged, so the range is checked before anything is written.
    EXPECT_THROW(setBankStrToCommData(image, 6, u"ABC", 3, 936), std::out_of_range);
    EXPECT_EQ(image, Bytes(8, 0x41));
}

class BankStore : public ::testing::Test {
protected:
    static constexpr std::uint32_t Start = 99998;  // two bytes before the end of bank 0's text part
    // The image reaches 64 bytes into bank 1, enough for text that runs on from bank 0.
    Bytes image = Bytes(0x40000 + 64, 0);
};

TEST_F(BankStore, WriteRunsIntoTheNextBankWithoutTerminatorOrPadding)
{
    image[0x40000 + 5] = 0xAA;
    // The returned 5 counts only the characters' bytes. The 0xAA two bytes after the text stays,
    // so no padding follows it.
    EXPECT_EQ(setBankStrToCommData(image, Start, u"HELLO", 16, 936), 5u);
    EXPECT_EQ(image[99998], 'H');
    EXPECT_EQ(image[99999], 'E');
    EXPECT_EQ(image[100000], 0);  // the unused part of the bank stays
    EXPECT_EQ(Bytes(image.begin() + 0x40000, image.begin() + 0x40003), field({'L', 'L', 'O'}));
    EXPECT_EQ(image[0x40000 + 5], 0xAA);
}

TEST_F(BankStore, WriteKeepsAtMostLengthBytes)
{
    // With a limit of 3, only "HEL" is written: H and E end bank 0 and L starts bank 1, whose next
    // byte keeps its zero.
    EXPECT_EQ(setBankStrToCommData(image, Start, u"HELLO", 3, 936), 3u);
    EXPECT_EQ(image[0x40000], 'L');
    EXPECT_EQ(image[0x40001], 0);
}

TEST_F(BankStore, ReadGivesTextAndPositionsConsumed)
{
    setBankStrToCommData(image, Start, u"HELLO", 16, 936);
    auto read = getBankStrFromCommData(image, Start, 16, 936);
    EXPECT_EQ(read.text, u"HELLO");
    EXPECT_EQ(read.consumed, 6u);  // the terminator counts

    // Byte 0x40003 held the zero after "HELLO". An 0xFF there also ends the text, so the 'Z' after
    // it is never read.
    image[0x40000 + 3] = 0xFF;
    image[0x40000 + 4] = 'Z';
    EXPECT_EQ(getBankStrFromCommData(image, Start, 16, 936).text, u"HELLO");

    // No terminator within the limit: all positions are consumed.
    auto whole = getBankStrFromCommData(image, Start, 4, 936);
    // Four positions span two bytes in bank 0 and two in bank 1.
    EXPECT_EQ(whole.text, u"HELL");
    EXPECT_EQ(whole.consumed, 4u);
}

} // namespace
} // namespace qm
