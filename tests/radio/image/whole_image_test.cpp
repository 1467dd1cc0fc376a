// The whole-image drivers: encoder and decoder order and choice, their
// error conventions, the all-or-nothing end of a read, a round trip of a
// populated code plug, and decoding erased and random images.

#include "codec_fixture.h"

#include "codeplug/data_parts.h"
#include "codeplug/stored_values.h"
#include "files/body_reader.h"
#include "files/body_writer.h"
#include "program/language.h"
#include "program/loaded_values.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "radio/image/radio_areas.h"
#include "radio/image/whole_image.h"
#include "support/code_plugs.h"
#include "support/radio_code_plug.h"
#include "support/save_and_write.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::ScriptedUi;
using test::shownTexts;

// A code plug with records of every kind of the codec in use, their fields
// at values the radio keeps.
void populate(DataSet& d)
{
    // Channels go in at every seventh slot (0, 7, 14, …), so most slots stay empty and the zones
    // and scan lists below can name only populated channels by using multiples of 7.
    for (int i = 0; i < ChannelCount; i += 7) {
        ChannelData& c = d.Channels[i];
        c.ID = static_cast<std::int16_t>(i + 1);
        c.Valid = 1;
        // Receive frequencies step by 0.0125 from 400; for example, slot 14 gets 400.175.
        c.RX_Fre = 400 + i * 0.0125;
        c.Offset_Fre = (i % 3) * 0.6;
        c.Dup = static_cast<std::int16_t>(i % 3);
        c.Type = static_cast<std::int16_t>(i % 2);
        c.Power = static_cast<std::int16_t>(i % 3);
        c.Enc_CTCSS = static_cast<std::int16_t>(i % 51);
        c.Dec_DCS = static_cast<std::int16_t>(i % 1000);
        c.Call_ID = i % 10000;
        c.Own_ID = static_cast<std::int16_t>(i % 250);
        c.GroupID = static_cast<std::int16_t>(i % 251);
        c.R2ToneDecGroup = static_cast<std::int16_t>(1 + i % 16);
        c.TDMA = static_cast<std::int16_t>(i % 3);
        c.simplex = static_cast<std::uint8_t>(i % 2);
        // For odd slots the -1250 and +1250 cancel, so slot 7 gets 70; even slots stay negative,
        // so slot 14 gets 140 - 1250 = -1110. The round trip keeps only the low byte of this
        // value.
        c.Offset_Fre_Ex = static_cast<std::int16_t>((i % 250) * 10 - 1250 + 1250 * (i % 2));
        c.TalkAliasEn = 1;
        c.R5toneEot = static_cast<std::uint8_t>(i % 7);
        // Names follow the pattern "CH" plus a letter, a digit, "-" and a second letter; for
        // example, slot 7 gives "CHH7-a".
        c.Name.assign(u"CH" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                      std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) + u"-" +
                      std::u16string(1, static_cast<char16_t>(u'a' + i / 26 % 26)));
    }
    // Eight zones at slots 0, 30, …, 210. Zone i has i + 1 members, all multiples of 7, so each
    // member is a populated channel. Slot 30 becomes "ZoneB", which a read test checks.
    for (int i = 0; i < 8; ++i) {
        ZoneData& z = d.Zones[i * 30];
        z.Valid = 1;
        z.CHs = static_cast<std::int16_t>(1 + i);
        for (int k = 0; k < z.CHs; ++k)
            z.CH_Index[k] = static_cast<std::int16_t>(7 * (k + i));
        // The current work channel is the first member and the sub channel is the last, so both
        // stay among the zone's own members.
        z.CurWorkCH = z.CH_Index[0];
        z.CurWorkCH_Sub = z.CH_Index[z.CHs - 1];
        z.ZoneName.assign(u"Zone" + std::u16string(1, static_cast<char16_t>(u'A' + i)));
        z.ZoneHide = static_cast<std::uint8_t>(i % 2);
    }
    // Radio IDs go in at every third slot. Slots 0 and 3 are both populated, which the range and
    // bad-byte read tests rely on.
    for (int i = 0; i < RadioIdCount; i += 3) {
        PersonData& p = d.RadioIDs[i];
        p.Valid = 1;
        p.Code = 1000000 + i * 37;
        p.CC = static_cast<std::int16_t>(i % 16);
        p.Name.assign(u"Id" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
    }
    for (int i = 0; i < 40; ++i) {
        CBData& e = d.AddressBook[i];
        e.ID = static_cast<std::int16_t>(i + 1);
        e.Valid = 1;
        // Each call ID holds 14 digits, but Num ranges from 1 to 14. The round trip compares only
        // the first Num digits, so a short Num cuts the text that comes back.
        e.CallID.assign(u"1234567890123" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)));
        e.Num = static_cast<std::int16_t>(1 + i % 14);
        e.CBName.assign(u"Book" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
    }
    // A reference, so the loop fills the data set's own prepared messages.
    auto& sms = d.preparedSms();
    for (int i = 0; i < 30; ++i) {
        sms[i].Valid = 1;
        sms[i].SmsKind = static_cast<std::int16_t>(i % 3);
        sms[i].SmsNumber = i * 1111;
        sms[i].Context.assign(u"Message " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
    }
    // FM entries go in at every even slot; an entry scans only when its slot is a multiple of 4.
    for (int i = 0; i < FmCount; i += 2) {
        d.FM[i].Valid = 1;
        d.FM[i].Scan = static_cast<std::int16_t>(i % 4 == 0);
        d.FM[i].RxFre = 76.0 + i * 0.3;
    }
    // Contacts with gaps, so that the encode packs them.
    for (int i = 0; i < ContactCount; i += 3) {
        ContactData& c = d.Contacts[i];
        c.ID = i + 1;
        c.Valid = 1;
        // Codes repeat every 500 contacts, so the packing must keep distinct records that share a
        // code.
        c.Code = 4600000 + i % 500;  // shared IDs
        c.Call_Type = static_cast<std::int16_t>(i % 3);
        c.Ring = static_cast<std::int16_t>(i % 16);
        c.Name.assign(u"Contact" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
        c.City.assign(u"City");
    }
    // Only even slots below 1000 are filled, giving 500 received contacts. This is the count the
    // received-contacts test expects in the image header and the reason slot 499 is the last one
    // in use after packing.
    for (int i = 0; i < 1000; i += 2) {
        ContactData& c = d.RxContacts[i];
        c.Valid = 1;
        c.Code = 3000000 + i;
        c.MyFriend = static_cast<std::uint8_t>(i % 2);
        c.Name.assign(u"Heard" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)));
    }
    for (int i = 0; i < ScanListCount; i += 5) {
        ScanData& sl = d.ScanLists[i];
        sl.Valid = 1;
        sl.Name.assign(u"Scan" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
        // Member counts cycle from 1 up to the list maximum, so lists both short and full are
        // encoded.
        sl.CHs = static_cast<std::int16_t>(1 + i % ScanData::MaxMembers);
        for (int k = 0; k < sl.CHs; ++k)
            sl.CH_Index[k] = static_cast<std::int16_t>(7 * k + i);
        sl.Set.Scn_PriorityCH1 = static_cast<std::int16_t>(i * 16);
        sl.Set.Scn_DwellTime = static_cast<std::uint8_t>(i);
    }
    for (int i = 0; i < GroupListCount; i += 4) {
        GCallData& g = d.GroupLists[i];
        g.Valid = 1;
        g.G_Name.assign(u"Group" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
        g.G_Count = static_cast<std::int16_t>(1 + i % GCallData::MaxMembers);
        for (int k = 0; k < g.G_Count; ++k)
            g.ContactID[k] = 3 * ((i + k) % 3000);
    }
    for (int i = 0; i < CodePairCount; ++i)
        d.CodePairs[i] = {i * 2000, 65535 - i};
    // Only even key slots are set. The odd slots come back from a round trip with their ARC4 text
    // as ten zeros.
    for (int i = 0; i < AesKeyCount; i += 2) {
        d.AesKeys[i].KeyNo = static_cast<std::uint8_t>(i + 1);
        d.AesKeys[i].KeyText.assign(u"0123456789ABCDEF0123456789ABCDEF");
        d.AesKeys[i].KeyOpt = 32;
        d.Arc4Keys[i].KeyNo = static_cast<std::uint8_t>(i + 1);
        d.Arc4Keys[i].KeyText.assign(u"A1B2C3D4E5");
    }
    for (int i = 0; i < PositionZoneCount; ++i) {
        d.PositionZones[i].LatiDegree = static_cast<std::int16_t>(i);
        d.PositionZones[i].BarRange = 1000 * i;
    }
    for (int i = 0; i < AutoRepFreqCount; ++i)
        d.AutoRepFreqs[i] = i % 3 == 0 ? 0.0 : 0.1 * i;
}

// Fields the channel codec stores, compared after a round trip.
void expectSameChannel(const ChannelData& a, const ChannelData& b, int i)
{
    // Puts the channel index in any failure message from the comparison below.
    SCOPED_TRACE(i);
    // Both sides are copies, so the normalising below leaves the callers' records as they were.
    ChannelData x = a, y = b;
    // The radio keeps the fine offset's low byte only.
    y.Offset_Fre_Ex = static_cast<std::int16_t>(byteToSigned(intLowByte(y.Offset_Fre_Ex)));
    // What the radio does not keep or what the decode sets on its own.
    for (ChannelData* c : {&x, &y}) {
        c->PendingContactRef = 0;
        c->AuxRef = 0;
        c->DmrMode = 0;
        c->CurRoamZone = 0;
        c->Reserved1 = 0;
        // Both names are rebuilt from their own text, so the equality at the end turns on the
        // text.
        c->Name.assign(c->Name.text());
    }
    EXPECT_EQ(x, y);
}

// All shared state (data, image, ui, sel and the encode and decode contexts) comes from
// CodecFixture.
class WholeImage : public test::CodecFixture {};

TEST_F(WholeImage, RoundTripOfAPopulatedCodePlug)
{
    populate(*data);
    auto ec = encodeContext();
    // Encoding packs the address book, contacts and received contacts in the data set itself, so
    // the expected values must be taken after this call.
    ASSERT_TRUE(setCommDataByAll(ec));
    // The snapshot is needed because the next step replaces data, and the comparisons are made
    // against the packed form.
    const auto sentSet = std::make_unique<DataSet>(*data);  // as encoded: the address book packed
    const DataSet& sent = *sentSet;
    EXPECT_TRUE(ui.messages.empty());

    // A fresh data set, so every value checked below can only have come from the image.
    data = makeDataSet();
    auto dc = decodeContext();
    ASSERT_TRUE(getAllFromCommData(dc));
    const DataSet& got = *data;

    for (int i = 0; i < ChannelCount; ++i) {
        // Slots at or above ChannelRows come back valid whether or not they were sent; below that,
        // validity must match what was sent.
        ASSERT_EQ(got.Channels[i].Valid, sent.Channels[i].Valid > 0 || i >= ChannelRows ? 1 : 0) << i;
        if (sent.Channels[i].Valid > 0)
            expectSameChannel(got.Channels[i], sent.Channels[i], i);
    }
    for (int i = 0; i < RadioIdCount; ++i) {
        EXPECT_EQ(got.RadioIDs[i].Valid, sent.RadioIDs[i].Valid) << i;
        if (sent.RadioIDs[i].Valid) {
            EXPECT_EQ(got.RadioIDs[i].Code, sent.RadioIDs[i].Code);
            EXPECT_EQ(got.RadioIDs[i].CC, sent.RadioIDs[i].CC);
            EXPECT_EQ(got.RadioIDs[i].Name.text(), sent.RadioIDs[i].Name.text());
        }
    }
    for (int i = 0; i < ZoneCount; ++i) {
        const ZoneData &g = got.Zones[i], &s = sent.Zones[i];
        ASSERT_EQ(g.Valid, s.Valid) << i;
        EXPECT_EQ(g.ZoneHide, s.ZoneHide) << i;
        if (!s.Valid)
            continue;
        EXPECT_EQ(g.CHs, s.CHs);
        // Only the first CHs members are compared, since the image holds nothing past a list's
        // last member.
        EXPECT_TRUE(std::equal(g.CH_Index.begin(), g.CH_Index.begin() + g.CHs, s.CH_Index.begin()));
        EXPECT_EQ(g.CurWorkCH, s.CurWorkCH);
        EXPECT_EQ(g.CurWorkCH_Sub, s.CurWorkCH_Sub);
        EXPECT_EQ(g.ZoneName.text(), s.ZoneName.text());
    }
    for (int i = 0; i < AddressBookCount; ++i) {
        const CBData &g = got.AddressBook[i], &s = sent.AddressBook[i];
        ASSERT_EQ(g.Valid, s.Valid) << i;
        if (!s.Valid)
            continue;
        EXPECT_EQ(g.Num, s.Num);
        // The call ID comes back cut to Num digits; for example, Num 2 returns only the first two
        // characters of "12345678901230".
        EXPECT_EQ(g.CallID.text(), s.CallID.text().substr(0, s.Num));
        EXPECT_EQ(g.CBName.text(), s.CBName.text());
    }
    for (int i = 0; i < SmsCount; ++i) {
        const PreSMSData &g = got.preparedSms()[i], &s = sent.preparedSms()[i];
        ASSERT_EQ(g.Valid, s.Valid) << i;
        if (!s.Valid)
            continue;
        EXPECT_EQ(g.SmsKind, s.SmsKind);
        EXPECT_EQ(g.SmsNumber, s.SmsNumber);
        EXPECT_EQ(g.Context.text(), s.Context.text());
    }
    for (int i = 0; i < FmCount; ++i) {
        const FMData &g = got.FM[i], &s = sent.FM[i];
        // The FmVfo slot always decodes as valid and with scanning off, whatever was sent.
        ASSERT_EQ(g.Valid, s.Valid || i == FmVfo ? 1 : 0) << i;
        if (!s.Valid)
            continue;
        EXPECT_NEAR(g.RxFre, s.RxFre, 1e-9);
        EXPECT_EQ(g.Scan, i == FmVfo ? 0 : s.Scan);
    }
    // Every third contact of the whole list was populated, and after packing they sit in slots 0
    // through 3333 with no gaps.
    ASSERT_EQ(sent.Contacts[3333].Valid, 1);  // packed: 3,334 contacts in use
    ASSERT_EQ(sent.Contacts[3334].Valid, 0);
    for (int i = 0; i < ContactCount; ++i) {
        const ContactData &g = got.Contacts[i], &s = sent.Contacts[i];
        ASSERT_EQ(g.Valid, s.Valid) << i;
        if (!s.Valid)
            continue;
        EXPECT_EQ(g.Code, s.Code);
        EXPECT_EQ(g.Call_Type, s.Call_Type);
        EXPECT_EQ(g.Ring, s.Ring);
        EXPECT_EQ(g.Name.text(), s.Name.text());
        EXPECT_EQ(g.City.text(), s.City.text());
    }
    // The decode sets PendingContactRef itself: -1 where the channel's contact is in the radio,
    // and the contact index where it is not.
    EXPECT_EQ(got.Channels[7].PendingContactRef, -1);  // contact 7 is in the radio
    EXPECT_EQ(got.Channels[3500].PendingContactRef, 3500);  // contact 3500 is not
    // The fixture's choice leaves the contact list out, so received contacts are neither encoded
    // nor decoded here.
    EXPECT_EQ(got.RxContacts[0].Valid, 0);  // "Digital Contact List" not chosen
    for (int i = 0; i < ScanListCount; ++i) {
        const ScanData &g = got.ScanLists[i], &s = sent.ScanLists[i];
        ASSERT_EQ(g.Valid, s.Valid) << i;
        if (!s.Valid)
            continue;
        EXPECT_EQ(g.Name.text(), s.Name.text());
        EXPECT_EQ(g.Set, s.Set);
        EXPECT_EQ(g.CHs, s.CHs);
        EXPECT_TRUE(std::equal(g.CH_Index.begin(), g.CH_Index.begin() + g.CHs, s.CH_Index.begin()));
    }
    for (int i = 0; i < GroupListCount; ++i) {
        const GCallData &g = got.GroupLists[i], &s = sent.GroupLists[i];
        ASSERT_EQ(g.Valid, s.Valid) << i;
        if (!s.Valid)
            continue;
        EXPECT_EQ(g.G_Name.text(), s.G_Name.text());
        EXPECT_EQ(g.G_Count, s.G_Count);
        EXPECT_TRUE(std::equal(g.ContactID.begin(), g.ContactID.begin() + g.G_Count, s.ContactID.begin()));
    }
    // Checks the remapping worked out at populate: member 12 was packed to contact 4.
    EXPECT_EQ(sent.GroupLists[4].ContactID[0], 4);  // members followed their packed contacts
    EXPECT_TRUE(got.CodePairs == sent.CodePairs);
    for (int i = 0; i < AesKeyCount; ++i) {
        EXPECT_EQ(got.AesKeys[i].KeyNo, sent.AesKeys[i].KeyNo);
        EXPECT_EQ(got.AesKeys[i].KeyOpt, sent.AesKeys[i].KeyOpt);
        EXPECT_EQ(got.AesKeys[i].KeyText.text(), sent.AesKeys[i].KeyText.text());
        EXPECT_EQ(got.Arc4Keys[i].KeyNo, sent.Arc4Keys[i].KeyNo);
        // Odd ARC4 slots were never filled, and they decode as ten zeros rather than as empty
        // text.
        EXPECT_EQ(got.Arc4Keys[i].KeyText.text(), i % 2 ? u"0000000000" : sent.Arc4Keys[i].KeyText.text());
    }
    EXPECT_TRUE(got.PositionZones == sent.PositionZones);
    for (int i = 0; i < AutoRepFreqCount; ++i)
        EXPECT_NEAR(got.AutoRepFreqs[i], sent.AutoRepFreqs[i], 1e-9) << i;
}

// A code plug as the radio gave it, written and read back: every field the
// image holds comes back as it was, but for the documented losses, each of
// which shows in one of the code plugs at least.
TEST_F(WholeImage, EveryFieldTheImageHoldsSurvivesAWriteAndARead)
{
    // Each loss is one documented way a codec changes a value. lossShown records whether any
    // seed's code plug is changed by that loss, so that every loss is exercised.
    const auto losses = test::radioLosses();
    std::vector<bool> lossShown(losses.size());
    for (std::uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        data = test::radioCodePlug(seed);
        for (std::size_t k = 0; k < losses.size(); ++k) {
            auto lost = std::make_unique<DataSet>(*data);
            losses[k].apply(*lost);
            // A loss that leaves both seeds' code plugs unchanged stays false and fails the check
            // after the loop.
            lossShown[k] = lossShown[k] || *lost != *data;
        }
        auto expected = std::make_unique<DataSet>(*data);
        // The expected result is the original plug with every documented loss applied at once.
        test::applyRadioLosses(*expected);
        // Cleared so no bytes left over from the previous seed's encode can satisfy this round's
        // decode.
        image.clear();
        auto ec = encodeContext();
        ASSERT_TRUE(setCommDataByAll(ec)) << testing::PrintToString(shown());
        EXPECT_TRUE(ui.messages.empty()) << testing::PrintToString(shown());

        data = makeDataSet();
        auto dc = decodeContext();
        ASSERT_TRUE(getAllFromCommData(dc)) << testing::PrintToString(shown());
        // What the decode sets on its own, from the whole image, and the
        // member slots after a list's last member, which the image does not
        // hold.
        for (DataSet* d : {expected.get(), data.get()}) {
            // These four fields are derived by the decode from the whole image, so both sides are
            // zeroed before comparing.
            for (ChannelData& c : d->Channels)
                c.PendingContactRef = c.AuxRef = c.DmrMode = c.CurRoamZone = 0;
            for (ZoneData& z : d->Zones)
                std::fill(z.CH_Index.begin() + z.CHs, z.CH_Index.end(), 0);
            for (ScanData& s : d->ScanLists)
                std::fill(s.CH_Index.begin() + s.CHs, s.CH_Index.end(), 0);
        }
        EXPECT_EQ(test::differences(*expected, *data, 40), std::vector<std::string>{});
    }
    for (std::size_t k = 0; k < losses.size(); ++k)
        EXPECT_TRUE(lossShown[k]) << "a loss no code plug shows: " << losses[k].codec << ": " << losses[k].loss;
}

TEST_F(WholeImage, ReceivedContactsTravelWithTheirChoiceAlone)
{
    populate(*data);
    // The contact list is chosen and other data is not, so only received contacts and their header
    // are written.
    sel = {1, 0};
    auto ec = encodeContext();
    ASSERT_TRUE(setCommDataByAll(ec));
    // The header carries the count of received contacts, 500, after they were packed.
    EXPECT_EQ(image.longAt(area::RxContactHeader.address), 500u);
    EXPECT_EQ(image.at(area::ContactInUse.address), 0);  // the contacts are "Other Data"
    EXPECT_EQ(image.at(area::ScanListInUse.address), 0);

    const auto sent = std::make_unique<DataSet>(*data);
    data = makeDataSet();
    auto dc = decodeContext();
    ASSERT_TRUE(getAllFromCommData(dc));
    for (int j = 0; j < RxContactCount; ++j) {
        const ContactData &g = data->RxContacts[j], &s = sent->RxContacts[j];
        ASSERT_EQ(g.Valid, s.Valid) << j;
        if (!s.Valid)
            continue;
        EXPECT_EQ(g.Code, s.Code);
        EXPECT_EQ(g.MyFriend, s.MyFriend);
        EXPECT_EQ(g.Name.text(), s.Name.text());
    }
    // The 500 received contacts were packed down into slots 0 to 499.
    EXPECT_EQ(sent->RxContacts[499].Valid, 1);  // packed
    // Contacts belong to other data, which this choice leaves out, so none are decoded.
    EXPECT_EQ(data->Contacts[0].Valid, 0);
}

TEST_F(WholeImage, RepeatedMembersAreRemovedAfterTheDecode)
{
    // Scan list 0 names channel 5 twice. The decode keeps the first copy, so CHs goes from 3 to 2
    // and channel 7 moves up to member 1.
    data->ScanLists[0].Valid = 1;
    data->ScanLists[0].CHs = 3;
    data->ScanLists[0].CH_Index[0] = 5;
    data->ScanLists[0].CH_Index[1] = 5;
    data->ScanLists[0].CH_Index[2] = 7;
    auto ec = encodeContext();
    ASSERT_TRUE(setCommDataByAll(ec));
    auto dc = decodeContext();
    ASSERT_TRUE(getAllFromCommData(dc));
    EXPECT_EQ(data->ScanLists[0].CHs, 2);
    EXPECT_EQ(data->ScanLists[0].CH_Index[1], 7);
}

TEST_F(WholeImage, EncodePacksTheAddressBookAndRunsEveryEncoderAfterAFailure)
{
    // Slot 3 is the only address book entry, so packing must move it to slot 0.
    data->AddressBook[3].Valid = 1;
    data->AddressBook[3].CallID.assign(u"12");
    data->AddressBook[3].Num = 2;
    data->AddressBook[3].CBName.assign(u"Moved");
    data->Channels[0].Valid = 1;
    data->Channels[0].ID = 1;
    data->Channels[0].Enc_CTCSS = 300;  // does not fit its byte
    data->RadioIDs[0].Valid = 1;
    data->RadioIDs[0].Code = 42;
    data->FM[0].Valid = 1;
    data->FM[0].RxFre = -5;  // has no six-digit text
    auto ctx = encodeContext();
    // Both the channel and the FM encoders fail, yet the encode goes on and each failure is shown
    // in turn.
    EXPECT_FALSE(setCommDataByAll(ctx));
    EXPECT_EQ(shown(), (std::vector<std::u16string>{u"SetCommDataByChannelError", u"SetCommDataByFMError"}));
    EXPECT_EQ(data->AddressBook[0].CBName.text(), u"Moved");
    // The radio-ID encoder still ran after the channel failure; code 42 is written as the BCD byte
    // 0x42 at offset 3 of record 0.
    EXPECT_EQ(image.at(area::RadioIds.address(0) + 3), 0x42);  // the radio IDs still went in
}

TEST_F(WholeImage, EncodersRunInTheRadiosOrder)
{
    // One value that does not fit in each record kind: every encoder reports
    // its failure, in the order the encoders run.
    DataSet& d = *data;
    // Reset first so only the bad CTCSS value can make the channel encoder fail.
    d.Channels[0] = {};
    d.Channels[0].ID = 1;
    d.Channels[0].Valid = 1;
    d.Channels[0].Enc_CTCSS = 300;
    d.FM[0].Valid = 1;
    d.FM[0].RxFre = -5;
    d.Globe.Option.TOT = 256;
    d.Globe.Tone5.Beep = 256;
    d.Globe.Tone2.Inf[0].Valid = 1;
    d.Globe.Tone2.Inf[0].FirstTone = -1;
    d.Globe.DTMF.TM = 256;
    d.ScanLists[0].Valid = 1;
    d.ScanLists[0].CHs = 1;
    d.ScanLists[0].CH_Index[0] = -1;
    d.Globe.Alarm.Cycle = 256;
    d.Globe.OneKey.OneKeys[0].Kind = 256;
    // A position zone failure is reported under the EMG_Code message, which is the last in the
    // expected order.
    d.PositionZones[0].LatiDegree = 256;
    auto ctx = encodeContext();
    EXPECT_FALSE(setCommDataByAll(ctx));
    EXPECT_EQ(shown(), (std::vector<std::u16string>{u"SetCommDataByChannelError", u"SetCommDataByFMError",
                                                    u"SetCommDataByOptionError", u"SetCommDataBy5ToneError",
                                                    u"SetCommDataBy2ToneError", u"SetCommDataByDTMFError",
                                                    u"SetCommDataByScanError", u"SetCommDataByAlarmError",
                                                    u"SetCommDataByOneKeyError", u"SetCommDataByEMG_CodeError"}));
}

TEST_F(WholeImage, WithoutOtherDataOnlyTheListPreparationRuns)
{
    populate(*data);
    data->AddressBook[0].Valid = 0;
    // With other data off, the encode marks no addresses to write but still prepares the lists.
    sel[ObjOtherData] = 0;
    auto ec = encodeContext();
    EXPECT_TRUE(setCommDataByAll(ec));
    EXPECT_TRUE(markedAddresses().empty());
    // Slot 0 was emptied, but packing filled it from the next entry all the same.
    EXPECT_EQ(data->AddressBook[0].Valid, 1);  // packed all the same

    const auto before = std::make_unique<DataSet>(*data);
    auto dc = decodeContext();
    EXPECT_TRUE(getAllFromCommData(dc));
    // With other data off, the decode also leaves the channels as they were.
    EXPECT_TRUE(before->Channels == data->Channels);
}

TEST_F(WholeImage, ADecoderErrorStopsTheDecodeAndIsReported)
{
    populate(*data);
    auto ec = encodeContext();
    ASSERT_TRUE(setCommDataByAll(ec));
    // Word 0x9000 at offset 12 of channel 14's record. Slot 14 is populated, since it is a
    // multiple of 7, so the channel decoder reaches it and fails.
    image.putWord(area::Channels.address(14) + 12, 0x9000);  // channel 15's Enc_DCS
    // Slot 1 is empty in the image. If the radio-ID decoder ran it would bring this back as 0;
    // staying at 1 shows the decode stopped at the channel error.
    data->RadioIDs[1].Valid = 1;  // the radio-ID decoder must not run
    auto dc = decodeContext();
    EXPECT_FALSE(getAllFromCommData(dc));
    ASSERT_EQ(ui.messages.size(), 1u);
    std::u16string m = shownTexts(ui)[0];
    // The message's first line names the channel index and the address of its record.
    EXPECT_EQ(m.substr(0, m.find(u"\r\n")), u"GetFreFromCommData_Error:14---800380");
    // After the CR LF comes a 64-byte hex dump starting at that record.
    EXPECT_EQ(m.substr(m.find(u"\r\n") + 2), dumpCommDataHex(image, 0x800380, 64));
    EXPECT_EQ(data->RadioIDs[1].Valid, 1);
}

TEST_F(WholeImage, DumpLayout)
{
    // Byte i holds i * 9, so the dump begins 00, 09, 12 (18) and 1B (27).
    for (std::uint32_t i = 0; i < 32; ++i)
        image.put(0x1000 + i, static_cast<std::uint8_t>(i * 9));
    std::u16string dump = dumpCommDataHex(image, 0x1000, 32);
    EXPECT_EQ(dump.substr(0, 12), u"00 09 12 1B ");
    // Each byte takes "XX ". After 16 bytes the space before the next byte becomes CR LF, so the
    // first break sits at position 47.
    EXPECT_EQ(dump.find(u"\r\n"), 16u * 3 - 1);
    // 32 bytes of two characters each plus 31 separators: 30 spaces and one CR LF. The total is
    // 96.
    EXPECT_EQ(dump.size(), 32u * 3 - 1 + 1);  // 31 separators, one of them CR LF
    // Rows break at address multiples of 16, not after 16 bytes. Starting at 0x100F, byte 15
    // (0x87) and byte 16 (0x90) fall on either side of 0x1010.
    EXPECT_EQ(dumpCommDataHex(image, 0x100F, 2), u"87\r\n90");
}

class RadioRead : public ::testing::Test {
protected:
    ProgramContext ctx;
    RadioImage image;
    ScriptedUi ui;
    // The band text and code that the read installs on success. The text carries the limits, such
    // as 136 MHz.
    RadioBand band{u"VHF{136 - 174 MHz}", 32};

    void SetUp() override { initAllData(ctx); }
    // By default only other data is chosen; 936 is passed as the code page for the radio's text.
    bool read(TransferObjSel sel = {0, 1}) { return decodeRadioRead(ctx, image, band, sel, 936, ui); }
    void encodeFrom(const DataSet& d, TransferObjSel sel = {0, 1})
    {
        // A separate program context, so encoding leaves ctx's working data and band untouched
        // until the read.
        ProgramContext other;
        *other.working = d;
        UnitMap plan;
        // plan collects the marked write units, which these tests do not use beyond the encode
        // succeeding.
        ASSERT_TRUE(encodeForWrite(other, BlockMarkingState{}, *other.working, image, marksInto(plan), sel, 936, ui));
    }
};

TEST_F(RadioRead, ASuccessfulReadReplacesTheDataAndTheBand)
{
    auto radio = makeDataSet();
    *radio = *ctx.working;
    populate(*radio);
    // Fitted as the program does before writing, so the read has nothing to bring into range and
    // shows no message.
    fitLoadedData(*radio, ctx.ansiCodePage);  // as the program writes it
    encodeFrom(*radio);
    ASSERT_TRUE(read());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ctx.band.BandCode, 32);
    EXPECT_EQ(ctx.band.BandText, u"VHF{136 - 174 MHz}");
    // The receive lower limit, 136, comes from the band text.
    EXPECT_EQ(ctx.band.Limits.RxLowLimits[0], 136);
    EXPECT_EQ(ctx.working->Channels[7].Name.text(), radio->Channels[7].Name.text());
    // Zone slot 30 was named "ZoneB" by populate.
    EXPECT_EQ(ctx.working->Zones[30].ZoneName.text(), u"ZoneB");
}

