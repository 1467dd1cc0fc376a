// The radio-information block: its decode into the record, and what the
// radio-information window shows of it.

#include "radio/link/radio_info.h"

#include "radio/link/radio_memory_map.h"

#include <gtest/gtest.h>

#include <string>

namespace qm {
namespace {

// Base address of the radio-information block; every offset passed to put() and fill() is relative
// to it.
constexpr std::uint32_t Block = RadioInfoBlock.address;
// Code-page argument handed to every decode; the expected texts use only plain ASCII, apart from
// FFh bytes, which come out as U+00FF.
constexpr int Ansi = 1252;

// Each test starts from a record that already holds known values, so a decode that fails can be
// shown to leave the record untouched.
class RadioInfoDecode : public ::testing::Test {
protected:
    // These three values are what ANumberWithAHexDigitLeavesTheRecordAsItWas expects to find again
    // after a rejected decode.
    RadioInfoDecode()
    {
        info.InfoSerial.assign(u"old serial");
        info.InfoNumber = 99;
        info.InfoModel = u"old";
    }

    // The argument is a string_view, so a literal stops at its first 00h byte; fields that must
    // carry 00h bytes are passed as std::string(pointer, length), as at offsets 0x10 and 0x30.
    void put(std::uint32_t offset, std::string_view bytes)
    {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            image.put(Block + offset + static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(bytes[i]));
    }
    // Overwrites all RadioInfoBlock.bytes bytes of the block, which models an erased block (FFh)
    // or a cleared one (00h).
    void fill(std::uint8_t value)
    {
        for (std::uint32_t i = 0; i < RadioInfoBlock.bytes; ++i)
            image.put(Block + i, value);
    }

