// The APRS areas (BCD values, character texts and the split path, the
// program's GPS switch, list indexes) and the roaming tables (bitmaps,
// member bytes), written and read through the options codec.

#include "codec_fixture.h"

#include "radio/image/option_codec.h"
#include "radio/image/radio_areas.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

class AprsCodec : public test::CodecFixture {
protected:
    // A preamble time the options decoder reads, whether or not a test
    // encodes first.
    AprsCodec() { image.put(area::ExtensionSettings.address + 0x6E, 2); }
    APRSData& aprs() { return data->Aprs; }
    // Both helpers take offsets from the start of the APRS settings area.
    Bytes settings(std::uint32_t offset, std::uint32_t n) const { return bytes(area::AprsSettings.address + offset, n); }
    void putSettings(std::uint32_t offset, std::initializer_list<std::uint8_t> v) { putBytes(area::AprsSettings.address + offset, v); }
    // The GPS switch is passed to the encode and decode contexts as annexGps.
    void encode(std::uint8_t gps = 0)
    {
        auto ctx = encodeContext();
        ctx.annexGps = gps;
        setCommDataByOption(ctx);
    }
    void decode(std::uint8_t gps = 0)
    {
        auto ctx = decodeContext();
        ctx.annexGps = gps;
        getOptionFromCommData(ctx);
    }
};

TEST_F(AprsCodec, FixedPositionFollowsTheGpsSwitch)
{
    // With GPS 0, encoding sends 1 whatever the value, and a stored 7 reads back as 1. With GPS 1,
    // the value passes through both ways. In every case, encoding leaves the field unchanged.
    const struct {
        std::uint8_t gps;
        int value, sent;
        std::uint8_t stored;
        int read;
    } cases[] = {{0, 0, 1, 0, 1}, {0, 5, 1, 7, 1}, {1, 0, 0, 0, 0}, {1, 5, 5, 7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.gps) << " " << c.value);
        aprs().FixPoinsion = static_cast<std::int16_t>(c.value);
        encode(c.gps);
        EXPECT_EQ(settings(0x0D, 1)[0], c.sent);
        EXPECT_EQ(aprs().FixPoinsion, c.value);
        putSettings(0x0D, {c.stored});
        decode(c.gps);
        EXPECT_EQ(aprs().FixPoinsion, c.read);
    }
}