// A radio ID the radio holds in eight BCD digits beyond what the data file
// holds: the read brings it into range and says so once the data is the
// user's.
TEST_F(RadioRead, AReadThatBringsValuesIntoRangeSaysWhich)
{
    auto radio = makeDataSet();
    *radio = *ctx.working;
    populate(*radio);
    fitLoadedData(*radio, ctx.ansiCodePage);
    for (int slot : {0, 3})
        radio->RadioIDs[slot].Code = 99'999'999;
    encodeFrom(*radio);
    ASSERT_TRUE(read());
    EXPECT_EQ(shownTexts(ui), std::vector<std::u16string>{getLangText(ctx, langKey(302534)) +
                                                          u"\r\nradio IDs: Code"});
    // The value is limited to 0xFFFFFF, which is 16,777,215.
    EXPECT_EQ(ctx.working->RadioIDs[3].Code, 0xFFFFFF);
}

// The read copies into its scratch set only the parts its decoders name:
// they must be all the decoders use, so the result is what decoding into a
// whole copy of the user's data (as a load leaves it) and bringing that
// into range gives, under every choice.
TEST_F(RadioRead, TheDecodedPartsAreAllTheDecodersUse)
{
    auto radio = makeDataSet();
    *radio = *ctx.working;
    populate(*radio);
    // Both parts are written so that every choice below has data to decode.
    encodeFrom(*radio, {1, 1});
    auto user = makeDataSet();
    test::randomizeCodePlug(*user, 11);
    fitLoadedData(*user, ctx.ansiCodePage);
    for (TransferObjSel sel : {TransferObjSel{0, 1}, TransferObjSel{1, 0}, TransferObjSel{1, 1}}) {
        SCOPED_TRACE(testing::Message() << "contact list " << sel[0] << ", other data " << sel[1]);
        *ctx.working = *user;
        auto whole = std::make_unique<DataSet>(*user);
        // The reference result: decoding into a whole copy of the user's data, then fitting it, as
        // in the method the comment above describes.
        DecodeContext dc{*whole, image, 936, ctx.ansiCodePage, ui, sel, nullptr};
        ASSERT_TRUE(getAllFromCommData(dc));
        fitReadData(*whole, ctx.ansiCodePage);

        const DataSet* working = ctx.working.get();
        std::uint64_t copied = dataBytesCopied();
        ASSERT_TRUE(read(sel));
        EXPECT_TRUE(test::equalDataSets(*whole, *ctx.working));
        // When the contact list is left out, the working set is the same object and less than a
        // quarter of a DataSet was copied. This shows that only a few parts went through the
        // scratch set.
        if (!isChosen(sel, ObjContactList)) {  // the few parts are copied back
            EXPECT_EQ(ctx.working.get(), working);
            EXPECT_LT(dataBytesCopied() - copied, sizeof(DataSet) / 4);
        }
    }
}

