// Code pairs, AES keys and ARC4 keys: byte order and places, the hexadecimal
// digits of the keys, in-use bits and marks, and that no key digit reaches
// the log or an error message.

#include "codec_fixture.h"

#include "radio/image/key_codec.h"
#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

class KeyCodec : public test::CodecFixture {
protected:
    AESKeyData& aes(int i) { return data->AesKeys[i]; }
    ARC4KeyData& arc4(int i) { return data->Arc4Keys[i]; }
};

// Each first code is stored at 0x24C1700 + 2i and each second code at 0x24C1810 + 40i, both high
// byte first. For pair 31, that gives 0x24C173E and 0x24C1810 + 1240 = 0x24C1CE8.
TEST_F(KeyCodec, CodePairsHighByteFirstEachInItsPlace)
{
    const struct {
        int i;
        std::uint32_t first, second;
    } places[] = {{0, 0x24C1700, 0x24C1810}, {1, 0x24C1702, 0x24C1838}, {31, 0x24C173E, 0x24C1CE8}};
    // 65535 is stored as FF FF, so every pair except pair 1 can be checked against FF FF.
    for (auto& pair : data->CodePairs)
        pair = {65535, 65535};
    data->CodePairs[1] = {0x1234, 0x00AB};
    run(setCommDataByEMG_Code);
    for (const auto& p : places) {
        SCOPED_TRACE(p.i);
        Bytes first = p.i == 1 ? Bytes{0x12, 0x34} : Bytes{0xFF, 0xFF};
        Bytes second = p.i == 1 ? Bytes{0x00, 0xAB} : Bytes{0xFF, 0xFF};
        EXPECT_EQ(bytes(p.first, 2), first);
        EXPECT_EQ(bytes(p.second, 2), second);
    }
    EXPECT_EQ(bytes(0x24C1800, 16), Bytes(16, 0));  // the rest of a slot is not written
    // Both the first-code table and the slots of the second codes are marked.
    EXPECT_TRUE(marked(0x24C1700 + 48));
    EXPECT_TRUE(marked(0x24C1800 + 1264));

    data->CodePairs.fill({});
    run(getEMG_CodeFromCommData);
    EXPECT_EQ(data->CodePairs[0], (EMG_CodeData{65535, 65535}));
    EXPECT_EQ(data->CodePairs[1], (EMG_CodeData{0x1234, 0xAB}));

    // A negative code does not fit the two stored bytes, and the encoder throws instead of writing
    // it.
    data->CodePairs[2].Code_E = -1;
    auto ctx = encodeContext();
    EXPECT_THROW(setCommDataByEMG_Code(ctx), CodecError);
}

