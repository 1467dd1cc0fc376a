// A small radio memory image written by hand, byte by byte, from the
// radio's record layouts (fixtures/small_image.hex): the decode must read it
// to the values its comments name, and the encode must give back the same
// image. Unlike a round trip through the program's own encoder and decoder,
// this catches a fault the two share.

#include "program/program_context.h"
#include "radio/image/whole_image.h"
#include "support/hex_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

constexpr int NameCodePage = 936;

class FixtureImage : public ::testing::Test {
protected:
    FixtureImage()
    {
        for (const auto& chunk : test::readHexChunks(test::fixturePath("radio/image/fixtures/small_image.hex")))
            std::copy(chunk.bytes.begin(), chunk.bytes.end(), fixture.bytes(chunk.address, static_cast<std::uint32_t>(chunk.bytes.size())).begin());
    }

    bool decode() { return decodeRadioRead(ctx, fixture, {u"UHF{400 - 480 MHz}", 0}, {0, 1}, NameCodePage, ui); }

    RadioImage fixture;
    test::TempDir dir;
    ProgramContext ctx{dir.path(), dir / "config"};
    test::ScriptedUi ui;
};

TEST_F(FixtureImage, DecodesToTheValuesWrittenByHand)
{
    ASSERT_TRUE(decode());
    const DataSet& d = *ctx.working;

    const ChannelData& ch1 = d.Channels[0];
    EXPECT_EQ(ch1.Valid, 1);
    EXPECT_EQ(ch1.RX_Fre, 438.5);
    EXPECT_EQ(ch1.Type, 0);
    EXPECT_EQ(ch1.Power, 1);
    EXPECT_EQ(ch1.WN, 1);
    EXPECT_EQ(ch1.GroupID, 0);
    EXPECT_EQ(ch1.R2ToneDecGroup, 1);
    EXPECT_EQ(ch1.Name.text(), u"Ch1");
    const ChannelData& ch2 = d.Channels[1];
    EXPECT_EQ(ch2.Valid, 1);
    EXPECT_EQ(ch2.RX_Fre, 145.0125);
    EXPECT_EQ(ch2.Type, 1);
    EXPECT_EQ(ch2.CC, 1);
    EXPECT_EQ(ch2.Slot, 1);
    EXPECT_EQ(ch2.Name.text(), u"DMR");
    EXPECT_EQ(d.Channels[2].Valid, 0);
    EXPECT_EQ(d.Channels[VfoA].Valid, 1);
    EXPECT_EQ(d.Channels[VfoA].RX_Fre, 145.0);
    EXPECT_EQ(d.Channels[VfoB].Valid, 1);

    EXPECT_EQ(d.RadioIDs[0].Valid, 1);
    EXPECT_EQ(d.RadioIDs[0].Code, 1234567);
    EXPECT_EQ(d.RadioIDs[0].CC, 1);
    EXPECT_EQ(d.RadioIDs[0].Name.text(), u"Me");
    EXPECT_EQ(d.RadioIDs[1].Valid, 0);

    const ZoneData& zone = d.Zones[0];
    EXPECT_EQ(zone.Valid, 1);
    EXPECT_EQ(zone.ZoneName.text(), u"ZoneA");
    ASSERT_EQ(zone.CHs, 2);
    EXPECT_EQ(zone.CH_Index[0], 0);
    EXPECT_EQ(zone.CH_Index[1], 1);
    EXPECT_EQ(zone.CurWorkCH, 0);
    EXPECT_EQ(zone.CurWorkCH_Sub, 1);
    EXPECT_EQ(d.Zones[1].Valid, 0);

    EXPECT_EQ(d.AddressBook[0].Valid, 1);
    EXPECT_EQ(d.AddressBook[0].Num, 4);
    EXPECT_EQ(d.AddressBook[0].CallID.text(), u"1234");
    EXPECT_EQ(d.AddressBook[0].CBName.text(), u"Home");
    EXPECT_EQ(d.AddressBook[1].Valid, 0);

    EXPECT_EQ(d.preparedSms()[0].Valid, 1);
    EXPECT_EQ(d.preparedSms()[0].SmsNumber, 1234);
    EXPECT_EQ(d.preparedSms()[0].Context.text(), u"Hi");
    EXPECT_EQ(d.preparedSms()[1].Valid, 0);

    EXPECT_EQ(d.FM[0].Valid, 1);
    EXPECT_EQ(d.FM[0].Scan, 1);
    EXPECT_EQ(d.FM[0].RxFre, 87.5);
    EXPECT_EQ(d.FM[1].Valid, 0);
    EXPECT_EQ(d.FM[FmVfo].Valid, 1);
    EXPECT_EQ(d.FM[FmVfo].RxFre, 108.0);

    const ContactData& bob = d.Contacts[0];
    EXPECT_EQ(bob.Valid, 1);
    EXPECT_EQ(bob.Call_Type, 1);
    EXPECT_EQ(bob.Name.text(), u"Bob");
    EXPECT_EQ(bob.City.text(), u"Paris");
    EXPECT_EQ(bob.Code, 1234567);
    EXPECT_EQ(bob.Ring, 3);
    EXPECT_EQ(d.Contacts[1].Valid, 0);
    EXPECT_EQ(ch2.Call_ID, 0);
    EXPECT_EQ(ch2.PendingContactRef, -1);  // resolved: contact 1 is in the radio
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FixtureImage, EncodesTheSameImageAgain)
{
    ASSERT_TRUE(decode());
    RadioImage encoded;
    UnitMap plan;
    ASSERT_TRUE(encodeForWrite(ctx, *ctx.working, encoded, marksInto(plan), {0, 1}, NameCodePage, ui));
    const auto want = fixture.all();
    const auto got = encoded.all();
    const auto [w, g] = std::mismatch(want.begin(), want.end(), got.begin());
    EXPECT_EQ(w, want.end()) << "first difference at radio address " << std::hex << (w - want.begin()) << ": "
                             << int(*g) << " instead of " << int(*w);
}

} // namespace
} // namespace qm