TEST_F(RadioRead, OneBadByteKeepsTheUsersDataAndBand)
{
    auto radio = makeDataSet();
    *radio = *ctx.working;
    populate(*radio);
    encodeFrom(*radio);
    // Byte 1 of radio ID 3's record gets the digit C, which is not valid BCD.
    image.put(area::RadioIds.address(3) + 1, 0x0C);  // a BCD digit above 9 in a radio ID
    const auto before = std::make_unique<DataSet>(*ctx.working);
    const BandState bandBefore = ctx.band;

    EXPECT_FALSE(read());
    ASSERT_EQ(ui.messages.size(), 1u);
    // The error names record 3 and its address, and the refused read keeps the data and band that
    // follow.
    EXPECT_EQ(shownTexts(ui)[0].substr(0, shownTexts(ui)[0].find(u"\r\n")), u"GetPersonFromCommData_Error:3---2580060");
    EXPECT_TRUE(before->Channels == ctx.working->Channels);
    EXPECT_TRUE(before->RadioIDs == ctx.working->RadioIDs);
    EXPECT_EQ(ctx.band.BandCode, bandBefore.BandCode);
    EXPECT_EQ(ctx.band.BandText, bandBefore.BandText);
}

TEST_F(RadioRead, AnUnreadableBandStopsBeforeTheDecode)
{
    // A band text the read cannot parse stops the read before any decoder runs, with only
    // GetModel_Error shown.
    band.text = u"nothing";
    const auto before = std::make_unique<DataSet>(*ctx.working);
    EXPECT_FALSE(read());
    EXPECT_EQ(shownTexts(ui), std::vector<std::u16string>{u"GetModel_Error"});
    EXPECT_TRUE(before->Channels == ctx.working->Channels);
}

