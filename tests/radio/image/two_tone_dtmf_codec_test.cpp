// The 2-tone block and decode list (tones in tenths of a hertz, names,
// in-use bitmaps, the fresh record a read gives) and the DTMF block (the
// settings' replacements, one digit a byte, the own ID).

#include "codec_fixture.h"

#include "radio/image/dtmf_codec.h"
#include "radio/image/radio_areas.h"
#include "radio/image/two_tone_codec.h"
#include "radio/image/whole_image.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

class TwoToneCodec : public test::CodecFixture {
protected:
    // Encode entries are numbered from 1 here, so inf(n) and infAt(n) map n to index n - 1, while
    // decode entries are indexed from 0.
    Tone2EncodeEntry& inf(int n) { return data->Globe.Tone2.Inf[n - 1]; }
    Tone2_DecodeData& decodeEntry(int i) { return data->Tone2Decode[i]; }
    static std::uint32_t infAt(int n) { return area::TwoToneEncode.address(n - 1); }
};

TEST_F(TwoToneCodec, TonesInTenthsOfAHertz)
{
    const struct {
        double hz;
        Bytes stored;
        double read;
    } cases[] = {
        {321.7, {0x91, 0x0C}, 321.7},
        {0.0, {0x00, 0x00}, 0.0},
        {1000.04, {0x10, 0x27}, 1000.0},
        {0.05, {0x00, 0x00}, 0.0},   // half a tenth to the even neighbour
        {0.15, {0x02, 0x00}, 0.2},
        {6553.5, {0xFF, 0xFF}, 6553.5},
    };
    // Tones go little-endian in tenths of a hertz, rounded half to even: 321.7 becomes 3217 =
    // 0x0C91, 0.15 becomes 2, 0.05 becomes 0, and 6553.5 is 65535, the largest a word holds.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hz);
        inf(1).Valid = 1;
        inf(1).FirstTone = c.hz;
        decodeEntry(0).Valid = 1;
        decodeEntry(0).SecondTone = c.hz;
        run(setCommDataBy2Tone);
        EXPECT_EQ(bytes(infAt(1), 2), c.stored);
        EXPECT_EQ(bytes(area::TwoToneDecode.address(0) + 2, 2), c.stored);
        run(get2ToneFromCommData);
        EXPECT_EQ(inf(1).FirstTone, c.read);
        EXPECT_EQ(decodeEntry(0).SecondTone, c.read);
    }
    // Values above 6553.5 or below zero do not fit the word, so the encode throws.
    for (double outside : {6553.6, -0.1}) {
        SCOPED_TRACE(outside);
        inf(1).FirstTone = outside;
        auto ctx = encodeContext();
        EXPECT_THROW(setCommDataBy2Tone(ctx), CodecError);
    }
}

