/*
 * Builds a small, hand-made code plug for editing tests and reads back member lists. editCodePlug
 * first puts every channel, zone and scan list into its empty-slot form and numbers the contacts
 * and group lists. It then uses a few records whose cross-references point at one another: zones,
 * scan list 0 and the alarm name channels set up here, and channels and group list 0 name
 * contacts. The membersOf overloads return only a list's counted members. copyOf gives an
 * independent heap copy to compare against after an edit.
 */
#include "support/edit_code_plug.h"

#include "codeplug/empty_records.h"

#include <initializer_list>
#include <string_view>

namespace qm::test {
namespace {

// Channel index 9 receives on 430 + 9 × 0.025 = 430.225 MHz. ScanList 255 is the value given to
// every channel that no scan list claims here.
void useChannel(DataSet& d, int index, std::u16string_view name, bool digital)
{
    ChannelData& ch = d.Channels[static_cast<std::size_t>(index)];
    ch.Valid = 1;
    ch.RX_Fre = 430.0 + index * 0.025;
    ch.Type = digital ? 1 : 0;
    ch.ScanList = 255;
    ch.Name.assignWithNul(name);
}

// Values fill slots from 0 in order, and slots after the last value keep what they held. The
// caller sets the matching member count itself.
template <std::size_t N, class M>
void setMembers(std::array<M, N>& members, std::initializer_list<int> values)
{
    std::size_t k = 0;
    for (int v : values)
        members[k++] = static_cast<M>(v);
}

void useContact(DataSet& d, int index, std::u16string_view name, int callType, int code)
{
    ContactData& c = d.Contacts[static_cast<std::size_t>(index)];
    c.Valid = 1;
    c.Call_Type = static_cast<std::int16_t>(callType);
    c.Code = code;
    c.Name.assignWithNul(name);
}

} // namespace

std::unique_ptr<DataSet> editCodePlug()
{
    auto data = makeDataSet();
    DataSet& d = *data;
    // Starts from the empty-slot form of every channel, zone and scan list, so records left unused
    // match what the program treats as empty.
    for (int i = 0; i < ChannelCount; ++i)
        empty_slot::channel(d.Channels[static_cast<std::size_t>(i)], i);
    for (int i = 0; i < ZoneCount; ++i)
        empty_slot::zone(d.Zones[static_cast<std::size_t>(i)], i);
    for (int i = 0; i < ScanListCount; ++i)
        empty_slot::scanList(d.ScanLists[static_cast<std::size_t>(i)], i);
    for (int i = 0; i < ContactCount; ++i)
        d.Contacts[static_cast<std::size_t>(i)].ID = i + 1;
    for (int i = 0; i < GroupListCount; ++i) {
        d.GroupLists[static_cast<std::size_t>(i)].ID = static_cast<std::int16_t>(i + 1);
        // Group member slots start at -1, and list 0 later overwrites its first two.
        d.GroupLists[static_cast<std::size_t>(i)].ContactID.fill(-1);
    }

    // Even indexes are analog and odd ones digital. Gaps at 6 to 8 and beyond 9 leave empty
    // channels between used ones.
    useChannel(d, 0, u"Ana 1", false);
    useChannel(d, 1, u"Digi 2", true);
    useChannel(d, 2, u"Ana 3", false);
    useChannel(d, 3, u"Digi 4", true);
    useChannel(d, 4, u"Ana 5", false);
    useChannel(d, 5, u"Digi 6", true);
    useChannel(d, 9, u"Ana 10", false);
    useChannel(d, ChannelRows - 1, u"Last", false);
    useChannel(d, VfoA, u"VFO A", false);
    useChannel(d, VfoB, u"VFO B", true);
    // Only the digital channels 1, 3 and 5 get a contact (1, 0 and 2) and group list 1.
    d.Channels[1].Call_ID = 1;
    d.Channels[3].Call_ID = 0;
    d.Channels[5].Call_ID = 2;
    for (int i : {1, 3, 5})
        d.Channels[static_cast<std::size_t>(i)].GroupID = 1;
    // Channels 1 and 2 are on scan list 0, and the rest keep 255.
    d.Channels[1].ScanList = 0;
    d.Channels[2].ScanList = 0;

    ZoneData& a = d.Zones[0];
    a.Valid = 1;
    a.ZoneName.assignWithNul(u"Zone A");
    a.CHs = 4;
    // Zone A's current channel 4 is one of its members.
    setMembers(a.CH_Index, {0, 1, 2, 4});
    a.CurWorkCH = 4;
    a.CurWorkCH_Sub = 1;
    ZoneData& b = d.Zones[1];
    b.Valid = 1;
    b.ZoneName.assignWithNul(u"Zone B");
    b.CHs = 4;
    // Zone B reaches the last channel row and VFO A, so edits at both ends of the channel table
    // and in the VFO slots reach a zone.
    setMembers(b.CH_Index, {4, 9, ChannelRows - 1, VfoA});
    b.CurWorkCH = ChannelRows - 1;
    b.CurWorkCH_Sub = 9;

    ScanData& scan = d.ScanLists[0];
    scan.Valid = 1;
    scan.Name.assignWithNul(u"Scan 1");
    scan.CHs = 4;
    setMembers(scan.CH_Index, {1, 2, 4, 9});
    scan.Set.Scn_PriorityCH1 = 4 + 2;
    scan.Set.Scn_PriorityCH2 = 1;

    for (int i : {0, 1}) {
        d.RadioIDs[static_cast<std::size_t>(i)].ID = static_cast<std::int16_t>(i + 1);
        d.RadioIDs[static_cast<std::size_t>(i)].Valid = 1;
        d.RadioIDs[static_cast<std::size_t>(i)].Code = 1234567 + i;
    }
    d.RadioIDs[0].Name.assignWithNul(u"Me");
    d.RadioIDs[1].Name.assignWithNul(u"Me too");

    useContact(d, 0, u"TG 9", 1, 9);
    useContact(d, 1, u"Bob", 0, 2345678);
    useContact(d, 2, u"All", 2, 16777215);
    useContact(d, 3, u"TG 91", 1, 91);
    GCallData& group = d.GroupLists[0];
    group.Valid = 1;
    group.G_Name.assignWithNul(u"RX Group");
    group.G_Count = 2;
    // Members 0 and 3 are the two contacts of call type 1.
    setMembers(group.ContactID, {0, 3});

    OneKeyData& keys = d.Globe.OneKey;
    for (int k : {0, 1}) {
        keys.OneKeys[static_cast<std::size_t>(k)].Kind = 1;
        keys.OneKeys[static_cast<std::size_t>(k)].CallAttr = 2;
    }
    keys.OneKeys[0].CallList = 2;
    keys.OneKeys[0].CallKind = 2;
    keys.OneKeys[1].CallList = 1;
    keys.OneKeys[1].CallKind = 1;

    AlarmData& alarm = d.Globe.Alarm;
    // The alarm points at channel 4, named "Ana 5", and channel 5, named "Digi 6". Both are in use
    // and of the matching type.
    alarm.AnaChan = 4;
    alarm.DigiChan = 5;
    alarm.ToneType = 1;
    alarm.Tone_ID = 0;

    OptionData& o = d.Globe.Option;
    o.Work_Zone1 = 1;
    o.Work_Zone2 = 0;
    o.PriZoneA = 2;
    o.PriZoneB = 0;
    o.Work_FMCH = 3;
    o.UhfAutoRep = 1;
    o.VhfAutoRep = 0;
    d.AutoRepFreqs[0] = 5.0;

    for (int i : {0, 1, 2, 3, FmVfo}) {
        d.FM[static_cast<std::size_t>(i)].ID = static_cast<std::int16_t>(i + 1);
        d.FM[static_cast<std::size_t>(i)].Valid = 1;
        d.FM[static_cast<std::size_t>(i)].RxFre = 88.0 + i;
    }
    for (int i : {0, 1, 2}) {
        Wander_CHData& roam = d.RoamChannels[static_cast<std::size_t>(i)];
        roam.Valid = 1;
        roam.RX_Freq = 439.0 + i;
        roam.TX_Freq = 431.0 + i;
        // Index i gives names "Roam 1" to "Roam 3", because u'1' + i steps through the digit
        // units.
        roam.WCName.assignWithNul(u"Roam " + std::u16string(1, static_cast<char16_t>(u'1' + i)));
    }
    RomaZoneData& roamZone = d.RoamZones[0];
    roamZone.ID = 1;
    roamZone.Valid = 1;
    roamZone.Name.assignWithNul(u"Roam Zone");
    roamZone.RomaCH_Count = 3;
    // Lists the roam channels out of order, 0, 2, 1, so a member's position differs from its
    // index.
    setMembers(roamZone.RomaCH_Index, {0, 2, 1});

    d.Globe.DTMF.EncInfo[0].Length = 3;
    d.Globe.DTMF.EncInfo[0].Code.assign(u"123");
    d.Globe.Tone2.Inf[0].Valid = 1;
    d.Globe.Tone5.Info[0].Valid = 1;
    d.Tone2Decode[0].Valid = 1;
    // Only SMS lists 0 and 3 hold a message, each in its first slot.
    for (int list : {0, 3}) {
        PreSMSData& sms = d.Sms[static_cast<std::size_t>(list)][0];
        sms.ID = 1;
        sms.Valid = 1;
        sms.Context.assignWithNul(u"Hello");
    }
    return data;
}

// Copies the first CHs entries, so slots past the count are ignored.
std::vector<int> membersOf(const ZoneData& zone) { return {zone.CH_Index.begin(), zone.CH_Index.begin() + zone.CHs}; }
std::vector<int> membersOf(const ScanData& scan) { return {scan.CH_Index.begin(), scan.CH_Index.begin() + scan.CHs}; }
std::vector<int> membersOf(const GCallData& list)
{
    return {list.ContactID.begin(), list.ContactID.begin() + list.G_Count};
}
std::vector<int> membersOf(const RomaZoneData& zone)
{
    return {zone.RomaCH_Index.begin(), zone.RomaCH_Index.begin() + zone.RomaCH_Count};
}

// Assigns into a fresh set from makeDataSet, so the copy shares no storage with data.
std::unique_ptr<DataSet> copyOf(const DataSet& data)
{
    auto copy = makeDataSet();
    *copy = data;
    return copy;
}

} // namespace qm::test