// A decode that fails must leave the working data as it was; one that
// succeeds must give in-use flags of 0 or 1 and counts within their lists.
void expectDefined(const ProgramContext& ctx, const DataSet& before, bool ok)
{
    const DataSet& d = *ctx.working;
    // For a failed read, the channels and zones stand in for the whole data set.
    if (!ok) {
        EXPECT_TRUE(before.Channels == d.Channels);
        EXPECT_TRUE(before.Zones == d.Zones);
        return;
    }
    for (const auto& c : d.Channels)
        ASSERT_TRUE(c.Valid == 0 || c.Valid == 1);
    for (const auto& z : d.Zones) {
        ASSERT_TRUE(z.Valid == 0 || z.Valid == 1);
        if (z.Valid) {
            ASSERT_GE(z.CHs, 1);
            ASSERT_LE(z.CHs, ZoneData::MaxMembers);
        }
        ASSERT_GE(z.CurWorkCH, 0);
        // The current work channel must be a channel slot from 0 to 3999, even in zones that are
        // not in use.
        ASSERT_LT(z.CurWorkCH, 4000);
    }
    for (const auto& e : d.AddressBook)
        ASSERT_TRUE(e.Valid == 0 || e.Num <= 14);
    for (const auto& f : d.FM)
        ASSERT_TRUE(f.Valid == 0 || f.Valid == 1);
    for (const auto& s : d.ScanLists)
        ASSERT_TRUE(s.Valid == 0 || (s.Valid == 1 && s.CHs >= 1 && s.CHs <= ScanData::MaxMembers));
    for (const auto& g : d.GroupLists) {
        ASSERT_TRUE(g.Valid == 0 || g.Valid == 1);
        ASSERT_TRUE(g.Valid == 0 || (g.G_Count >= 0 && g.G_Count <= GCallData::MaxMembers));
        for (int k = 0; g.Valid && k < g.G_Count; ++k)
            ASSERT_TRUE(g.ContactID[k] >= 0 && g.ContactID[k] < ContactCount);
    }
    for (const auto& c : d.Contacts)
        ASSERT_TRUE(c.Valid == 0 || c.Valid == 1);
    for (const auto& k : d.AesKeys)
        ASSERT_LE(k.KeyText.text().size(), 64u);
    for (double f : d.AutoRepFreqs)
        ASSERT_TRUE(f == 0 || (f >= 0.001 && f <= 260));
}