TEST_F(TwoToneCodec, EntriesNamesAndTheFreshRecord)
{
    Tone2Data& t = data->Globe.Tone2;
    t.Tone1 = 1;
    t.DecodeType = 7;
    t.Decode_FirstTone = 500;
    t.Decode_ACK = 2;
    t.Reserved[3] = 9;
    inf(1).Valid = 1;
    inf(1).ToneShow.assign(u"Fire");
    inf(24).Valid = 1;
    inf(2).Valid = 0;
    inf(2).FirstTone = 800;
    inf(2).ToneShow.assign(u"Free");
    decodeEntry(15).Valid = 1;
    decodeEntry(15).Decode_ACK = 3;
    decodeEntry(15).ToneShow.assign(u"ABCDEFGHIJKLMNOP");
    decodeEntry(3).ToneShow.assign(std::u16string_view(u"Old\0", 4));
    run(setCommDataBy2Tone);

    // Of the settings, only Tone1 at byte 9 and DecodeType at byte 15 reach the image here.
    EXPECT_EQ(bytes(area::TwoToneSettings.address, 16), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 7}));
    // Index i is bit i%8 of byte i/8: encode entry 1 (index 0) gives 0x01 in byte 0, entry 24
    // gives 0x80 in byte 2, and decode entry 15 gives 0x80 in byte 1.
    EXPECT_EQ(bytes(area::TwoToneEncodeInUse.address, 3), (Bytes{0x01, 0x00, 0x80}));
    EXPECT_EQ(bytes(infAt(1) + 8, 8), (Bytes{'F', 'i', 'r', 'e', 0, 0, 0, 0}));
    EXPECT_EQ(bytes(infAt(2), 16), Bytes(16, 0));  // free: not written
    EXPECT_FALSE(marked(infAt(2)));
    EXPECT_TRUE(marked(infAt(24)));
    EXPECT_EQ(bytes(area::TwoToneDecodeInUse.address, 2), (Bytes{0x00, 0x80}));
    const std::uint32_t last = area::TwoToneDecode.address(15);
    // A decode entry holds its ACK at +4 and its name from +5, sixteen characters running to +20
    // with a 0 at +21.
    EXPECT_EQ(image.at(last + 4), 3);
    EXPECT_EQ(image.at(last + 20), 'P');
    EXPECT_EQ(image.at(last + 21), 0);  // a name of 16 characters, then 0
    for (std::uint32_t a : {0x24C1280u, 0x24C1290u, 0x24C25E0u, 0x24C2600u})
        EXPECT_TRUE(marked(a)) << std::hex << a;

    // The read starts from a fresh record, so Decode_FirstTone, Decode_ACK and the reserved bytes
    // come back zero while Tone1 and DecodeType come from the image.
    run(get2ToneFromCommData);
    // A fresh record: what the radio does not hold, and free entries, are empty.
    EXPECT_EQ(t.Tone1, 1);
    EXPECT_EQ(t.DecodeType, 7);
    EXPECT_EQ(t.Decode_FirstTone, 0.0);
    EXPECT_EQ(t.Decode_ACK, 0);
    EXPECT_EQ(t.Reserved[3], 0);
    EXPECT_EQ(inf(1).ToneShow.raw().substr(0, 5), std::u16string_view(u"Fire\0", 5));
    EXPECT_EQ(inf(2).Valid, 0);
    // A free encode entry is reset with its 1-based number as ID, while a decode entry's ID is its
    // 0-based index.
    EXPECT_EQ(inf(2).ID, 2);
    EXPECT_EQ(inf(2).FirstTone, 0.0);
    EXPECT_EQ(inf(2).ToneShow.text(), u"");
    EXPECT_EQ(decodeEntry(15).ToneShow.text(), u"ABCDEFGHIJKLMNOP");
    EXPECT_EQ(decodeEntry(15).ID, 15);
    // A free decode entry keeps its fields; the encode left its name as it was.
    EXPECT_EQ(decodeEntry(3).ToneShow.raw().substr(0, 4), std::u16string_view(u"Old\0", 4));
}

TEST_F(TwoToneCodec, DecodeEntryNamesAreTrimmedInTheDataSet)
{
    decodeEntry(2).Valid = 1;
    decodeEntry(2).ToneShow.assign(std::u16string_view(u"Ab\0cd", 5));
    run(setCommDataBy2Tone);
    // The encode rewrites the name in the data set, turning everything from the first null into
    // spaces up to 16 characters, and writes only the text before the null.
    EXPECT_EQ(decodeEntry(2).ToneShow.raw(), std::u16string_view(u"Ab              ", 16));
    EXPECT_EQ(bytes(area::TwoToneDecode.address(2) + 5, 3), (Bytes{'A', 'b', 0}));
}

class DtmfCodec : public test::CodecFixture {
protected:
    DTMFData& dtmf() { return data->Globe.DTMF; }
    std::uint8_t setting(int offset) const { return image.at(area::DtmfSettings.address + static_cast<std::uint32_t>(offset)); }
};

TEST_F(DtmfCodec, SettingsOutsideTheirRange)
{
    const struct {
        const char* field;
        std::int16_t DTMFData::*member;
        int offset;
        int value, sent;
        int storedByRadio, read;
    } cases[] = {
        {"InterCode", &DTMFData::InterCode, 0, 9, 14, 9, 14},
        {"InterCode", &DTMFData::InterCode, 0, 12, 12, 16, 14},
        {"GroupCode", &DTMFData::GroupCode, 1, 255, 255, 255, 10},
        {"GroupCode", &DTMFData::GroupCode, 1, 15, 15, 9, 10},
        {"UncodeAck", &DTMFData::UncodeAck, 2, 3, 0, 3, 0},
        {"UncodeAck", &DTMFData::UncodeAck, 2, 2, 2, 2, 2},
        {"EncodeDelay", &DTMFData::EncodeDelay, 4, 251, 0, 251, 0},
        {"EncodeDelay", &DTMFData::EncodeDelay, 4, 250, 250, 250, 250},
    };
    // Each case gives the value encoded, the byte sent, a byte stored as if by the radio, and its
    // decoded value: InterCode 9 goes out as 14 and a stored 16 reads as 14, GroupCode 255 or 9
    // reads as 10, UncodeAck 3 and EncodeDelay 251 go out and read as 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " " << c.value);
        // Both are reset before each case so a previous case's value does not carry over.
        dtmf().InterCode = 10;
        dtmf().GroupCode = 10;
        dtmf().*c.member = static_cast<std::int16_t>(c.value);
        run(setCommDataByDTMF);
        EXPECT_EQ(setting(c.offset), c.sent);
        EXPECT_EQ(dtmf().*c.member, c.value);  // the data set keeps its value
        image.put(area::DtmfSettings.address + static_cast<std::uint32_t>(c.offset), static_cast<std::uint8_t>(c.storedByRadio));
        run(getDTMFFromCommData);
        EXPECT_EQ(dtmf().*c.member, c.read);
        // The decoder does not write into the image.
        EXPECT_EQ(setting(c.offset), c.storedByRadio);
    }
    // TM must fit in a byte, so 256 makes the encode throw.
    dtmf().TM = 256;
    auto ctx = encodeContext();
    EXPECT_THROW(setCommDataByDTMF(ctx), CodecError);
}

