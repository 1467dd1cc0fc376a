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

// The same code page goes to both the decode and the encode, so names that are read in are written
// back as the same bytes.
constexpr int NameCodePage = 936;

class FixtureImage : public ::testing::Test {
protected:
    // Every hex chunk is copied into the fixture image at its own address. Bytes that no chunk
    // covers stay as the image holds them.
    FixtureImage()
    {
        for (const auto& chunk : test::readHexChunks(test::fixturePath("radio/image/fixtures/small_image.hex")))
            std::copy(chunk.bytes.begin(), chunk.bytes.end(), fixture.bytes(chunk.address, static_cast<std::uint32_t>(chunk.bytes.size())).begin());
    }

    // This fills ctx.working from the fixture and returns false if the read fails. Messages go to
    // the scripted ui, so the test can check whether any were shown.
    bool decode() { return decodeRadioRead(ctx, fixture, {u"UHF{400 - 480 MHz}", 0}, {0, 1}, NameCodePage, ui); }

    RadioImage fixture;
    // dir has to be declared before ctx, because members are initialised in declaration order and
    // ctx's initialiser uses dir's path.
    test::TempDir dir;
    ProgramContext ctx{dir.path(), dir / "config"};
    test::ScriptedUi ui;
};

TEST_F(FixtureImage, DecodesToTheValuesWrittenByHand)
{
    ASSERT_TRUE(decode());
    // Every expectation below is against the data set that the decode leaves in the context.
    const DataSet& d = *ctx.working;

    const ChannelData& ch1 = d.Channels[0];
    EXPECT_EQ(ch1.Valid, 1);
    // Floating-point values are compared exactly, so the decoded frequency has to be the very
    // double that the comparison literal gives.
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
    // Channel 3 is free in the fixture, and the VFO slots are decoded as well as the numbered
    // channels.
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
    // Channel 2's call reference has settled on index 0, the first contact, instead of being kept
    // as pending.
    EXPECT_EQ(ch2.Call_ID, 0);
    EXPECT_EQ(ch2.PendingContactRef, -1);  // resolved: contact 1 is in the radio

    const Tone5EncodeEntry& call1 = d.Globe.Tone5.Info[0];
    EXPECT_EQ(call1.Valid, 1);
    EXPECT_EQ(call1.ToneSet, 1);
    EXPECT_EQ(call1.ToneCount, 5);
    EXPECT_EQ(call1.ToneLong, 70);
    EXPECT_EQ(call1.Tones.text(), u"12345");
    EXPECT_EQ(call1.ToneShow.text(), u"Call1");
    // The second encode entry is free, while the end code still reads a tone length of 70.
    EXPECT_EQ(d.Globe.Tone5.Info[1].Valid, 0);
    EXPECT_EQ(d.Globe.Tone5.InfoEnd.ToneLong, 70);

    const DTMFData& dtmf = d.Globe.DTMF;
    EXPECT_EQ(dtmf.InterCode, 14);
    EXPECT_EQ(dtmf.GroupCode, 10);
    EXPECT_EQ(dtmf.ID.text(), u"123");
    EXPECT_EQ(dtmf.EncInfo[0].Code.text(), u"12E");
    EXPECT_EQ(dtmf.EncInfo[0].Length, 3);
    EXPECT_EQ(dtmf.EncInfo[1].Length, 0);
    EXPECT_EQ(dtmf.Kill.Length, 0);

    const Tone2EncodeEntry& fire = d.Globe.Tone2.Inf[0];
    EXPECT_EQ(fire.Valid, 1);
    EXPECT_EQ(fire.FirstTone, 321.7);
    EXPECT_EQ(fire.SecondTone, 1000.0);
    EXPECT_EQ(fire.ToneShow.text(), u"Fire");
    EXPECT_EQ(d.Globe.Tone2.Inf[1].Valid, 0);
    // A free two-tone entry still carries an ID, here 2 for the second entry.
    EXPECT_EQ(d.Globe.Tone2.Inf[1].ID, 2);

    const AlarmData& alarm = d.Globe.Alarm;
    EXPECT_EQ(alarm.AnaKind, 1);
    EXPECT_EQ(alarm.CallTarget.Call_Type, 1);
    EXPECT_EQ(alarm.CallTarget.Name.text(), u"Team");
    EXPECT_EQ(alarm.CallTarget.Code, 51234);

    const OneKeyData& keys = d.Globe.OneKey;
    // On this one-key entry, the call list is given as a one-based contact number (1 is Bob), and
    // 0 means none.
    EXPECT_EQ(keys.Q_Call[0].Call_ID, 0);
    EXPECT_EQ(keys.OneKeys[0].Kind, 2);
    EXPECT_EQ(keys.OneKeys[0].CallAttr, 2);
    EXPECT_EQ(keys.OneKeys[0].CallKind, 1);
    EXPECT_EQ(keys.OneKeys[0].CallList, 1);  // Bob
    EXPECT_EQ(keys.OneKeys[1].CallList, 0);

    const OptionData& o = d.Globe.Option;
    EXPECT_EQ(o.Beep, 1);
    EXPECT_EQ(o.TOT, 3);
    // This is a float field, so it is compared with a float literal. The decoder's value has to
    // round to the same float.
    EXPECT_EQ(o.VfoScanFreq0, 146.52f);
    EXPECT_EQ(o.UhfAutoRep, 0);
    EXPECT_EQ(o.PriZoneA, 0);
    EXPECT_EQ(o.LockFlags, 0x3D);
    EXPECT_EQ(o.Start_Char.text(), u"HELLO");
    EXPECT_EQ(o.Password_Char.text(), u"1234");
    EXPECT_EQ(d.GpsExampleText.text(), u"GPS");
    EXPECT_EQ(d.OptionEx.StartCurChan1, 0);
    EXPECT_EQ(d.TxAlias.ExTxTalkAliasName.text(), u"Bob");
    EXPECT_EQ(d.OptionEx.VhfAutoRepB(), 0);
    EXPECT_EQ(d.OptionEx.autoRepFreqB(0), 145.0);
    EXPECT_EQ(d.OptionEx.SteTime(), 50);
    EXPECT_EQ(d.OptionEx.PreWaveTime(), 0);

    const APRSData& aprs = d.Aprs;
    EXPECT_EQ(aprs.FixPoinsion, 1);
    EXPECT_EQ(aprs.DestAdd.text(), u"APRS");
    EXPECT_EQ(aprs.GateAdd.text(), u"WIDE1-1");
    EXPECT_EQ(aprs.GateAddEx.text(), u"");
    EXPECT_EQ(aprs.DigiUpNum, 0);
    EXPECT_EQ(aprs.DigiUpChan[0], 0);
    EXPECT_EQ(aprs.AprsTxText.text(), u"Hello");
    EXPECT_EQ(d.RoamChannels[0].Valid, 0);
    // A clean decode shows no message at all.
    EXPECT_TRUE(ui.messages.empty());
}

// The data decoded from the hand-written image is encoded into an empty image, which must match
// the fixture byte for byte.
TEST_F(FixtureImage, EncodesTheSameImageAgain)
{
    ASSERT_TRUE(decode());
    RadioImage encoded;
    UnitMap plan;
    // Default marking state; the marks the encoder makes are gathered into plan.
    ASSERT_TRUE(encodeForWrite(ctx, BlockMarkingState{}, *ctx.working, encoded, marksInto(plan), {0, 1}, NameCodePage, ui));
    const auto want = fixture.all();
    const auto got = encoded.all();
    // std::mismatch walks both byte ranges together and stops at the first pair that differs. The
    // offset found is printed as the radio address.
    const auto [w, g] = std::mismatch(want.begin(), want.end(), got.begin());
    // gtest evaluates the message only when the expectation fails, so *g and *w are read only when
    // w points at a real difference.
    EXPECT_EQ(w, want.end()) << "first difference at radio address " << std::hex << (w - want.begin()) << ": "
                             << int(*g) << " instead of " << int(*w);
}

} // namespace
} // namespace qm