// KeyOpt is the digit count. Digits are packed two a byte from slot offset 1, blanks around the
// text are dropped, and lowercase digits come back as uppercase.
TEST_F(KeyCodec, AesKeyDigits)
{
    const struct {
        std::u16string text;
        int length;
        Bytes stored;           // slot bytes +1 ..
        std::u16string decoded;
    } cases[] = {
        {u"12345", 5, {0x12, 0x34, 0x05, 0}, u"12345"},
        {u" 0A0b ", 4, {0x0A, 0x0B, 0}, u"0A0B"},
        {u"G1", 2, {0x00, 0}, u"00"},        // a pair is read up to its first non-digit
        {u"1G", 2, {0x01, 0}, u"01"},
        {u"ABCD", 3, {0xAB, 0xCD, 0}, u"ABCD"},  // an odd count ends with the whole next byte
        {u"ABC", 3, {0xAB, 0x0C, 0}, u"ABC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        // The image is cleared for each case, so the zero after the stored digits comes from the
        // encoder.
        image.clear();
        aes(0).KeyNo = 1;
        aes(0).KeyText.assign(c.text);
        aes(0).KeyOpt = static_cast<std::uint8_t>(c.length);
        run(setCommDataByAESKey);
        EXPECT_EQ(bytes(area::AesKeys.address(0) + 1, static_cast<std::uint32_t>(c.stored.size())), c.stored);
        run(getAESKeyFromCommData);
        EXPECT_EQ(aes(0).KeyText.text(), c.decoded);
    }
    // The 64 digits run F0, F1 … F9 and repeat, so byte 32, the last of the 32 key bytes, is F1
    // for k = 31.
    std::u16string full;
    for (int k = 0; k < 32; ++k)
        full += u"F" + std::u16string(1, static_cast<char16_t>(u'0' + k % 10));
    aes(0).KeyText.assign(full);
    aes(0).KeyOpt = 64;
    run(setCommDataByAESKey);
    EXPECT_EQ(image.at(area::AesKeys.address(0) + 32), 0xF1);
    // After the key bytes, offset 33 holds 0 and offset 34 holds the digit count of 64.
    EXPECT_EQ(image.at(area::AesKeys.address(0) + 33), 0);
    EXPECT_EQ(image.at(area::AesKeys.address(0) + 34), 64);
    aes(0).KeyText.assign(u"");
    run(getAESKeyFromCommData);
    EXPECT_EQ(aes(0).KeyText.text(), full);
    // A digit count above 64 reads the key's 64 digits, not the next slot.
    image.put(area::AesKeys.address(0) + 34, 200);
    // A byte written into the next slot would show up in the key if the decoder read past 64
    // digits.
    image.put(area::AesKeys.address(1) + 1, 0x77);
    run(getAESKeyFromCommData);
    EXPECT_EQ(aes(0).KeyText.text(), full);
    EXPECT_EQ(aes(0).KeyOpt, 200);
}

// Each key has one in-use bit, at byte index / 8 and bit index % 8. AES key 9 is byte 1, bit 1
// (0x02), and ARC4 key 254 is byte 31, bit 6 (0x40).
TEST_F(KeyCodec, InUseBitsAndMarks)
{
    aes(9).KeyNo = 10;
    aes(9).KeySet = 1;
    arc4(254).KeyNo = 255;
    arc4(254).KeySet = 1;
    arc4(254).KeyText.assign(u"0102030405");
    marking.productionWindowOpen = true;  // the key tables mark whatever the flags say
    marking.flags.fill(0);
    run(setCommDataByAESKey);
    run(setCommDataByARC4Key);
    EXPECT_EQ(image.at(area::AesKeyInUse.address + 1), 0x02);
    EXPECT_EQ(image.at(area::Arc4KeyInUse.address + 31), 0x40);
    // An ARC4 slot holds the key number and then the five key bytes, followed by a zero.
    EXPECT_EQ(bytes(area::Arc4Keys.address(254), 7), (Bytes{255, 1, 2, 3, 4, 5, 0}));
    for (std::uint32_t a : {area::AesKeys.address(0), 0x24C7FF0u, area::AesKeyInUse.address,
                            area::Arc4Keys.address(0), area::Arc4Keys.address(254), area::Arc4KeyInUse.address + 16})
        EXPECT_TRUE(marked(a)) << std::hex << a;

    run(getAESKeyFromCommData);
    run(getARC4KeyFromCommData);
    EXPECT_EQ(aes(9).KeyNo, 10);
    // KeySet was 1 before the write and reads back as 0.
    EXPECT_EQ(aes(9).KeySet, 0);
    EXPECT_EQ(aes(0).KeyText.text(), u"");
    EXPECT_EQ(arc4(254).KeySet, 0);
    EXPECT_EQ(arc4(254).KeyText.text(), u"0102030405");
    EXPECT_EQ(arc4(0).KeyText.text(), u"0000000000");  // always ten digits
}

// Every key is filled with digits that contain "98", so any key digit that leaks into a position
// description or a log line would show up in the find calls below.
TEST_F(KeyCodec, KeysStayOutOfTheLogAndTheMessages)
{
    logging = true;
    for (int i = 0; i < AesKeyCount; ++i) {
        aes(i).KeyNo = static_cast<std::uint8_t>(i + 1);
        aes(i).KeyText.assign(u"9876543210987654321098765432109876543210987654321098765432109876");
        aes(i).KeyOpt = 64;
        arc4(i).KeyNo = static_cast<std::uint8_t>(i + 1);
        arc4(i).KeyText.assign(u"9876598765");
    }
    run(setCommDataByAESKey);
    run(setCommDataByARC4Key);
    auto ctx = decodeContext();
    getAESKeyFromCommData(ctx);
    std::u16string aesShown = describeDecodePosition(image, ctx.position);
    getARC4KeyFromCommData(ctx);
    std::u16string arc4Shown = describeDecodePosition(image, ctx.position);
    // The description begins with the slot the decoder reached and that slot's address.
    EXPECT_EQ(aesShown.substr(0, aesShown.find(u"\r\n", 10)), u"254---\r\n24C7F80");
    // Only the slot's first byte is shown, and the key bytes after it are masked with asterisks.
    EXPECT_EQ(aesShown.substr(aesShown.find(u"24C7F80\r\n") + 9, 8), u"FF ** **");
    EXPECT_EQ(arc4Shown.substr(arc4Shown.find(u"25C1BE0\r\n") + 9), u"FF ** ** ** ** ** ** ** ** ** ** ** ** ** ** **");
    for (const std::u16string& text : {aesShown, arc4Shown})
        EXPECT_EQ(text.find(u"98"), std::u16string::npos);
    for (const auto& line : log.lines())
        EXPECT_EQ(line.find(u"98"), std::u16string::npos);
    EXPECT_TRUE(ui.messages.empty());
}

// With an odd count, the last digit comes from the whole next byte, printed without a leading
// zero. At 0x100, AB and then 0C give "ABC". At 0x101, 0C and then 1D give "0C1D". A count of 0
// gives an empty string.
TEST(HexDigits, OddCountsEndWithTheNextByteWithoutALeadingZero)
{
    RadioImage image;
    image.put(0x100, 0xAB);
    image.put(0x101, 0x0C);
    image.put(0x102, 0x1D);
    EXPECT_EQ(getHexFromCommData(image, 0x100, 3), u"ABC");
    EXPECT_EQ(getHexFromCommData(image, 0x101, 3), u"0C1D");
    EXPECT_EQ(getHexFromCommData(image, 0x100, 0), u"");
}

} // namespace
} // namespace qm