TEST_F(DtmfCodec, CodesOneDigitAByte)
{
    dtmf().EncInfo[0] = {};
    dtmf().EncInfo[0].Code.assign(u"12E");
    dtmf().EncInfo[0].Length = 3;
    dtmf().EncInfo[15].Code.assign(u"0123456789ABCDEF");
    dtmf().EncInfo[15].Length = 16;
    dtmf().Stun.Code.assign(u"999");
    dtmf().Stun.Length = 0;  // unused
    dtmf().Kill.Code.assign(u"D#");
    dtmf().Kill.Length = 1;
    run(setCommDataByDTMF);
    // Each digit 0-9 or A-F takes one byte holding 0 to 15, and bytes past the length are 0xFF:
    // 12E becomes 01 02 0E and then thirteen 0xFF.
    Bytes star{0x01, 0x02, 0x0E};
    star.resize(16, 0xFF);
    EXPECT_EQ(bytes(area::DtmfEncodeCodes.address(0), 16), star);
    EXPECT_EQ(bytes(area::DtmfEncodeCodes.address(15), 16),
              (Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    // The code at index 3 (Stun, length 0) is all 0xFF, and index 2 (Kill, length 1) holds only
    // its first digit D as 0x0D.
    EXPECT_EQ(bytes(area::DtmfCodes.address(3), 16), Bytes(16, 0xFF));
    EXPECT_EQ(image.at(area::DtmfCodes.address(2)), 0x0D);
    for (std::uint32_t a : {0x24C1080u, 0x24C10C0u, 0x2500500u, 0x25005F0u})
        EXPECT_TRUE(marked(a)) << std::hex << a;

    // Lengths are set wrong first, showing that the decode takes each length from the digits it
    // finds.
    for (auto& code : dtmf().EncInfo)
        code.Length = 99;
    run(getDTMFFromCommData);
    EXPECT_EQ(dtmf().EncInfo[0].Code.text(), u"12E");
    EXPECT_EQ(dtmf().EncInfo[0].Length, 3);
    EXPECT_EQ(dtmf().EncInfo[15].Length, 16);
    EXPECT_EQ(dtmf().EncInfo[15].Code.text(), u"0123456789ABCDEF");
    EXPECT_EQ(dtmf().EncInfo[1].Length, 0);
    EXPECT_EQ(dtmf().Stun.Length, 0);
    EXPECT_EQ(dtmf().Kill.Code.text(), u"D");

    const struct {
        const char* what;
        std::u16string code;
        int length;
    } faulty[] = {{"fewer digits than the length", u"12", 3}, {"not a digit", u"1G", 2}};
    // The encode throws when a code has fewer characters than its length or a character outside
    // 0-9 and A-F.
    for (const auto& c : faulty) {
        SCOPED_TRACE(c.what);
        dtmf().EncStart.Code.assign(c.code);
        dtmf().EncStart.Length = static_cast<std::int16_t>(c.length);
        auto ctx = encodeContext();
        EXPECT_THROW(setCommDataByDTMF(ctx), CodecError);
    }
}

TEST_F(DtmfCodec, OwnId)
{
    dtmf().InterCode = 14;
    dtmf().GroupCode = 10;
    const struct {
        std::u16string id;
        Bytes stored;
        std::u16string read;
    } cases[] = {{u"12", {1, 2, 0}, u"120"}, {u"987", {9, 8, 7}, u"987"}, {u"", {0, 0, 0}, u"000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id.begin(), c.id.end()));
        dtmf().ID.assign(c.id);
        run(setCommDataByDTMF);
        EXPECT_EQ(bytes(area::DtmfSettings.address + 6, 3), c.stored);
        run(getDTMFFromCommData);
        EXPECT_EQ(dtmf().ID.text(), c.read);
    }
    // A byte of 10 in the ID makes the whole ID read back as 000.
    putBytes(area::DtmfSettings.address + 6, {1, 10, 2});
    run(getDTMFFromCommData);
    EXPECT_EQ(dtmf().ID.text(), u"000");
}

} // namespace
} // namespace qm
