// Lookups between the lists of a code plug and the entries of the editors'
// choice and member lists.

#include "codeplug/lookups.h"

#include "support/numbered_texts.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::NumberedTexts;
using test::T;

// Each helper marks a record in use before filling it, because the lookups below return fallbacks
// for records not in use.
class Lookups : public ::testing::Test {
protected:
    template <class Record, class Field>
    static void use(Record& r, Field Record::*name, std::u16string_view text)
    {
        r.Valid = 1;
        (r.*name).assignWithNul(text);
    }
    ChannelData& channel(int index, std::u16string_view name, std::int16_t type = 0)
    {
        ChannelData& ch = data->Channels[index];
        use(ch, &ChannelData::Name, name);
        // IDs are indexes plus 1, and the choice and member lists show them as channel numbers.
        ch.ID = static_cast<std::int16_t>(index + 1);
        ch.Type = type;
        return ch;
    }
    ContactData& contact(int index, std::u16string_view name, std::int32_t id, std::int16_t callType)
    {
        ContactData& c = data->Contacts[index];
        use(c, &ContactData::Name, name);
        c.Code = id;
        c.Call_Type = callType;
        return c;
    }
    // Keeps each row's number, in row order.
    static std::vector<std::int32_t> numbers(const std::vector<ListRow>& rows)
    {
        std::vector<std::int32_t> n;
        for (const ListRow& r : rows)
            n.push_back(r.number);
        return n;
    }

    std::unique_ptr<DataSet> data = makeDataSet();
    NumberedTexts texts;
};

TEST_F(Lookups, NamesOfMissingUnusedOrOutOfRangeRecordsAreTheFallbacks)
{
    // Only record 0 of each list is put in use, so index 1 tests an unused record, and -1, 4002
    // and 70000 test indexes outside the lists.
    channel(0, u"CH1");
    use(data->Zones[0], &ZoneData::ZoneName, u"Z");
    use(data->ScanLists[0], &ScanData::Name, u"S");
    use(data->GroupLists[0], &GCallData::G_Name, u"G");
    use(data->RadioIDs[0], &PersonData::Name, u"R");
    use(data->RoamZones[0], &RomaZoneData::Name, u"RZ");
    use(data->RoamChannels[0], &Wander_CHData::WCName, u"RC");
    contact(0, u"C", 5, 1);

    EXPECT_EQ(getChannelName(*data, 0, u"-"), u"CH1");
    EXPECT_EQ(getZoneName(*data, 0), u"Z");
    EXPECT_EQ(getScanListName(*data, texts, 0), u"S");
    // Group lists are looked up by a 1-based number: 1 names record 0, and 0 gets the fallback
    // text.
    EXPECT_EQ(getGCallName(*data, texts, 1), u"G");
    EXPECT_EQ(getRadioIDName(*data, 0), u"R");
    // With a non-empty fallback, roam zones take a 1-based number, so 1 names record 0 and 0 gives
    // "none". With an empty fallback, 0 names record 0 directly.
    EXPECT_EQ(getRomaZoneName(*data, 1, u"none"), u"RZ");
    EXPECT_EQ(getRomaZoneName(*data, 0, u""), u"RZ");
    EXPECT_EQ(getWanderCHName(*data, 0), u"RC");
    EXPECT_EQ(getContactName(*data, 0), u"C");
    EXPECT_EQ(getContactID(*data, 0), 5);
    EXPECT_EQ(getContactCallType(*data, 0), 1);
    // Call type 1 shows as T(20551). A type with no text, such as 7, gives an empty string.
    EXPECT_EQ(getContactCallTypeText(*data, texts, 0), T(20551));

    for (long bad : {-1L, 1L, 4002L, 70000L}) {
        EXPECT_EQ(getChannelName(*data, bad, u"-"), u"-") << bad;
        EXPECT_EQ(getZoneName(*data, bad), u"") << bad;
        EXPECT_EQ(getScanListName(*data, texts, bad), T(20089)) << bad;
        // getGCallName gets bad+1 because its numbers are one above the index.
        EXPECT_EQ(getGCallName(*data, texts, bad + 1), T(20089)) << bad;
        EXPECT_EQ(getRadioIDName(*data, bad), u"") << bad;
        EXPECT_EQ(getWanderCHName(*data, bad), u"") << bad;
        EXPECT_EQ(getContactName(*data, bad), u"") << bad;
        EXPECT_EQ(getContactID(*data, bad), -1) << bad;
        EXPECT_EQ(getContactCallType(*data, bad), -1) << bad;
        EXPECT_EQ(getContactCallTypeText(*data, texts, bad), u"") << bad;
    }
    EXPECT_EQ(getGCallName(*data, texts, 0), T(20089));
    EXPECT_EQ(getRomaZoneName(*data, 0, u"none"), u"none");
    EXPECT_EQ(getRomaZoneName(*data, 65, u"none"), u"none");
    EXPECT_EQ(getRomaZoneName(*data, 200, u""), u"");
    data->Contacts[0].Call_Type = 7;
    EXPECT_EQ(getContactCallTypeText(*data, texts, 0), u"");
}

