// Prepared SMS as a chain of headers and text slots, and the FM channels'
// BCD entries and bitmaps.

#include "codec_fixture.h"

#include "radio/image/fm_codec.h"
#include "radio/image/radio_areas.h"
#include "radio/image/sms_codec.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

class SmsCodec : public test::CodecFixture {
protected:
    PreSMSData& sms(int i) { return data->preparedSms()[i]; }
    void use(int i, std::u16string_view text, std::int32_t number = 0)
    {
        sms(i).Valid = 1;
        sms(i).Context.assign(text);
        sms(i).SmsNumber = number;
        sms(i).SmsKind = 0;
    }
    void encode() { run(setCommDataByPreSMS); }
    void decode() { run(getPreSMSFromCommData); }
    // Byte 2 of a header names the next slot in the chain, 0xFF ending it, and byte 3 names the
    // slot holding its text.
    std::uint32_t header(int i) const { return area::SmsHeaders.address(i); }
};

TEST_F(SmsCodec, NoMessages)
{
    encode();
    EXPECT_EQ(image.at(area::SmsFirst.address), 0xFF);
    EXPECT_EQ(bytes(area::SmsPresence.address, 100), std::vector<std::uint8_t>(100, 0xFF));
    EXPECT_EQ(image.at(header(0) + 2), 0);
    EXPECT_EQ(markedAddresses().size(), 9u);  // presence bytes and the first-slot byte
}

TEST_F(SmsCodec, ChainInSlotOrder)
{
    use(2, u"Two", 12345678);
    use(5, u"Five");
    encode();
    EXPECT_EQ(image.at(area::SmsFirst.address), 2);
    // Slot 2 comes first; its header links to slot 5, names text slot 2, and holds 12345678 as
    // packed decimal digits at +12.
    EXPECT_EQ(bytes(header(2), 16), (std::vector<std::uint8_t>{0, 0, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0x12, 0x34, 0x56,
                                                               0x78}));
    EXPECT_EQ(bytes(header(5), 4), (std::vector<std::uint8_t>{0, 0, 0xFF, 5}));
    // Text slots are 0x100 bytes, eight to a bank of 0x40000: slot 5 is 0x2140000 + 5 x 0x100, and
    // slot 9, the second of the next bank, is 0x2180000 + 0x100.
    EXPECT_EQ(area::SmsTexts.address(5), 0x2140500u);
    EXPECT_EQ(area::SmsTexts.address(9), 0x2180100u);
    EXPECT_EQ(bytes(0x2140500, 5), (std::vector<std::uint8_t>{'F', 'i', 'v', 'e', 0}));
    EXPECT_TRUE(marked(0x2140500 + 192));  // 201 bytes marked: units up to +200
    EXPECT_FALSE(marked(0x2140500 + 208));

    // Decoding into a fresh data set packs the chain into entries from 0 in chain order and clears
    // entries past its end, such as 7.
    data = makeDataSet();
    sms(7).Valid = 1;
    decode();
    EXPECT_EQ(sms(0).Valid, 1);
    EXPECT_EQ(sms(0).Context.text(), u"Two");
    EXPECT_EQ(sms(0).SmsNumber, 12345678);
    EXPECT_EQ(sms(1).Context.text(), u"Five");
    EXPECT_EQ(sms(2).Valid, 0);
    EXPECT_EQ(sms(7).Valid, 0);
}

TEST_F(SmsCodec, TextComesFromTheSlotTheHeaderNames)
{
    use(0, u"Zero");
    use(1, u"One");
    encode();
    // With header 0 naming text slot 1, both messages read that slot, so text is found through the
    // header, not by the header's own place.
    image.put(header(0) + 3, 1);
    decode();
    EXPECT_EQ(sms(0).Context.text(), u"One");
    EXPECT_EQ(sms(1).Context.text(), u"One");
}

TEST_F(SmsCodec, AHeaderNamingNoSlotKeepsItsMessageAndTheChain)
{
    use(0, u"Zero");
    use(1, u"One", 42);
    use(2, u"Two");
    encode();
    // Text slot 100 lies past the last slot: the message keeps its number with an empty text, and
    // the chain goes on to slot 2.
    image.put(header(1) + 3, 100);
    decode();
    EXPECT_EQ(sms(0).Context.text(), u"Zero");
    EXPECT_EQ(sms(1).Valid, 1);
    EXPECT_EQ(sms(1).SmsNumber, 42);
    EXPECT_EQ(sms(1).Context.text(), u"");
    EXPECT_EQ(sms(2).Valid, 1);
    EXPECT_EQ(sms(2).Context.text(), u"Two");
}

TEST_F(SmsCodec, ChainEnds)
{
    use(0, u"A");
    use(1, u"B");
    encode();
    image.put(area::SmsFirst.address, 0xFF);
    decode();
    EXPECT_EQ(sms(0).Valid, 0);  // no first message: empty list

    image.put(area::SmsFirst.address, 0);
    // With slot 1 linking back to slot 0 the chain never ends, and the decode stops once all
    // SmsCount entries are filled.
    image.put(header(1) + 2, 0);  // loops back to the first message
    decode();
    for (int i = 0; i < SmsCount; ++i)
        EXPECT_EQ(sms(i).Valid, 1) << i;  // ends after 100 copies
}

