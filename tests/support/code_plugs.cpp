/*
 * Builds code plugs for tests. One is filled in every list with numbered, predictable values.
 * Others are random from a seed: random field values reshaped to what a reader returns, or raw
 * random bytes over whole records. Each random builder draws from one generator in a fixed order
 * of fields, so the same seed always gives the same set.
 */
#include "support/code_plugs.h"

#include "files/body_layout.h"
#include "platform/utf8.h"
#include "support/random_bodies.h"

#include <string>

namespace qm::test {

BandLimits uhfVhfLimits()
{
    BandLimits limits;
    limits.RxLowLimits = {400.0, 136.0, 0};
    limits.RxHighLimits = {480.0, 174.0, 0};
    return limits;
}

// Each decimal digit is ASCII, so it widens to the same UTF-16 unit. For example, n = 12 appends
// u'1' and u'2'.
std::u16string numberedText(std::u16string_view stem, int n)
{
    std::u16string s(stem);
    for (char c : std::to_string(n))
        s.push_back(static_cast<char16_t>(c));
    return s;
}

// The code starts at 2000000, so contact 5 has code 2000005. Its call sign repeats every 1000
// contacts, and Ring alternates between 0 and 1.
ContactData numberedContact(int i)
{
    ContactData c{};
    c.ID = i + 1;
    c.Valid = 1;
    c.Call_Type = static_cast<std::int16_t>(i % 3);
    c.Code = 2000000 + i;
    c.Ring = static_cast<std::int16_t>(i % 2);
    c.Name.assign(numberedText(u"Contact ", i));
    c.City.assign(u"Hong Kong");
    c.CallSign.assign(numberedText(u"VR2", i % 1000));
    c.Prov.assign(u"HK");
    c.Country.assign(u"China");
    c.Remarks.assign(u"DMR user");
    c.MyFriend = static_cast<std::uint8_t>(i % 7 == 0);
    return c;
}

// Channel i receives on 430 + i × 0.0125 MHz, so channel 80 is on 431.0. Call_ID cycles through
// the contacts.
std::unique_ptr<DataSet> fullCodePlug()
{
    auto data = makeDataSet();
    DataSet& d = *data;
    for (int i = 0; i < ChannelCount; ++i) {
        ChannelData& ch = d.Channels[i];
        ch.ID = static_cast<std::int16_t>(i + 1);
        ch.Valid = 1;
        ch.RX_Fre = 430.0 + i * 0.0125;
        ch.Offset_Fre = 5.0;
        ch.Type = static_cast<std::int16_t>(i % 2);
        ch.Call_ID = i % ContactCount;
        ch.ScanList = 255;
        ch.Name.assign(numberedText(u"Channel ", i + 1));
    }
    for (int i = 0; i < RadioIdCount; ++i) {
        d.RadioIDs[i].Valid = 1;
        d.RadioIDs[i].Code = 4600000 + i;
        d.RadioIDs[i].Name.assign(numberedText(u"My ID ", i));
    }
    for (int i = 0; i < ZoneCount; ++i) {
        ZoneData& z = d.Zones[i];
        z.Valid = 1;
        z.CHs = ZoneData::MaxMembers;
        // Zone i's members start at channel row i × 16 and wrap at ChannelRows. For example, zone
        // 2, member 3 is row 35.
        for (int k = 0; k < ZoneData::MaxMembers; ++k)
            z.CH_Index[k] = static_cast<std::int16_t>((i * 16 + k) % ChannelRows);
        z.ZoneName.assign(numberedText(u"Zone ", i + 1));
    }
    for (int i = 0; i < ScanListCount; ++i) {
        ScanData& s = d.ScanLists[i];
        s.Valid = 1;
        s.CHs = ScanData::MaxMembers;
        for (int k = 0; k < ScanData::MaxMembers; ++k)
            s.CH_Index[k] = static_cast<std::int16_t>((i * 16 + k) % ChannelRows);
        s.Name.assign(numberedText(u"Scan ", i + 1));
    }
    for (int i = 0; i < AddressBookCount; ++i) {
        d.AddressBook[i].Valid = 1;
        d.AddressBook[i].Num = 8;
        d.AddressBook[i].CallID.assign(u"12345678");
        d.AddressBook[i].CBName.assign(numberedText(u"Book ", i));
    }
    for (int i = 0; i < ContactCount; ++i)
        d.Contacts[i] = numberedContact(i);
    for (int i = 0; i < RxContactCount; ++i)
        d.RxContacts[i] = numberedContact(i);
    for (int i = 0; i < SmsCount; ++i) {
        d.preparedSms()[i].Valid = 1;
        d.preparedSms()[i].Context.assign(numberedText(u"Prepared message number ", i));
    }
    for (int i = 0; i < GroupListCount; ++i) {
        GCallData& g = d.GroupLists[i];
        g.Valid = 1;
        g.G_Name.assign(numberedText(u"Group ", i));
        g.G_Count = GCallData::MaxMembers;
        for (int k = 0; k < GCallData::MaxMembers; ++k)
            g.ContactID[k] = (i * 64 + k) % ContactCount;
    }
    for (int i = 0; i < FmCount; ++i) {
        d.FM[i].Valid = 1;
        d.FM[i].Scan = 1;
        // FM channel 10 lands on 76 + 3.0 = 79.0.
        d.FM[i].RxFre = 76 + i * 0.3;
    }
    for (int i = 0; i < RoamChannelCount; ++i) {
        d.RoamChannels[i].Valid = 1;
        d.RoamChannels[i].RX_Freq = 439.0;
        d.RoamChannels[i].TX_Freq = 431.4;
    }
    return data;
}

void randomizeCodePlug(DataSet& data, std::uint32_t seed, double inUseShare)
{
    // One generator feeds every fill in this order. Moving or adding a call changes every value
    // drawn after it.
    Rng rng(seed);
    // Fields that no file carries get random values too: a reader keeps them.
    randomFill(data.Globe, rng);
    randomFill(data.Channels, rng);
    randomFill(data.RadioIDs, rng);
    randomFill(data.Zones, rng);
    randomFill(data.ScanLists, rng);
    randomFill(data.AddressBook, rng);
    randomFill(data.Sms, rng);
    randomFill(data.FM, rng);
    randomFill(data.GroupLists, rng);
    randomFill(data.Tone2Decode, rng);
    randomFill(data.Aprs, rng);
    randomFill(data.RoamChannels, rng);
    randomFill(data.RoamZones, rng);
    randomFill(data.OptionEx, rng);
    // Runs straight after OptionEx's own fill, before the next field draws from the generator.
    fixUp(data.OptionEx);
    randomFill(data.TxAlias, rng);
    randomFill(data.AesKeys, rng);
    randomFill(data.Arc4Keys, rng);
    randomFill(data.PositionZones, rng);

    // The body pass uses its own stream, seeded with seed + 1. It runs last, so its values replace
    // those that the fills above put into fields the file layout covers.
    randomizeBody(body::fileBodyLayout, data, seed + 1, inUseShare);
}

void scrambleCodePlug(DataSet& data, std::uint32_t seed, int records)
{
    // The whole-record scrambles come first, then the lists. The order fixes which bytes a seed
    // gives each field.
    Rng rng(seed);
    scrambleBytes(data.Globe, rng);
    scrambleBytes(data.ToneTips, rng);
    scrambleBytes(data.GpsExampleText, rng);
    scrambleBytes(data.Aprs, rng);
    scrambleBytes(data.OptionEx, rng);
    scrambleBytes(data.TxAlias, rng);
    scrambleRecords(data.Channels, rng, records);
    scrambleRecords(data.RadioIDs, rng, records);
    scrambleRecords(data.Zones, rng, records);
    scrambleRecords(data.ScanLists, rng, records);
    scrambleRecords(data.AddressBook, rng, records);
    scrambleRecords(data.Contacts, rng, records);
    scrambleRecords(data.RxContacts, rng, records);
    scrambleRecords(data.preparedSms(), rng, records);
    scrambleRecords(data.FM, rng, records);
    scrambleRecords(data.GroupLists, rng, records);
    scrambleRecords(data.CodePairs, rng, records);
    scrambleRecords(data.AutoRepFreqs, rng, records);
    scrambleRecords(data.Tone2Decode, rng, records);
    scrambleRecords(data.RoamChannels, rng, records);
    scrambleRecords(data.RoamZones, rng, records);
    scrambleRecords(data.AesKeys, rng, records);
    scrambleRecords(data.Arc4Keys, rng, records);
    scrambleRecords(data.PositionZones, rng, records);
}

// Wraps the set's operator== as a plain function.
bool equalDataSets(const DataSet& a, const DataSet& b) { return a == b; }

} // namespace qm::test
