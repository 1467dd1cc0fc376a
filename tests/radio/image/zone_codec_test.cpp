// Zones: the validity fix-up with its A/B repair, the name entry, member
// list and A/B slot words, and the decode of member lists and slot words.

#include "codec_fixture.h"

#include "radio/image/radio_areas.h"
#include "radio/image/zone_codec.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

class ZoneCodec : public test::CodecFixture {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 20; ++i)
            data->Channels[i].Valid = 1;
    }
    ZoneData& zone(int i) { return data->Zones[i]; }
    void use(int i, std::initializer_list<std::int16_t> members, std::int16_t a, std::int16_t b,
             std::u16string_view name = u"Z")
    {
        ZoneData& z = zone(i);
        z.Valid = 1;
        z.CHs = 0;
        for (auto m : members)
            z.CH_Index[z.CHs++] = m;
        z.CurWorkCH = a;
        z.CurWorkCH_Sub = b;
        z.ZoneName.assign(name);
    }
    void fix() { run(fixZoneValid); }
    void encode() { run(setCommDataByZone); }
    void decode() { run(getZoneFromCommData); }
    std::uint16_t aSlot(int i) const { return image.word(area::ZoneAPositions.address + 2 * i); }
    std::uint16_t bSlot(int i) const { return image.word(area::ZoneBPositions.address + 2 * i); }
};

TEST_F(ZoneCodec, FixUpKeepsZonesWhoseAAndBChannelsAreInUseAndRepairsTheOthers)
{
    data->Channels[7].Valid = 0;
    data->Channels[8].Valid = 0;
    use(0, {3, 4}, 3, 4);      // fine as it is
    use(1, {8, 5, 6}, 7, 6);   // A unused: first member in use is 5
    use(2, {8, 9}, 8, 9);      // A unused, first member in use 9
    use(3, {7, 8}, 7, 8);      // no member in use: cannot be repaired
    use(4, {2}, 2, 4000);      // B a VFO record that is not in use
    use(5, {2}, -3, 2);        // A outside the channel list
    use(6, {}, 1, 2);          // no members
    zone(7).CurWorkCH = 1;     // not in use, though its A and B channels are
    zone(7).CurWorkCH_Sub = 2;
    zone(7).CHs = 1;
    use(8, {7, 8}, 2, 3);      // no member in use, but A and B are: stays
    fix();
    EXPECT_EQ(zone(0).Valid, 1);
    EXPECT_EQ(zone(1).Valid, 1);
    EXPECT_EQ(zone(1).CurWorkCH, 5);
    EXPECT_EQ(zone(1).CurWorkCH_Sub, 6);
    EXPECT_EQ(zone(2).CurWorkCH, 9);
    EXPECT_EQ(zone(3).Valid, 0);
    EXPECT_EQ(zone(4).Valid, 1);
    EXPECT_EQ(zone(4).CurWorkCH_Sub, 2);
    EXPECT_EQ(zone(5).Valid, 1);
    EXPECT_EQ(zone(5).CurWorkCH, 2);
    EXPECT_EQ(zone(6).Valid, 0);
    EXPECT_EQ(zone(7).Valid, 0);
    EXPECT_EQ(zone(8).Valid, 1);
    EXPECT_EQ(zone(8).CurWorkCH, 2);
    EXPECT_EQ(zone(8).CurWorkCH_Sub, 3);
}

TEST_F(ZoneCodec, FixUpMovesTheCurrentZonesToTheLastZoneInUse)
{
    use(3, {1}, 1, 1);
    use(8, {1}, 1, 1);
    use(9, {30}, 30, 30);  // its only member not in use: dropped, not a current zone
    auto& opt = data->Globe.Option;
    opt.Work_Zone1 = 0;
    opt.Work_Zone2 = 3;
    fix();
    EXPECT_EQ(opt.Work_Zone1, 8);
    EXPECT_EQ(opt.Work_Zone2, 3);

    for (auto& z : data->Zones)
        z = ZoneData{};
    opt.Work_Zone1 = 300;  // out of range, no zone in use: stays
    fix();
    EXPECT_EQ(opt.Work_Zone1, 300);
}

TEST_F(ZoneCodec, EncodedLayout)
{
    use(0, {5, 9, 5}, 5, 9, u"Home");
    encode();
    EXPECT_EQ(bytes(area::ZoneNames.address(0), 5), (std::vector<std::uint8_t>{'H', 'o', 'm', 'e', 0}));
    EXPECT_EQ(image.at(area::ZoneNames.address(0) + 16), 0);
    EXPECT_EQ(bytes(0x1000000, 8), (std::vector<std::uint8_t>{5, 0, 9, 0, 5, 0, 0xFF, 0xFF}));
    EXPECT_EQ(image.word(0x1000000 + 2 * 255), 0xFFFF);
    EXPECT_EQ(aSlot(0), 2);  // the last slot holding the A channel
    EXPECT_EQ(bSlot(0), 1);
    EXPECT_EQ(image.at(area::ZoneInUse.address), 1);
    for (std::uint32_t a : {0x2540000u, 0x2540010u, 0x1000000u, 0x10001F0u, 0x24C1300u, 0x24C1310u, 0x24C1360u,
                            0x2500100u, 0x25002F0u, 0x2500300u, 0x25004F0u})
        EXPECT_TRUE(marked(a)) << std::hex << a;
    EXPECT_FALSE(marked(area::ZoneNames.address(1)));
}