TEST_F(AprsCodec, TextsAndThePath)
{
    // "AB" is padded with spaces to six bytes. The call list entry has its enable byte, the
    // zero-padded call sign and the SSID in byte 7.
    aprs().DestAdd.assign(u"AB");
    aprs().AprsCallList[3].CallSign.assign(u"AB");
    aprs().AprsCallList[3].Enable = 1;
    aprs().AprsCallList[3].SSID = 15;
    aprs().GpsTable.assign(u"/");
    // An icon consisting of one zero character is kept as a raw character, not dropped as an empty
    // text.
    aprs().GpsIcon.assign(std::u16string_view(u"\0", 1));
    // Sixty characters fill the beacon through byte 59, and byte 60 ends it with a zero.
    aprs().AprsTxText.assign(std::u16string(60, u'b'));
    encode();
    EXPECT_EQ(settings(0x16, 6), (Bytes{0x41, 0x42, 0x20, 0x20, 0x20, 0x20}));
    EXPECT_EQ(bytes(area::AprsCallList.address(3), 8), (Bytes{1, 0x41, 0x42, 0, 0, 0, 0, 15}));
    EXPECT_EQ(settings(0x39, 2), (Bytes{'/', 0}));
    EXPECT_EQ(image.at(area::AprsBeacon.address + 59), 'b');
    EXPECT_EQ(image.at(area::AprsBeacon.address + 60), 0);
    decode();
    EXPECT_EQ(aprs().DestAdd.text(), u"AB");
    EXPECT_EQ(aprs().AprsCallList[3].CallSign.text(), u"AB");
    EXPECT_EQ(aprs().GpsIcon.raw(), std::u16string_view(u"\0", 1));
    EXPECT_EQ(aprs().AprsTxText.text(), std::u16string(60, u'b'));

    // A zero byte ends the call sign, so "A", zero, "B" reads back as "A".
    putBytes(area::AprsCallList.address(3) + 1, {0x41, 0x00, 0x42});
    decode();
    EXPECT_EQ(aprs().AprsCallList[3].CallSign.text(), u"A");

    // A path of 25 characters: 20, then one, in the first field, four in the
    // second.
    const std::u16string path = u"WIDE1-1,WIDE2-2,QRZ,ABCDE";
    aprs().GateAdd.assign(path.substr(0, 20));
    aprs().GateAddEx.assign(path.substr(20));
    encode();
    // The first field stores 21 characters: the 20 of GateAdd plus the "A" of GateAddEx. The
    // second field holds "BCDE" and a zero.
    Bytes first(path.begin(), path.begin() + 21);
    EXPECT_EQ(settings(0x24, 21), first);
    EXPECT_EQ(settings(0x83, 5), (Bytes{'B', 'C', 'D', 'E', 0}));
    EXPECT_EQ(settings(0xA5, 1), Bytes{0});
    // Both fields are preset to other values, to show that decoding rebuilds them from the image.
    aprs().GateAdd.assign(u"");
    aprs().GateAddEx.assign(u"old");
    decode();
    EXPECT_EQ(aprs().GateAdd.text(), path.substr(0, 20));
    EXPECT_EQ(aprs().GateAddEx.text(), path.substr(20));

    // With a short path, the first field's two bytes at 0x37 are zero, and all 35 bytes of the
    // second field are cleared.
    aprs().GateAdd.assign(u"WIDE1-1");
    aprs().GateAddEx.assign(u"");
    encode();
    EXPECT_EQ(settings(0x37, 2), (Bytes{0, 0}));
    EXPECT_EQ(settings(0x83, 35), Bytes(35, 0));
    decode();
    EXPECT_EQ(aprs().GateAddEx.text(), u"");
}