TEST_F(Lookups, ChannelFrequenciesAndPriorityChannelTexts)
{
    ChannelData& ch = channel(3, u"Four");
    ch.RX_Fre = 438.5;
    ch.Dup = 2;
    ch.Offset_Fre = 5;
    EXPECT_DOUBLE_EQ(getChannelRxFre(*data, 3), 438.5);
    // Dup 2 subtracts the offset, so 438.5 - 5 gives 433.5 for transmit. The texts carry five
    // decimals.
    EXPECT_DOUBLE_EQ(getChannelTxFre(*data, 3), 433.5);
    EXPECT_EQ(getChannelRxFreText(*data, 3), u"438.50000");
    EXPECT_EQ(getChannelTxFreText(*data, 3), u"433.50000");
    // Channel 4 is not in use, so the results are -1 and an empty text.
    EXPECT_EQ(getChannelTxFre(*data, 4), -1);
    EXPECT_EQ(getChannelTxFreText(*data, 4), u"");
    EXPECT_EQ(getChannelRxFreText(*data, 4002), u"");

    // Values 0 and 1 have fixed texts. From 2 on, a value names channel value-2, so 5 gives
    // channel 3, and 6 gives the unused channel 4, which falls back.
    EXPECT_EQ(getScanChSelText(*data, texts, 0, u"-"), T(2430));
    EXPECT_EQ(getScanChSelText(*data, texts, 1, u"-"), T(10320));
    EXPECT_EQ(getScanChSelText(*data, texts, 5, u"-"), u"Four");
    EXPECT_EQ(getScanChSelText(*data, texts, 6, u"-"), u"-");
    EXPECT_EQ(getScanChSelText(*data, texts, -32768, u"-"), u"-");
}

TEST_F(Lookups, FindingByName)
{
    // Zones 2 and 4 share a name, and the search returns the lower index, 2.
    use(data->Zones[2], &ZoneData::ZoneName, u"Z");
    use(data->Zones[4], &ZoneData::ZoneName, u"Z");
    EXPECT_EQ(findZoneByName(*data, u"Z  ", -1), 2);  // the given name is cleaned
    EXPECT_EQ(findZoneByName(*data, u"z", -1), -1);   // names compare exactly

    use(data->GroupLists[9], &GCallData::G_Name, u"G");
    // Group lists are found by 1-based number, so index 9 gives 10; 0 is the default passed in.
    EXPECT_EQ(findGCallByName(*data, u"G", 0), 10);
    EXPECT_EQ(findGCallByName(*data, u"H", 0), 0);

    use(data->ScanLists[1], &ScanData::Name, u"S");
    // Scan lists return the plain index, or the given default 255 when the name is missing.
    EXPECT_EQ(findScanListByName(*data, u"S", 255), 1);
    EXPECT_EQ(findScanListByName(*data, u"T", 255), 255);

    EXPECT_EQ(findRadioIDByName(*data, u"X", 7), 7);  // none in use
    use(data->RadioIDs[3], &PersonData::Name, u"First");
    use(data->RadioIDs[5], &PersonData::Name, u"Second");
    EXPECT_EQ(findRadioIDByName(*data, u"Second", 7), 5);
    EXPECT_EQ(findRadioIDByName(*data, u"X", 7), 3);  // the first in use, not the default

    // The last argument picks the numbering: with 1 the result is index+1 (6 gives 7), with 0 it
    // is the index itself. A missing or empty name gives 0 either way.
    use(data->RoamZones[1], &RomaZoneData::Name, u"R");
    use(data->RoamZones[6], &RomaZoneData::Name, u"R");
    EXPECT_EQ(findRomaZoneByName(*data, u"R", 1), 7);  // the last of equal names
    EXPECT_EQ(findRomaZoneByName(*data, u"R", 0), 6);
    EXPECT_EQ(findRomaZoneByName(*data, u"Q", 1), 0);
    EXPECT_EQ(findRomaZoneByName(*data, u"Q", 0), 0);
    EXPECT_EQ(findRomaZoneByName(*data, u"", 1), 0);
}