TEST_F(SmsCodec, Errors)
{
    use(0, u"A");
    sms(0).SmsKind = 256;
    auto ectx = encodeContext();
    EXPECT_THROW(setCommDataByPreSMS(ectx), CodecError);

    image.clear();
    image.put(area::SmsFirst.address, 0);
    // A number nibble above 9 makes the decode throw, leaving the failing read's place in
    // dctx.position.
    putBytes(header(3) + 12, {0x12, 0x3F, 0, 0});
    auto dctx = decodeContext();
    EXPECT_THROW(getPreSMSFromCommData(dctx), CodecError);
    std::u16string where = describeDecodePosition(image, dctx.position);
    // Only the text before the second line break is compared; the search starts at 6, past the
    // first break.
    EXPECT_EQ(where.substr(0, where.find(u"\r\n", 6)), u"3---\r\n1640030");
}

class FmCodec : public test::CodecFixture {
protected:
    FMData& fm(int i) { return data->FM[i]; }
    void use(int i, double mhz, int scan)
    {
        fm(i).Valid = 1;
        fm(i).RxFre = mhz;
        fm(i).Scan = static_cast<std::int16_t>(scan);
    }
    void encode() { run(setCommDataByFM); }
    void decode() { run(getFMFromCommData); }
};

TEST_F(FmCodec, EntriesAndBitmaps)
{
    use(0, 87.5, 1);
    use(9, 108.0, 0);
    use(FmVfo, 100.1, 1);
    encode();
    // Entries are 4 bytes, starting with the frequency as six packed decimal digits: 87.5 is 00 87
    // 50, and entry 9 lies 9 x 4 = 0x24 on.
    EXPECT_EQ(bytes(0x2480000, 4), (std::vector<std::uint8_t>{0x00, 0x87, 0x50, 0}));
    EXPECT_EQ(bytes(0x2480024, 3), (std::vector<std::uint8_t>{0x01, 0x08, 0x00}));
    EXPECT_EQ(bytes(area::FmVfoEntry, 3), (std::vector<std::uint8_t>{0x01, 0x00, 0x10}));
    // Channel n is bit n%8 of byte n/8: channel 0 is bit 0 of byte 0, channel 9 bit 1 of byte 1,
    // and only channel 0 scans.
    EXPECT_EQ(bytes(area::FmInUse.address, 2), (std::vector<std::uint8_t>{0x01, 0x02}));
    EXPECT_EQ(bytes(area::FmScan.address, 2), (std::vector<std::uint8_t>{0x01, 0x00}));
    EXPECT_EQ(image.at(area::FmInUse.address + 12), 0);  // the VFO has no bit

    data = makeDataSet();
    decode();
    EXPECT_EQ(fm(0).Valid, 1);
    EXPECT_DOUBLE_EQ(fm(0).RxFre, 87.5);
    EXPECT_EQ(fm(0).Scan, 1);
    EXPECT_DOUBLE_EQ(fm(9).RxFre, 108.0);
    EXPECT_EQ(fm(9).Scan, 0);
    EXPECT_EQ(fm(1).Valid, 0);
    EXPECT_EQ(fm(FmVfo).Valid, 1);
    // The VFO has no scan bit, so its scan flag reads back 0 though it was encoded as 1.
    EXPECT_EQ(fm(FmVfo).Scan, 0);
    EXPECT_DOUBLE_EQ(fm(FmVfo).RxFre, 100.1);
}

TEST_F(FmCodec, AnErasedEntryIsUnused)
{
    // An in-use bit over an erased entry yields an unused channel, keeps the old frequency and
    // shows no message.
    image.orBit(area::FmInUse.address, 3, true);
    putBytes(area::FmChannels.address(3), {0xFF, 0xFF, 0xFF});
    fm(3).RxFre = 90.0;
    decode();
    EXPECT_EQ(fm(3).Valid, 0);
    EXPECT_EQ(fm(3).RxFre, 90.0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FmCodec, AnUnusedVfoIsNotWritten)
{
    use(FmVfo, 100.1, 0);
    fm(FmVfo).Valid = 0;
    // Scan bits are set only for channels in use, and an unused VFO leaves its entry zero.
    fm(5).Scan = 1;  // not in use: no scan bit
    encode();
    EXPECT_EQ(bytes(area::FmVfoEntry, 3), (std::vector<std::uint8_t>{0, 0, 0}));
    EXPECT_EQ(image.at(area::FmScan.address), 0);
}

TEST_F(FmCodec, AFrequencyWithoutSixDigitsIsAnError)
{
    use(0, -1.0, 0);
    auto ctx = encodeContext();
    EXPECT_THROW(setCommDataByFM(ctx), CodecError);
}

} // namespace
} // namespace qm