TEST_F(ZoneCodec, UnusedZonesRepeatTheSlotsOfTheZoneBefore)
{
    zone(0).Valid = 0;
    zone(0).CHs = 3;
    use(1, {4, 6}, 6, 4);
    use(2, {}, 0, 0);  // no members: not written
    zone(3).ZoneHide = 1;
    encode();
    EXPECT_EQ(aSlot(0), 0);
    EXPECT_EQ(aSlot(1), 1);
    EXPECT_EQ(aSlot(2), 1);
    EXPECT_EQ(bSlot(3), 0);
    EXPECT_EQ(aSlot(3), 1);
    EXPECT_EQ(zone(2).Valid, 0);
    EXPECT_EQ(image.at(area::ZoneInUse.address), 0x02);
    EXPECT_EQ(image.at(area::ZoneHidden.address), 0x08);
    EXPECT_EQ(image.at(area::ZoneMembers.address(2)), 0);
}

TEST_F(ZoneCodec, FullZoneAndRoundTrip)
{
    ZoneData& z = zone(7);
    z.Valid = 1;
    z.CHs = 250;
    for (int k = 0; k < 250; ++k)
        z.CH_Index[k] = static_cast<std::int16_t>(3999 - k);
    z.CurWorkCH = 3999;
    z.CurWorkCH_Sub = 3750;
    z.ZoneName.assign(u"Big");
    z.ZoneHide = 1;
    encode();
    for (int k = 250; k < 256; ++k)
        EXPECT_EQ(image.word(area::ZoneMembers.address(7) + 2 * k), 0xFFFF);
    ZoneData sent = z;
    data = makeDataSet();
    decode();
    EXPECT_EQ(zone(7).CHs, 250);
    EXPECT_EQ(zone(7).CH_Index, sent.CH_Index);
    EXPECT_EQ(zone(7).CurWorkCH, 3999);
    EXPECT_EQ(zone(7).CurWorkCH_Sub, 3750);
    EXPECT_EQ(zone(7).ZoneName.text(), u"Big");
    EXPECT_EQ(zone(7).ZoneHide, 1);
}

TEST_F(ZoneCodec, DecodeRules)
{
    // Zone 0: first slot FFFF -> not in use.
    image.orBit(area::ZoneInUse.address, 0, true);
    image.putWord(area::ZoneMembers.address(0), 0xFFFF);
    // Zone 1: three members, A word 7 taken as a channel, B word FFFF -> 0, no name.
    image.orBit(area::ZoneInUse.address, 1, true);
    for (int k = 0; k < 3; ++k)
        image.putWord(area::ZoneMembers.address(1) + 2 * k, static_cast<std::uint16_t>(10 + k));
    image.putWord(area::ZoneMembers.address(1) + 6, 4000);
    image.putWord(area::ZoneAPositions.address + 2, 7);
    image.putWord(area::ZoneBPositions.address + 2, 0xFFFF);
    // Zone 2: A word 2 names its third member.
    image.orBit(area::ZoneInUse.address, 2, true);
    for (int k = 0; k < 3; ++k)
        image.putWord(area::ZoneMembers.address(2) + 2 * k, static_cast<std::uint16_t>(20 + k));
    image.putWord(area::ZoneMembers.address(2) + 6, 0xFFFF);
    image.putWord(area::ZoneAPositions.address + 4, 2);
    putBytes(area::ZoneNames.address(2), {'N', 0});
    zone(9).CHs = 999;  // an unused zone's stale count is never used as a bound
    zone(9).ZoneName.assign(u"Old");

    decode();
    EXPECT_EQ(zone(0).Valid, 0);
    EXPECT_EQ(zone(1).Valid, 1);
    EXPECT_EQ(zone(1).CHs, 3);
    EXPECT_EQ(zone(1).CurWorkCH, 7);
    EXPECT_EQ(zone(1).CurWorkCH_Sub, 0);
    EXPECT_EQ(zone(1).ZoneName.text(), u"Zone 1");
    EXPECT_EQ(zone(2).CurWorkCH, 22);
    EXPECT_EQ(zone(2).CurWorkCH_Sub, 20);
    EXPECT_EQ(zone(2).ZoneName.text(), u"N");
    EXPECT_EQ(zone(9).Valid, 0);
    EXPECT_EQ(zone(9).ZoneName.text(), u"Old");
}

TEST_F(ZoneCodec, EncoderErrors)
{
    use(0, {1, -2}, 1, 1);
    auto ctx = encodeContext();
    EXPECT_THROW(setCommDataByZone(ctx), CodecError);
    use(0, {1}, 1, 1);
    zone(0).CHs = 251;
    EXPECT_THROW(setCommDataByZone(ctx), CodecError);
}

TEST_F(ZoneCodec, DecodePositionShowsTheSlotAndBothWords)
{
    DecodePosition p;
    p.index = 4;
    p.subIndex = 2;
    p.stretches = {{{0x1000804, 2}, {0x2500108, 2}, {0x2500308, 2}}};
    p.stretchCount = 3;
    image.putWord(0x1000804, 0x0102);
    EXPECT_EQ(describeDecodePosition(image, p),
              u"4,2---1000804\r\n02 01\r\n2500108\r\n00 00\r\n2500308\r\n00 00");
}

} // namespace
} // namespace qm
