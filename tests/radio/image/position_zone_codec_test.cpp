// Position zones and auto-repeater offsets: the zone's range as a 32-bit
// number, values that do not fit, the offsets in 10 Hz units and what reads
// back as empty.

#include "codec_fixture.h"

#include "radio/image/position_zone_codec.h"
#include "radio/image/radio_areas.h"
#include "radio/image/whole_image.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

class PositionZoneCodec : public test::CodecFixture {
protected:
    ZoneBarsData& zone(int i) { return data->PositionZones[i]; }
};

TEST_F(PositionZoneCodec, RoundTripAndRange)
{
    zone(0).BarRange = 100000;
    zone(0).LatiDegree = 22;
    zone(0).BarName.assign(u"Home");
    marking.productionWindowOpen = true;  // marked whatever the flags say
    marking.flags.fill(0);
    run(setCommDataByZoneBars);
    EXPECT_EQ(bytes(area::PositionZones.address(0) + 12, 4), (Bytes{0xA0, 0x86, 0x01, 0x00}));
    EXPECT_TRUE(marked(area::PositionZones.address(1)));  // a zone of zeros is written and marked too
    EXPECT_TRUE(marked(area::PositionZones.address(31) + 16));

    image.put(area::PositionZones.address(1) + 15, 0x01);
    zone(0) = {};
    zone(0).BarName.assign(u"kept");
    run(getZoneBarsFromCommData);
    EXPECT_EQ(zone(0).BarRange, 100000);
    EXPECT_EQ(zone(0).LatiDegree, 22);
    EXPECT_EQ(zone(0).BarName.text(), u"kept");
    EXPECT_EQ(zone(1).BarRange, 0x01000000);
}

TEST_F(PositionZoneCodec, ValuesThatDoNotFitAreErrors)
{
    data->Channels.fill(ChannelData{});
    zone(4).LatiDegree = 256;
    auto ec = encodeContext();
    EXPECT_FALSE(setCommDataByAll(ec));
    EXPECT_EQ(shown(), std::vector<std::u16string>{u"SetCommDataByEMG_CodeError"});

    zone(4).LatiDegree = 0;
    zone(4).BarRange = -1;
    EXPECT_THROW(setCommDataByZoneBars(ec), CodecError);

    // A range whose top byte is 80h or more does not fit.
    image.clear();
    ui.messages.clear();
    image.put(area::ExtensionSettings.address + 0x6E, 2);  // a preamble time the options decoder reads
    image.put(area::PositionZones.address(2) + 15, 0x80);
    auto dc = decodeContext();
    EXPECT_FALSE(getAllFromCommData(dc));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].substr(0, 43), u"GetEMG_CodeFromCommData_Error:2---\r\n2504040");
}

TEST_F(PositionZoneCodec, AutoRepeaterOffsets)
{
    const struct {
        double mhz;
        Bytes stored;
        double decoded;
    } cases[] = {
        {0.6, {0x60, 0xEA, 0x00, 0x00}, 0.6},
        {0.0, {0, 0, 0, 0}, 0.0},
        {260.0, {0x80, 0xBA, 0x8C, 0x01}, 260.0},
        {260.00001, {0x81, 0xBA, 0x8C, 0x01}, 0.0},
        {0.001, {0x64, 0, 0, 0}, 0.001},
        {0.00099, {0x63, 0, 0, 0}, 0.0},
        {7.6, {0xC0, 0x98, 0x0B, 0x00}, 7.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mhz);
        data->AutoRepFreqs[249] = c.mhz;
        run(setCommDataByAutoRepFreqs);
        EXPECT_EQ(bytes(area::AutoRepOffsets.address(249), 4), c.stored);
        run(getAutoRepFreqsFromCommData);
        EXPECT_EQ(data->AutoRepFreqs[249], c.decoded);
    }
    EXPECT_EQ(area::AutoRepOffsets.address(249), 0x24C2000u + 996);
    // The top bit is not part of the count.
    image.putLong(area::AutoRepOffsets.address(0), 0x8000EA60);
    run(getAutoRepFreqsFromCommData);
    EXPECT_EQ(data->AutoRepFreqs[0], 0.6);

    data->AutoRepFreqs[3] = -0.6;
    auto ctx = encodeContext();
    EXPECT_THROW(setCommDataByAutoRepFreqs(ctx), CodecError);
}

TEST_F(PositionZoneCodec, OffsetsAreNotMarkedInTheProductionWindow)
{
    marking.productionWindowOpen = true;
    data->AutoRepFreqs[0] = 0.6;
    run(setCommDataByAutoRepFreqs);
    EXPECT_EQ(image.at(area::AutoRepOffsets.address(0)), 0x60);
    EXPECT_TRUE(markedAddresses().empty());
    marking.productionWindowOpen = false;
    run(setCommDataByAutoRepFreqs);
    EXPECT_TRUE(marked(area::AutoRepOffsets.address(249)));
}

} // namespace
} // namespace qm