TEST_F(RadioRead, AnErasedImageDecodesToDefinedValues)
{
    // All 0xFF, as flash reads after erasing.
    std::fill(image.all().begin(), image.all().end(), 0xFF);
    const auto before = std::make_unique<DataSet>(*ctx.working);
    bool ok = read();
    expectDefined(ctx, *before, ok);
    // The radio IDs' erased BCD digits are not a number: reported, data kept.
    EXPECT_FALSE(ok);
    EXPECT_EQ(ui.messages.size(), 1u);
}

// A read that succeeds gives what can be saved and written again.
TEST_F(RadioRead, RandomImagesDecodeToDefinedValues)
{
    // A fixed seed, so each run draws the same three images and any failure can be repeated.
    std::mt19937_64 random(20240611);
    int succeeded = 0, failed = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Rounds 1 and 2 readable, so the later decoders run too.
        test::fillRandomImage(image, random, round > 0);
        const auto before = std::make_unique<DataSet>(*ctx.working);
        ui.messages.clear();
        bool ok = read();
        expectDefined(ctx, *before, ok);
        // A refused read reports its error; a kept one what it brought into
        // range.
        ASSERT_EQ(ui.messages.size(), 1u);
        if (ok) {
            EXPECT_TRUE(shownTexts(ui)[0].starts_with(getLangText(ctx, langKey(302534)) + u"\r\n"));
            // A kept read must save to a file and encode for writing without any failure.
            EXPECT_EQ(test::saveAndWriteFailures(ctx, *ctx.working), std::vector<std::string>{});
        }
        (ok ? succeeded : failed) += 1;
    }
    // Both ends taken: a read kept and a read refused.
    EXPECT_GT(succeeded, 0);
    // Both outcomes must occur, so the random images test both the refused path and the kept path.
    EXPECT_GT(failed, 0);
}