TEST_F(AprsCodec, NumbersAndIndexes)
{
    aprs().AprsTxFreq = 438.5;
    aprs().AnaAprsFreq[7] = 144.39;
    aprs().AprsDcs = 0x1234;
    aprs().DigiUpNum = 3;
    aprs().DigiUpChan[0] = 0;
    aprs().DigiUpChan[1] = 4002;
    aprs().DigiUpChan[2] = 1;
    aprs().DigiUpTg[0] = 9;
    aprs().DigiUpTg[7] = 16777215;
    aprs().AprsAltitude = 1000;
    aprs().AprsRxFilter[2] = 1;
    aprs().AprsDisTime = 13;
    encode();
    // BCD frequencies: 438.5 is stored as 43 85 00 00 and 144.39 as 14 43 90 00. DCS 0x1234 is
    // stored low byte first. A count of 3 is stored as 2. The channels 0, 4002 and 1 are stored as
    // A2 0F, A1 0F and 00 00. The group 9 is stored as BCD 00 00 00 09, and 16777215 as 16 77 72
    // 15. An altitude of 1000 is E8 03, followed by a byte holding receive filter 2 as bit 0x04.
    EXPECT_EQ(settings(0x01, 4), (Bytes{0x43, 0x85, 0x00, 0x00}));
    EXPECT_EQ(settings(0xC8, 4), (Bytes{0x14, 0x43, 0x90, 0x00}));
    EXPECT_EQ(settings(0x08, 2), (Bytes{0x34, 0x12}));
    EXPECT_EQ(settings(0x3F, 1), Bytes{0x02});
    EXPECT_EQ(settings(0x40, 6), (Bytes{0xA2, 0x0F, 0xA1, 0x0F, 0x00, 0x00}));
    EXPECT_EQ(settings(0x50, 4), (Bytes{0x00, 0x00, 0x00, 0x09}));
    EXPECT_EQ(settings(0x6C, 4), (Bytes{0x16, 0x77, 0x72, 0x15}));
    EXPECT_EQ(settings(0xA6, 3), (Bytes{0xE8, 0x03, 0x04}));
    EXPECT_EQ(settings(0x82, 1), Bytes{13});
    decode();
    EXPECT_EQ(aprs().AprsTxFreq, 438.5);
    EXPECT_EQ(aprs().AnaAprsFreq[7], 144.39);
    EXPECT_EQ(aprs().DigiUpNum, 3);
    EXPECT_EQ(aprs().DigiUpChan[0], 0);
    EXPECT_EQ(aprs().DigiUpChan[1], 4002);
    EXPECT_EQ(aprs().DigiUpChan[2], 1);
    EXPECT_EQ(aprs().DigiUpTg[7], 16777215);
    EXPECT_EQ(aprs().AprsAltitude, 1000);
    EXPECT_EQ(aprs().AprsRxFilter[2], 1);
    EXPECT_EQ(aprs().AprsRxFilter[1], 0);

    // Out-of-range stored values read as 0: a count byte of 8, and A2 0F in the second channel
    // slot.
    putSettings(0x3F, {0x08});
    putSettings(0x42, {0xA2, 0x0F});
    putSettings(0x08, {0x00, 0x80});
    putSettings(0x50, {0x00, 0x00, 0x1E, 0x05});  // an exponent form: 100000
    putSettings(0x54, {0x12, 0xAB, 0x00, 0x00});  // not a number: 0
    decode();
    EXPECT_EQ(aprs().DigiUpNum, 0);
    EXPECT_EQ(aprs().DigiUpChan[1], 0);
    EXPECT_EQ(aprs().AprsDcs, 0);  // a high byte above 127
    EXPECT_EQ(aprs().DigiUpTg[0], 100000);
    EXPECT_EQ(aprs().DigiUpTg[1], 0);

    putSettings(0x50, {0x00, 0x00, 0x1E, 0x10});  // 1E10 does not fit
    auto ctx = decodeContext();
    EXPECT_THROW(getOptionFromCommData(ctx), CodecError);

    // Each value is out of range for its field and must make the encode throw. aprs() is reset
    // every time, so exactly one field is bad.
    const struct {
        const char* what;
        std::function<void(APRSData&)> set;
    } tooLarge[] = {
        {"a height above 65535", [](APRSData& a) { a.AprsAltitude = 65536; }},
        {"a negative height", [](APRSData& a) { a.AprsAltitude = -1; }},
        {"a byte of 256", [](APRSData& a) { a.AprsTxDelay = 256; }},
        {"a negative frequency", [](APRSData& a) { a.AnaAprsFreq[0] = -1; }},
        {"two switches in one bit", [](APRSData& a) { a.AprsRxFilter[7] = 2; }},
    };
    for (const auto& c : tooLarge) {
        SCOPED_TRACE(c.what);
        aprs() = {};
        c.set(aprs());
        auto ec = encodeContext();
        EXPECT_THROW(setCommDataByOption(ec), CodecError);
    }
}