TEST_F(Lookups, FindingContacts)
{
    contact(2, u"Same", 100, 0);
    contact(4, u"Same", 200, 1);
    contact(6, u"Other", 200, 1);

    // After the name come the default, whether to fall back to the first contact in use, an ID and
    // a call type. An ID of 0 and a type of -1 let any contact match, so the first "Same", index
    // 2, is found. ID 200 or type 1 picks index 4, while ID 100 with type 1 matches neither.
    EXPECT_EQ(findContactByName(*data, u"Same", -1, false, 0, -1), 2);
    EXPECT_EQ(findContactByName(*data, u"Same", -1, false, 200, -1), 4);
    EXPECT_EQ(findContactByName(*data, u"Same", -1, false, 0, 1), 4);
    EXPECT_EQ(findContactByName(*data, u"Same", -1, false, 100, 1), -1);
    EXPECT_EQ(findContactByName(*data, u"None", -1, false, 0, -1), -1);  // default though contacts are in use
    EXPECT_EQ(findContactByName(*data, u"None", -1, true, 0, -1), 2);    // the first in use

    // Indexes 4 and 6 both have ID 200 and call type 1, and the lower, 4, is found.
    EXPECT_EQ(findGCallContactByID(*data, 200), 4);
    EXPECT_EQ(findGCallContactByID(*data, 100), -1);  // a private call

    const std::u16string groupCall = u"200 " + T(20551);
    // The text is an ID, a space and a call type text, and both must match one contact. The
    // contact with ID 100 has type 0, so "100" with the type-1 text finds nothing.
    EXPECT_EQ(findContactByText(*data, texts, groupCall), 4);
    EXPECT_EQ(findContactByText(*data, texts, u"100 " + T(20551)), -1);

    // Trailing blanks are dropped before the leading number is split off. Text without a leading
    // number gives ID -1 and the whole text as the rest.
    auto s = splitContactText(groupCall + u"  ");
    EXPECT_EQ(s.id, 200);
    EXPECT_EQ(s.rest, T(20551));
    s = splitContactText(u"456");
    EXPECT_EQ(s.id, 456);
    EXPECT_EQ(s.rest, u"");
    s = splitContactText(u"abc");
    EXPECT_EQ(s.id, -1);
    EXPECT_EQ(s.rest, u"abc");

    // T(20552) maps back to call type 2, just as T(20550) gives type 0 below.
    EXPECT_EQ(getCallTypeByText(texts, T(20552)), 2);
    EXPECT_EQ(getCallTypeByText(texts, u"x"), -1);
    auto idAndType = getContactIDAndType(texts, u"9 " + T(20550));
    EXPECT_EQ(idAndType.id, 9);
    EXPECT_EQ(idAndType.callType, 0);
}

TEST_F(Lookups, KeyNames)
{
    // Numbers 7 to 16 give T(30304) followed by the digits 0 to 9, and 17 and 18 add '*' and '#'.
    // Numbers 0 and 19 give an empty string.
    EXPECT_EQ(getKeyNameText(texts, 1), T(30069));
    EXPECT_EQ(getKeyNameText(texts, 6), T(30074));
    EXPECT_EQ(getKeyNameText(texts, 7), T(30304) + u"0");
    EXPECT_EQ(getKeyNameText(texts, 16), T(30304) + u"9");
    EXPECT_EQ(getKeyNameText(texts, 17), T(30304) + u"*");
    EXPECT_EQ(getKeyNameText(texts, 18), T(30304) + u"#");
    EXPECT_EQ(getKeyNameText(texts, 0), u"");
    EXPECT_EQ(getKeyNameText(texts, 19), u"");
}