    RadioImage image;
    RadioInfoData info;
};

// The number at 0x24 is read as two packed-decimal bytes with the low byte first: 34h gives the
// digits 34 and 12h gives 12, so the result is 1234.
TEST_F(RadioInfoDecode, EveryField)
{
    put(0x10, std::string("K414T\0\0", 7));
    put(0x24, "\x34\x12");
    put(0x2C, "EU1");
    put(0x30, std::string("SN-1234567\0", 11));
    put(0x40, "2024-03-01");
    put(0x50, "MC-77");
    put(0x60, "2024-04-02");
    put(0x70, "DEALER 9");
    put(0x80, "2024-05-03");
    put(0x90, "2024-06-04");
    put(0xA0, "J. Smith  ");  // trailing blanks before the 00h stay
    put(0xB0, "Replaced the battery contacts");
    ASSERT_TRUE(getRadioInfoFromCommData(image, Ansi, info));
    EXPECT_EQ(info.InfoModel, u"K414T");
    EXPECT_EQ(info.InfoNumber, 1234);
    EXPECT_EQ(info.InfoIdText, u"EU1");
    EXPECT_EQ(info.InfoSerial.text(), u"SN-1234567");
    EXPECT_EQ(info.InfoDate1.text(), u"2024-03-01");
    EXPECT_EQ(info.InfoMark.text(), u"MC-77");
    EXPECT_EQ(info.InfoDate2.text(), u"2024-04-02");
    EXPECT_EQ(info.InfoText2.text(), u"DEALER 9");
    EXPECT_EQ(info.InfoDate3.text(), u"2024-05-03");
    EXPECT_EQ(info.InfoDate4.text(), u"2024-06-04");
    EXPECT_EQ(info.InfoText3.text(), u"J. Smith  ");
    EXPECT_EQ(info.InfoText.text(), u"Replaced the battery contacts");

    // Rows of the radio-information window by index: 0 is the ID text, 1 the serial, 4 the free
    // text and 11 the third text.
    const auto shown = emgFieldTexts(info);
    EXPECT_EQ(shown[0], u"EU1");
    EXPECT_EQ(shown[1], u"SN-1234567");
    EXPECT_EQ(shown[4], u"Replaced the battery contacts");
    EXPECT_EQ(shown[11], u"J. Smith  ");
    for (std::size_t always : {5u, 7u, 12u})  // "RF FW", "User Code", "LCD FW"
        EXPECT_TRUE(shown[always].empty()) << always;
}

// A block of 00h bytes still decodes successfully, and every field comes out empty or 0.
TEST_F(RadioInfoDecode, ErasedAndEmptyBlocks)
{
    fill(0x00);
    ASSERT_TRUE(getRadioInfoFromCommData(image, Ansi, info));
    EXPECT_EQ(info.InfoModel, u"");
    EXPECT_EQ(info.InfoNumber, 0);
    EXPECT_EQ(info.InfoSerial.text(), u"");

    // FFh ends only the three short fields; the texts keep it.
    fill(0xFF);
    ASSERT_TRUE(getRadioInfoFromCommData(image, Ansi, info));
    EXPECT_EQ(info.InfoModel, u"");
    EXPECT_EQ(info.InfoIdText, u"");
    EXPECT_EQ(info.InfoNumber, 0);
    // The serial is 16 bytes wide and the manufacture code 8, so the FFh bytes come through as
    // that many U+00FF characters.
    EXPECT_EQ(info.InfoSerial.text(), std::u16string(16, u'\u00FF'));
    EXPECT_EQ(info.InfoMark.text(), std::u16string(8, u'\u00FF'));
}

// A field with no terminator ends at its width. The model is 7 wide, so the 8th byte 'H' is
// dropped, and the '9' at 0x58 is not taken into the 8-wide code.
TEST_F(RadioInfoDecode, FieldsEndAtTheirWidth)
{
    put(0x10, "ABCDEFGH");           // 7 characters, then a byte that is not 00h
    put(0x30, "0123456789ABCDEF");   // a full 16-byte text
    put(0x40, "X");
    put(0x50, "12345678");           // a full manufacture code ...
    put(0x58, "9");                  // ... followed directly by more bytes
    ASSERT_TRUE(getRadioInfoFromCommData(image, Ansi, info));
    EXPECT_EQ(info.InfoModel, u"ABCDEFG");
    EXPECT_EQ(info.InfoSerial.text(), u"0123456789ABCDEF");
    EXPECT_EQ(info.InfoMark.text(), u"12345678");
}

// In each pattern at least one half-byte is above 9 and is not the FFh exception, so the whole
// decode fails. Even the model written in the same image does not replace "old".
TEST_F(RadioInfoDecode, ANumberWithAHexDigitLeavesTheRecordAsItWas)
{
    for (const char* bytes : {"\x1A\x00", "\x00\xB0", "\xFE\x00"}) {
        SCOPED_TRACE(bytes);
        put(0x24, std::string(bytes, 2));
        put(0x10, "K414T");
        EXPECT_FALSE(getRadioInfoFromCommData(image, Ansi, info));
        EXPECT_EQ(info.InfoModel, u"old");
        EXPECT_EQ(info.InfoNumber, 99);
        EXPECT_EQ(info.InfoSerial.text(), u"old serial");
    }
    put(0x24, "\xFF\x12");  // FFh counts as 00
    ASSERT_TRUE(getRadioInfoFromCommData(image, Ansi, info));
    // FFh reads as 00 and 12h as 12, and the low byte comes first, so the result is 1200.
    EXPECT_EQ(info.InfoNumber, 1200);
}

TEST(RadioInfoWindow, CaptionsFollowTheLanguageGroup)
{
    // English for English (1) and traditional Chinese (3), Chinese otherwise.
    for (int lang : {1, 3})
        EXPECT_EQ(emgText(emgFieldCaptions()[1], lang), u"Serial Number") << lang;
    for (int lang : {2, 4, 5})
        EXPECT_EQ(emgText(emgFieldCaptions()[1], lang), u"序列号") << lang;
    // Language 4 falls in the Chinese group, so the window title is Chinese.
    EXPECT_EQ(emgText(EmgTitle, 4), u"嵌入信息");
    // In language 2 the second caption of the reason row is empty.
    EXPECT_EQ(emgText(EmgReasonSecondCaption, 2), u"");
}

// As the cases show, the band code divided by 32 picks the model row and the remainder picks the
// band row. For example, 34 = 32 + 2 gives model row 1 and band row 2. Remainders 15 to 31 and
// codes 128 and up fall back to row 0.
TEST(RadioInfoWindow, ModelAndBandRows)
{
    EXPECT_EQ(emgModelItems(), (std::vector<std::u16string>{u"QM73_B-UHF", u"QM73_B-VHF", u"QM73_B-LHF", u"QM73_B-MHF"}));
    const auto bands = emgBandItems();
    ASSERT_EQ(bands.size(), 15u);
    EXPECT_EQ(bands.front(), u"Band 1");
    EXPECT_EQ(bands.back(), u"Band 15");

    // Pairs a radio identity (model text, band code, a third text) with the window rows it should
    // select.
    struct Case {
        RadioIdentity radio;
        int modelRow;
        int bandRow;
    };
    const Case cases[] = {
        {{u"K414T", 34, u"V101"}, 1, 2},    // VHF, variant 2: "Band 3"
        {{u"K414T", 0, u"V101"}, 0, 0},
        {{u"K414T", 96 + 14, u"V101"}, 3, 14},
        {{u"K414T", 15, u"V101"}, 0, 0},    // variants 15 to 31: the first entry
        {{u"K414T", 31, u"V101"}, 0, 0},
        {{u"K414T", 128, u"V101"}, 0, 0},   // no band group: the first model entry
        {{u"K212RX", 32, u"V101"}, 0, 0},   // another model: the first model entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio.bandCode);
        EXPECT_EQ(emgModelRow(c.radio), c.modelRow);
        EXPECT_EQ(emgBandRow(c.radio.bandCode), c.bandRow);
    }
}

} // namespace
} // namespace qm