TEST_F(AprsCodec, ErasedMemory)
{
    // All three APRS areas are set to 0xFF, and the old frequency and destination are overwritten
    // by the decode.
    for (const auto& s : {area::AprsSettings, area::AprsBeacon, area::AprsCallListArea})
        std::fill_n(image.bytes(s.address, s.length).begin(), s.length, 0xFF);
    aprs().AprsTxFreq = 100;
    aprs().DestAdd.assign(u"OLD");
    decode(1);
    const APRSData& a = aprs();
    const struct {
        const char* field;
        long long value, erased;
    } cases[] = {
        {"AprsDcs", a.AprsDcs, 0},
        {"DigiUpNum", a.DigiUpNum, 0},
        {"DigiUpChan(5)", a.DigiUpChan[5], 0},
        {"DigiUpTg(0)", a.DigiUpTg[0], 0},
        {"AprsAltitude", a.AprsAltitude, 65535},
        {"AprsTxPower", a.AprsTxPower, 3},
        {"AprsUpKind", a.AprsUpKind, 1},
        {"DigiAprsUpDate", a.DigiAprsUpDate, 3},
        {"AprsRoamSet", a.AprsRoamSet, 1},
        {"DigiAprsSlot(7)", a.DigiAprsSlot[7], 3},
        {"AprsStepSel", a.AprsStepSel, 15},
        {"AprsCheck0", a.AprsRxFilter[0], 1},
        {"AprsCheck7", a.AprsRxFilter[7], 1},
        {"AprsCheck8", a.AprsRxFilter[8], 1},
        {"FixPoinsion", a.FixPoinsion, 255},
        {"AprsUpDate", a.AprsUpDate, 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.erased) << c.field;
    // Erased frequencies read as 0, not as the old 100. Erased texts read as empty, while the GPS
    // table keeps the 0xFF as one raw character.
    EXPECT_EQ(a.AprsTxFreq, 0.0);
    EXPECT_EQ(a.AnaAprsFreq[3], 0.0);
    EXPECT_EQ(a.DestAdd.text(), u"");
    EXPECT_EQ(a.GateAdd.text(), u"");
    EXPECT_EQ(a.GateAddEx.text(), u"");
    EXPECT_EQ(a.AprsTxText.text(), u"");
    EXPECT_EQ(a.AprsCallList[31].CallSign.text(), u"");
    EXPECT_EQ(a.GpsTable.raw(), std::u16string_view(u"\u00FF", 1));
}

// Adds accessors for the roaming channels and zones, and reuses the preamble and the encode and
// decode helpers.
class RoamingCodec : public AprsCodec {
protected:
    Wander_CHData& channel(int k) { return data->RoamChannels[k]; }
    RomaZoneData& zone(int z) { return data->RoamZones[z]; }
};

TEST_F(RoamingCodec, BitmapsAndRecords)
{
    // With nothing valid, the channel bitmap is all zeros and channel 0's record is not marked.
    encode();
    EXPECT_EQ(bytes(area::RoamChannelInUse.address, 32), Bytes(32, 0));
    EXPECT_FALSE(marked(area::RoamChannels.address(0)));

    channel(9).Valid = 1;
    channel(9).RX_Freq = 438.5;
    channel(9).TX_Freq = 430.0;
    channel(9).CC = 7;
    channel(9).Slot = 1;
    channel(9).WCName.assign(u"Roam9");
    channel(249).Valid = 1;
    zone(2).Valid = 1;
    zone(2).RomaCH_Count = 3;
    zone(2).RomaCH_Index = {};
    zone(2).RomaCH_Index[0] = 5;
    zone(2).RomaCH_Index[1] = 0;
    zone(2).RomaCH_Index[2] = 17;
    zone(2).RomaCH_Index[3] = 99;  // beyond the count
    zone(2).Name.assign(u"North");
    image.put(area::RoamZoneInUse.address + 4, 0xFF);  // cleared before the bits are set
    encode();
    // One bit per channel. Channel 9 sets 0x02 in the second byte, and channel 249 sets 0x02 in
    // the 32nd byte.
    EXPECT_EQ(image.at(0x1042001), 0x02);
    EXPECT_EQ(image.at(0x104201F), 0x02);
    // Zone 2 sets bit 0x04 of the first byte. The stray 0xFF in the fifth byte is gone.
    EXPECT_EQ(bytes(area::RoamZoneInUse.address, 8), (Bytes{0x04, 0, 0, 0, 0, 0, 0, 0}));
    const std::uint32_t c9 = area::RoamChannels.address(9);
    // RX 438.5 and TX 430.0 are stored as BCD, followed by CC 7 and slot 1, and the name begins at
    // byte 10.
    EXPECT_EQ(bytes(c9, 11), (Bytes{0x43, 0x85, 0x00, 0x00, 0x43, 0x00, 0x00, 0x00, 7, 1, 'R'}));
    EXPECT_EQ(image.at(c9 + 26), 0);
    const std::uint32_t z2 = area::RoamZones.address(2);
    // The three members 5, 0 and 17 are followed by 0xFF up to 64 bytes. Index 99, beyond the
    // count, is never written.
    Bytes members{0x05, 0x00, 0x11};
    members.resize(64, 0xFF);
    EXPECT_EQ(bytes(z2, 64), members);
    EXPECT_EQ(bytes(z2 + 64, 6), (Bytes{'N', 'o', 'r', 't', 'h', 0}));
    EXPECT_TRUE(marked(c9));
    EXPECT_TRUE(marked(z2 + 112));
    EXPECT_FALSE(marked(area::RoamChannels.address(10)));

    // The decode rebuilds validity from the bitmaps. A zone left invalid still gets ID slot+1, so
    // zone 63 has ID 64.
    data->RoamChannels = {};
    data->RoamZones = {};
    decode();
    EXPECT_EQ(channel(9).Valid, 1);
    EXPECT_EQ(channel(9).RX_Freq, 438.5);
    EXPECT_EQ(channel(9).WCName.text(), u"Roam9");
    EXPECT_EQ(channel(8).Valid, 0);
    EXPECT_EQ(zone(2).RomaCH_Count, 3);
    EXPECT_EQ(zone(2).RomaCH_Index[2], 17);
    EXPECT_EQ(zone(2).Name.text(), u"North");
    EXPECT_EQ(zone(63).ID, 64);
    EXPECT_EQ(zone(63).Valid, 0);

    // A member index of 256 does not fit in one byte, so the encode throws.
    zone(2).RomaCH_Index[0] = 256;
    auto ctx = encodeContext();
    EXPECT_THROW(setCommDataByOption(ctx), CodecError);
}

TEST_F(RoamingCodec, MembersEndAtTheFirstByteOfTwoHundredFifty)
{
    const struct {
        Bytes stored;
        int count;
    } cases[] = {{Bytes(64, 249), 64}, {{3, 250, 4}, 1}, {{0xFF}, 0}, {{1, 2, 0xFE}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Marks only zone 0 as in use before each decode.
        image.put(area::RoamZoneInUse.address, 0x01);
        std::copy(c.stored.begin(), c.stored.end(), image.bytes(area::RoamZones.address(0), 64).begin());
        decode();
        EXPECT_EQ(zone(0).RomaCH_Count, c.count);
        EXPECT_EQ(zone(0).RomaCH_Index[0], c.count > 0 ? c.stored[0] : zone(0).RomaCH_Index[0]);
    }
}

TEST_F(RoamingCodec, ErasedMemory)
{
    for (const auto& s : {area::RoamChannelInUse, area::RoamZoneInUse})
        std::fill_n(image.bytes(s.address, s.length).begin(), s.length, 0xFF);
    // Erases 250 channel records of 32 bytes and 64 zone records of 128 bytes.
    std::fill_n(image.bytes(area::RoamChannels.base, 250 * 32).begin(), 250 * 32, 0xFF);
    std::fill_n(image.bytes(area::RoamZones.base, 64 * 128).begin(), 64 * 128, 0xFF);
    channel(4).RX_Freq = 145.0;
    channel(4).WCName.assign(u"old");
    zone(1).RomaCH_Count = 5;
    decode();
    // An all-ones bitmap marks every channel and zone valid. The erased frequency keeps its old
    // value, CC and slot read as 255, names read as empty, and a zone's count is 0 because its
    // first member byte is 0xFF.
    EXPECT_EQ(channel(4).Valid, 1);
    EXPECT_EQ(channel(249).Valid, 1);
    EXPECT_EQ(channel(4).RX_Freq, 145.0);  // FF FF FF FF is not a frequency: kept
    EXPECT_EQ(channel(4).CC, 255);
    EXPECT_EQ(channel(4).Slot, 255);
    EXPECT_EQ(channel(4).WCName.text(), u"");
    EXPECT_EQ(zone(1).Valid, 1);
    EXPECT_EQ(zone(1).RomaCH_Count, 0);
    EXPECT_EQ(zone(1).Name.text(), u"");
}

} // namespace
} // namespace qm