TEST_F(Lookups, ChoiceListsListTheRecordsInUse)
{
    use(data->Zones[1], &ZoneData::ZoneName, u"Z2");
    use(data->ScanLists[4], &ScanData::Name, u"S5");
    use(data->RadioIDs[0], &PersonData::Name, u"R1");
    use(data->RoamZones[3], &RomaZoneData::Name, u"RZ4");
    // Group list 0 keeps G_Count 0, so only "Full" is listed after the T(20089) entry.
    use(data->GroupLists[0], &GCallData::G_Name, u"Empty");
    use(data->GroupLists[1], &GCallData::G_Name, u"Full");
    data->GroupLists[1].G_Count = 2;
    data->FM[4].Valid = 1;
    data->FM[100].Valid = 1;  // the FM VFO is never listed
    // A DTMF entry counts when its length is non-zero. FM, DTMF, 2-tone and 5-tone entries are
    // listed by 1-based number, so indexes 4, 15, 23 and 0 show as "5", "16", "24" and "1".
    data->Globe.DTMF.EncInfo[15].Length = 3;
    data->Globe.Tone2.Inf[23].Valid = 1;
    data->Globe.Tone5.Info[0].Valid = 1;

    using V = std::vector<std::u16string>;
    EXPECT_EQ(showCblZone(*data), V{u"Z2"});
    EXPECT_EQ(showCblScanList(*data, texts), (V{T(20089), u"S5"}));
    EXPECT_EQ(showCblGCall(*data, texts), (V{T(20089), u"Full"}));
    EXPECT_EQ(showCblRadioID(*data), V{u"R1"});
    // A non-empty fallback text goes first in the roam zone list; an empty one adds no entry.
    EXPECT_EQ(showCblRomaZone(*data, u"Off"), (V{u"Off", u"RZ4"}));
    EXPECT_EQ(showCblRomaZone(*data, u""), V{u"RZ4"});
    EXPECT_EQ(showCblFM(*data), V{u"5"});
    EXPECT_EQ(showCblDTMFID(*data), V{u"16"});
    EXPECT_EQ(showCbl2ToneID(*data), V{u"24"});
    EXPECT_EQ(showCbl5ToneID(*data), V{u"1"});
}

TEST_F(Lookups, ZoneChannelChoicesNumberMembersByPosition)
{
    ZoneData& zone = data->Zones[1];
    use(zone, &ZoneData::ZoneName, u"Z");
    zone.CHs = 5;
    // Clearing the table makes every slot past the five members name channel 0, which is not in
    // use here, so the count of 900 below adds no entries.
    zone.CH_Index = {};
    zone.CH_Index[0] = 10;
    zone.CH_Index[1] = 11;
    zone.CH_Index[2] = 12;  // not in use
    zone.CH_Index[3] = 13;
    zone.CH_Index[4] = -1;
    for (int i : {10, 11, 13})
        channel(i, i == 10 ? u"A" : i == 11 ? u"B" : u"D");

    // The VFO entry comes first with value 0. Each member in use gets its 1-based position in the
    // zone, so the unused channel 12 at position 3 leaves a gap, and -1 is skipped.
    EXPECT_EQ(showCblZoneChannel(*data, u"Z"),
              (std::vector<ComboPair>{{u"VFO", 0}, {u"A", 1}, {u"B", 2}, {u"D", 4}}));
    // A name that matches no zone gives only the VFO entry.
    EXPECT_EQ(showCblZoneChannel(*data, u"Y"), (std::vector<ComboPair>{{u"VFO", 0}}));

    zone.CHs = 900;  // a count past the member table reads no further than it
    EXPECT_EQ(showCblZoneChannel(*data, u"Z").size(), 4u);
}