// 65535 ms goes to the radio as 6554 tens, which read back as 65540: more
// than the data file's 16 bits, so it comes back as the longest time the
// file holds.
TEST_F(RadioRead, APromptToneTimeComesBackAsTheLongestTheFileHolds)
{
    image.clear();
    // 65535 is the largest value the data file's 16 bits can hold.
    ctx.working->ToneTips.S[0].Time = 65535;
    ctx.working->ToneTips.ToneTip5[4].Time = 65535;
    encodeFrom(*ctx.working);
    ASSERT_TRUE(read());
    // Sent as 6554 tens, the time reads back as 65540 and is limited to 65535.
    EXPECT_EQ(ctx.working->ToneTips.S[0].Time, 65535);
    EXPECT_EQ(ctx.working->ToneTips.ToneTip5[4].Time, 65535);

    // Written to a file body and read back, the limited value must stay 65535.
    FileBodyResult body = setFileDataVer(*ctx.working, {u"Soft_English", ctx.ansiCodePage});
    ASSERT_TRUE(body.ok()) << body.error;
    auto reread = std::make_unique<DataSet>(*ctx.working);
    ASSERT_TRUE(getFileDataVer(*reread, body.body, {}).ok());
    EXPECT_EQ(reread->ToneTips.S[0].Time, 65535);
    EXPECT_EQ(reread->ToneTips.ToneTip5[4].Time, 65535);
}

} // namespace
} // namespace qm