TEST_F(Lookups, ChannelChoicesByTypeSortedById)
{
    channel(0, u"Analog", 0);
    // IDs 50 and 7 replace the index-based IDs, so sorting by ID puts Digital A first.
    channel(1, u"Digital B", 1).ID = 50;
    channel(2, u"Digital A", 3).ID = 7;
    channel(4001, u"VFO B", 1);
    // Type 1 here also lists channel 2, whose type is 3, and the fallback "Selected" comes first
    // with value 0. The VFO channel at index 4001 appears only when the last argument is true,
    // valued by its ID 4002.
    EXPECT_EQ(showCblChannel(*data, 1, u"Selected", false),
              (std::vector<ComboPair>{{u"Selected", 0}, {u"Digital A", 7}, {u"Digital B", 50}}));
    EXPECT_EQ(showCblChannel(*data, 1, u"", true),
              (std::vector<ComboPair>{{u"Digital A", 7}, {u"Digital B", 50}, {u"VFO B", 4002}}));
    // Type -1 lists all three channels whatever their type, still without the VFO.
    EXPECT_EQ(showCblChannel(*data, -1, u"", false).size(), 3u);
    // Type 0 lists only the analog channel, valued by its ID 1.
    EXPECT_EQ(showCblChannel(*data, 0, u"", false), (std::vector<ComboPair>{{u"Analog", 1}}));
}

TEST_F(Lookups, MemberLists)
{
    for (int i : {0, 1, 2, 3, 5})
        channel(i, u"C" + std::u16string(1, static_cast<char16_t>(u'0' + i)));
    // Index 4000 holds a VFO channel, number 4001, which neither the available list nor the
    // channel list shows.
    channel(4000, u"VFO A");

    ZoneData zone{};
    zone.CHs = 3;
    zone.CH_Index[0] = 3;
    zone.CH_Index[1] = 4;  // not in use
    zone.CH_Index[2] = 0;
    MemberLists z = showZoneMemberList(*data, zone);
    // Members are given by channel number (index+1) in member order, and channel 4 is dropped as
    // unused. The available list holds the channels in use that are not members, in ascending
    // number.
    EXPECT_EQ(numbers(z.members), (std::vector<std::int32_t>{4, 1}));
    EXPECT_EQ(numbers(z.available), (std::vector<std::int32_t>{2, 3, 6}));
    EXPECT_EQ(z.members[0].name, u"C3");
    // sortText pads the number to four digits, and key puts the number before the given character.
    EXPECT_EQ(z.members[0].sortText, u"0004");
    EXPECT_EQ(z.members[0].key(u'C'), u"4C");

    ScanData scan{};
    scan.CHs = 4;
    scan.CH_Index[0] = 5;
    scan.CH_Index[1] = 1;
    scan.CH_Index[2] = 5;  // twice: listed once
    scan.CH_Index[3] = 9999;
    MemberLists s = showScanMemberList(*data, scan);
    // Channel 5 appears twice but is listed once; 9999 lies outside the channels and is dropped.
    EXPECT_EQ(numbers(s.members), (std::vector<std::int32_t>{6, 2}));
    EXPECT_EQ(numbers(s.available), (std::vector<std::int32_t>{1, 3, 4}));

    EXPECT_EQ(numbers(showChannelList(*data)), (std::vector<std::int32_t>{1, 2, 3, 4, 6}));

    for (int i : {0, 2, 4})
        use(data->RoamChannels[i], &Wander_CHData::WCName, u"R");
    std::array<std::int16_t, 64> roam;
    roam.fill(-1);
    roam[0] = 4;
    roam[1] = 1;  // not in use
    // Roam members are also numbered index+1, so roam channel 4 gives 5, and the unused roam
    // channel 1 is dropped.
    MemberLists r = showRoamZoneMemberList(*data, 3, roam);
    EXPECT_EQ(numbers(r.members), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(numbers(r.available), (std::vector<std::int32_t>{1, 3}));
    // A second argument of 1000 still gives the one member.
    EXPECT_EQ(showRoamZoneMemberList(*data, 1000, roam).members.size(), 1u);
}

} // namespace
} // namespace qm
