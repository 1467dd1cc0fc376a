/*
 * Keeps the references between the data set's lists consistent after records change. The triggers
 * are a channel, radio ID or contact going in or out of use, contacts moving, and channels or
 * other records swapping. Each update edits the data set in place and returns the grids to refill,
 * built with refillOf and add. Fallback values come from the checks in reference_checks. A single
 * channel removal goes through removeZoneMember and removeScanMember. A batch removal replays the
 * same effect itself in removeFromZone and removeFromScanList.
 */
#include "codeplug/reference_upkeep.h"

#include "codeplug/member_repair.h"
#include "codeplug/reference_checks.h"

#include <algorithm>
#include <bitset>
#include <numeric>
#include <utility>
#include <vector>

namespace qm {
namespace {

// Guards every use of a value as an index into the per-channel tables isRemoved and SeenChannels,
// both of ChannelCount entries.
bool isChannelIndex(int v) { return v >= 0 && v < ChannelCount; }

// Position of the first member equal to value, -1 when there is none.
template <class M, std::size_t N>
int firstPosition(const std::array<M, N>& members, int count, int value)
{
    std::span<const M> used = usedMembers(members, count);
    auto found = std::find(used.begin(), used.end(), value);
    return found == used.end() ? -1 : static_cast<int>(found - used.begin());
}

// The first member that differs from current, or current when none does.
std::int16_t firstOtherMember(std::span<const std::int16_t> members, std::int16_t current)
{
    auto other = std::find_if(members.begin(), members.end(), [current](std::int16_t m) { return m != current; });
    return other == members.end() ? current : *other;
}

// The zone's current channels after channel gone left its members.
void moveZoneCurrents(ZoneData& zone, int gone)
{
    std::span<const std::int16_t> members = usedMembers(zone.CH_Index, zone.CHs);
    // Runs after the first occurrence of gone has left the members. If no members are left,
    // CurWorkCH keeps its value.
    if (zone.CurWorkCH == gone && !members.empty())
        zone.CurWorkCH = members.front();
    if (zone.CurWorkCH_Sub == gone)
        zone.CurWorkCH_Sub = firstOtherMember(members, zone.CurWorkCH);
}

// Marks values seen within one member list, without clearing between lists.
class SeenChannels {
public:
    // Instead of clearing between lists, each list gets a new stamp, and a value counts as seen
    // only when its stamp equals the current one. Stamps and list_ both start at 0, so nextList
    // must be called before the first firstTime, as both callers do; otherwise every value would
    // count as already seen.
    void nextList() { ++list_; }
    // True the first time value is seen in this list.
    bool firstTime(int value)
    {
        if (stamps_[value] == list_)
            return false;
        stamps_[value] = list_;
        return true;
    }

private:
    std::vector<std::uint32_t> stamps_ = std::vector<std::uint32_t>(ChannelCount, 0);
    std::uint32_t list_ = 0;
};

// Keeps the members not marked gone, in their order; the freed places hold
// -1. Returns how many are left.
template <std::size_t N>
int compactMembers(std::span<std::int16_t> members, const std::bitset<N>& gone)
{
    // kept never passes p, so each member is written over a place already read. Example: [4,7,9]
    // with position 1 gone becomes [4,9,-1] and returns 2.
    std::size_t kept = 0;
    for (std::size_t p = 0; p < members.size(); ++p)
        if (!gone[p])
            members[kept++] = members[p];
    std::fill(members.begin() + static_cast<std::ptrdiff_t>(kept), members.end(), std::int16_t{-1});
    return static_cast<int>(kept);
}

// The scan list loses the first occurrence of every removed channel.
void removeFromScanList(ScanData& scan, const std::vector<char>& removed, SeenChannels& seen)
{
    std::span<std::int16_t> members = usedMembers(scan.CH_Index, scan.CHs);
    std::bitset<ScanData::MaxMembers> gone;
    seen.nextList();
    for (std::size_t p = 0; p < members.size(); ++p) {
        const int v = members[p];
        // The order of the tests matters. isChannelIndex guards the indexing, and firstTime is
        // reached only for removed channels, so a channel listed twice loses only its first place.
        // Example: [3,8,3] with 3 removed becomes [8,3].
        gone[p] = isChannelIndex(v) && removed[v] && seen.firstTime(v);
    }
    if (gone.none())
        return;
    scan.CHs = static_cast<std::int16_t>(compactMembers(members, gone));
    // A list that loses all its members goes out of use.
    if (scan.CHs < 1)
        scan.Valid = 0;
}

// The zone as removing the channels one by one in ascending order leaves
// it. Only channels among its members or current channels change anything,
// and a member's first occurrence is the one each removal takes.
void removeFromZone(ZoneData& zone, const std::vector<char>& removed, SeenChannels& seen)
{
    std::span<std::int16_t> members = usedMembers(zone.CH_Index, zone.CHs);
    struct Removal {
        int channel;
        int position;  // first occurrence among the members, -1 none
    };
    std::vector<Removal> removals;
    // Members are scanned before the current channels. This way a current channel that is also a
    // member is not added twice. A removed current channel that is no member gets position -1 and
    // only moves the current channels.
    seen.nextList();
    for (std::size_t p = 0; p < members.size(); ++p) {
        const int v = members[p];
        if (isChannelIndex(v) && removed[v] && seen.firstTime(v))
            removals.push_back({v, static_cast<int>(p)});
    }
    for (int v : {zone.CurWorkCH, zone.CurWorkCH_Sub})
        if (isChannelIndex(v) && removed[v] && seen.firstTime(v))
            removals.push_back({v, -1});
    if (removals.empty())
        return;
    // Sorting by channel replays the removals in the ascending order of one-by-one removal, and
    // that order decides where the current channels land.
    std::sort(removals.begin(), removals.end(), [](const Removal& a, const Removal& b) { return a.channel < b.channel; });

    std::bitset<ZoneData::MaxMembers> gone;
    int left = static_cast<int>(members.size());
    // gone only grows, so head never moves back.
    std::size_t head = 0;  // no member before it is left
    auto firstLeft = [&] {
        while (head < members.size() && gone[head])
            ++head;
        return head;
    };
    auto firstLeftOtherThan = [&](std::int16_t current) {
        for (std::size_t p = firstLeft(); p < members.size(); ++p)
            if (!gone[p] && members[p] != current)
                return members[p];
        return current;
    };
    // Example: members [3,5] with CurWorkCH 3, CurWorkCH_Sub 5 and channel 3 removed. Position 0
    // goes, CurWorkCH becomes 5, and the sub channel stays 5. The zone keeps [5].
    for (const Removal& r : removals) {
        if (r.position >= 0) {
            gone[static_cast<std::size_t>(r.position)] = true;
            // The last member going takes the zone out of use. The loop then stops, as one-by-one
            // removal skips zones no longer in use.
            if (--left < 1)
                zone.Valid = 0;
        }
        // With no member left, CurWorkCH keeps the removed channel.
        if (zone.CurWorkCH == r.channel && left > 0)
            zone.CurWorkCH = members[firstLeft()];
        if (zone.CurWorkCH_Sub == r.channel)
            zone.CurWorkCH_Sub = firstLeftOtherThan(zone.CurWorkCH);
        if (!inUse(zone.Valid))
            break;
    }
    // Compacting once at the end keeps the recorded positions valid during the loop.
    if (gone.any())
        zone.CHs = static_cast<std::int16_t>(compactMembers(members, gone));
}

constexpr std::int16_t ContactKeyAttr = 2;  // CallList names a digital contact

void removeContactFromGCalls(DataSet& d, int contactIndex)
{
    for (GCallData& list : d.GroupLists)
        removeGCallMember(list, contactIndex);
}

template <class F>
void forEachUsedChannel(DataSet& d, F&& f)
{
    for (ChannelData& ch : d.Channels)
        if (inUse(ch.Valid))
            f(ch);
}

// The new index of a contact number, -1 when it does not move.
std::int32_t movedTo(std::span<const std::int32_t> newIndexOf, std::int64_t number)
{
    // A number outside the table does not move. Any negative entry is returned as it is, and
    // callers treat every negative result as no move.
    if (number < 0 || static_cast<std::uint64_t>(number) >= newIndexOf.size())
        return -1;
    return newIndexOf[static_cast<std::size_t>(number)];
}

// One-touch keys that call a moved contact, and receive group list members
// that are one, follow it.
void moveKeyAndMemberRefs(DataSet& d, std::span<const std::int32_t> newIndexOf)
{
    for (OneKeyEntry& key : d.Globe.OneKey.OneKeys) {
        // CallList counts from 1 and the table from 0. Example: CallList 4 looks up entry 3, and
        // if that contact moves to 9 the key holds 10.
        const std::int32_t to = key.CallAttr == ContactKeyAttr ? movedTo(newIndexOf, std::int64_t{key.CallList} - 1) : -1;
        if (to >= 0)
            key.CallList = to + 1;
    }
    for (GCallData& list : d.GroupLists) {
        if (!inUse(list.Valid))
            continue;
        // Group list members are 0-based contact indexes and are looked up directly; lists not in
        // use are left as they are.
        for (std::int32_t& member : usedMembers(list.ContactID, list.G_Count)) {
            const std::int32_t to = movedTo(newIndexOf, member);
            if (to >= 0)
                member = to;
        }
    }
}

} // namespace

// Call type 1 maps to 0, type 2 to 2, and any other type to 1.
int callTypeToOneKeyType(int callType) { return callType == 1 ? 0 : callType == 2 ? 2 : 1; }

void checkAlertChannels(DataSet& d)
{
    AlarmData& alarm = d.Globe.Alarm;
    // The analog alert channel must have type bit 0 and the digital one type bit 1. Each falls
    // back to the first fitting channel, else 0.
    alarm.AnaChan = static_cast<std::int16_t>(findValidChannel(d, alarm.AnaChan, 0));
    alarm.DigiChan = static_cast<std::int16_t>(findValidChannel(d, alarm.DigiChan, 1));
}

GridRefills updateChannelChange(DataSet& d, int chNo, int oldInUse)
{
    // The alert channels are checked before the early return, so they are checked even when
    // nothing else changes.
    checkAlertChannels(d);
    if (chNo < 1 || chNo > ChannelCount || d.Channels[chNo - 1].Valid == oldInUse)
        return {};
    // Only a channel leaving use and lying within ChannelRows leaves zones and scan lists, and
    // each list loses just its first occurrence. A channel entering use only triggers the priority
    // check.
    if (!inUse(d.Channels[chNo - 1].Valid) && chNo <= ChannelRows) {
        const int gone = chNo - 1;
        for (ZoneData& zone : d.Zones) {
            if (!inUse(zone.Valid))
                continue;
            removeZoneMember(zone, firstPosition(zone.CH_Index, zone.CHs, gone));
            moveZoneCurrents(zone, gone);
        }
        for (ScanData& scan : d.ScanLists)
            if (inUse(scan.Valid))
                removeScanMember(scan, firstPosition(scan.CH_Index, scan.CHs, gone));
    }
    // The priority check comes after the removals, because a removed member can invalidate a
    // priority channel.
    checkScanPriorityChannels(d);
    return refillOf(LtZones);
}

GridRefills updateChannelsRemoved(DataSet& d, std::span<const int> removed)
{
    checkAlertChannels(d);
    if (removed.empty())
        return {};
    // Indexes outside 0..ChannelRows-1 are ignored, and duplicates mark a channel once. One
    // SeenChannels serves every list, because each list starts with nextList.
    std::vector<char> isRemoved(ChannelCount, 0);
    for (int c : removed)
        if (c >= 0 && c < ChannelRows)
            isRemoved[c] = 1;
    SeenChannels seen;
    for (ZoneData& zone : d.Zones)
        if (inUse(zone.Valid))
            removeFromZone(zone, isRemoved, seen);
    for (ScanData& scan : d.ScanLists)
        if (inUse(scan.Valid))
            removeFromScanList(scan, isRemoved, seen);
    checkScanPriorityChannels(d);
    return refillOf(LtZones);
}

GridRefills updateRadioIDChange(DataSet& d, int idNo, int oldInUse)
{
    if (idNo < 1 || idNo > RadioIdCount || d.RadioIDs[idNo - 1].Valid == oldInUse)
        return {};
    const int index = idNo - 1;
    // A radio ID leaving use hands its in-use channels to the first radio ID in use. If none is
    // left, the channels keep their value and no grid is refilled.
    if (!inUse(d.RadioIDs[index].Valid)) {
        const int fallback = findFirstUsedRadioID(d);
        if (fallback < 0)
            return {};
        forEachUsedChannel(d, [&](ChannelData& ch) {
            if (ch.Own_ID == index)
                ch.Own_ID = static_cast<std::int16_t>(fallback);
        });
    } else {
        // A radio ID entering use is given to every in-use channel only when it is now the sole
        // radio ID in use.
        if (countUsedRadioIDs(d) != 1)
            return {};
        forEachUsedChannel(d, [&](ChannelData& ch) { ch.Own_ID = static_cast<std::int16_t>(index); });
    }
    return refillOf(LtChannels);
}

GridRefills updateContactChange(DataSet& d, int contactNo, int oldInUse, int oldCallType)
{
    if (contactNo < 1 || contactNo > ContactCount)
        return {};
    const int index = contactNo - 1;
    const ContactData& contact = d.Contacts[index];
    // wasUsed tests oldInUse directly, while the current state goes through inUse.
    const bool wasUsed = oldInUse > 0;
    const bool used = inUse(contact.Valid);
    GridRefills refills;

    // A contact that was in use with call type 1 leaves every receive group list when it goes out
    // of use or changes type. Channel group references are then rechecked, and both grids are
    // refilled.
    if (wasUsed && oldCallType == 1 && (!used || contact.Call_Type != 1)) {
        removeContactFromGCalls(d, index);
        refills |= updateChannelGCallRef(d, true);
        refills.add(LtGroupLists);
    }
    // Key CallList is 1-based, so it equals contactNo. When the contact goes out of use, the key
    // is cleared. When only the type changed and CallKind is 1..3, CallKind becomes the mapped
    // type plus one: type 1 gives 1, type 2 gives 3, any other type gives 2.
    if (wasUsed) {
        for (OneKeyEntry& key : d.Globe.OneKey.OneKeys) {
            if (key.CallAttr != ContactKeyAttr || key.CallList != contactNo)
                continue;
            if (!used)
                key.CallList = 0;
            else if (contact.Call_Type != oldCallType && key.CallKind >= 1 && key.CallKind <= 3)
                key.CallKind = static_cast<std::int16_t>(callTypeToOneKeyType(contact.Call_Type) + 1);
        }
    }
    // A pure type change returns here with the refills gathered so far, so the channel fallbacks
    // below run only when the in-use value changed.
    if (contact.Valid == oldInUse)
        return refills;
    if (!used) {
        const int fallback = findFirstUsedContact(d);
        if (fallback < 0)
            return refills;
        forEachUsedChannel(d, [&](ChannelData& ch) {
            if (ch.Call_ID == index)
                ch.Call_ID = fallback;
        });
    } else {
        if (countUsedContacts(d) != 1)
            return refills;
        forEachUsedChannel(d, [&](ChannelData& ch) { ch.Call_ID = index; });
    }
    refills.add(LtChannels);
    return refills;
}

// The channel's PendingContactRef is matched, not its Call_ID, and it is cleared to -1 so it is
// applied once. Keys compare 1-based; group members are 0-based, and every occurrence is replaced.
void updateContactRef(DataSet& d, int radioIndex, int newIndex)
{
    forEachUsedChannel(d, [&](ChannelData& ch) {
        if (ch.PendingContactRef == radioIndex) {
            ch.Call_ID = newIndex;
            ch.PendingContactRef = -1;
        }
    });
    for (OneKeyEntry& key : d.Globe.OneKey.OneKeys)
        if (key.CallAttr == ContactKeyAttr && key.CallList == radioIndex + 1)
            key.CallList = newIndex + 1;
    for (GCallData& list : d.GroupLists) {
        if (!inUse(list.Valid))
            continue;
        std::span<std::int32_t> members = usedMembers(list.ContactID, list.G_Count);
        std::replace(members.begin(), members.end(), radioIndex, newIndex);
    }
}

void updateContactRefs(DataSet& d, std::span<const std::int32_t> newIndexOf)
{
    forEachUsedChannel(d, [&](ChannelData& ch) {
        const std::int32_t to = movedTo(newIndexOf, ch.PendingContactRef);
        if (to >= 0) {
            ch.Call_ID = to;
            ch.PendingContactRef = -1;
        }
    });
    moveKeyAndMemberRefs(d, newIndexOf);
}

// Unlike updateContactRefs, this follows Call_ID itself and leaves PendingContactRef alone.
void moveContactRefs(DataSet& d, std::span<const std::int32_t> newIndexOf)
{
    forEachUsedChannel(d, [&](ChannelData& ch) {
        const std::int32_t to = movedTo(newIndexOf, ch.Call_ID);
        if (to >= 0)
            ch.Call_ID = to;
    });
    moveKeyAndMemberRefs(d, newIndexOf);
}

GridRefills updateChannelGCallRef(DataSet& d, bool repaint)
{
    // A GroupID keeps its number only while that group list is in use; otherwise it becomes 0.
    forEachUsedChannel(d, [&](ChannelData& ch) { ch.GroupID = static_cast<std::int16_t>(checkGCallNo(d, ch.GroupID)); });
    return repaint ? refillOf(LtChannels) : GridRefills{};
}

void updateChannelScanRef(DataSet& d)
{
    // A reference outside the scan lists, or to a list not in use, becomes 255.
    forEachUsedChannel(d, [&](ChannelData& ch) { ch.ScanList = static_cast<std::int16_t>(checkScanListNo(d, ch.ScanList)); });
}

void updateZoneRef(DataSet& d)
{
    OptionData& o = d.Globe.Option;
    o.Work_Zone1 = static_cast<std::int16_t>(checkZoneNo(d, o.Work_Zone1));
    o.Work_Zone2 = static_cast<std::int16_t>(checkZoneNo(d, o.Work_Zone2));
    // Priority zones are 1-based with 0 meaning none, and they are cleared rather than given a
    // fallback. The ZoneCount test comes first, so Zones is indexed only in range.
    for (std::uint8_t* priority : {&o.PriZoneA, &o.PriZoneB})
        if (*priority != 0 && (*priority > ZoneCount || !inUse(d.Zones[*priority - 1].Valid)))
            *priority = 0;
}

void updateFMRef(DataSet& d)
{
    d.Globe.Option.Work_FMCH = static_cast<std::int16_t>(checkFMChannelNo(d, d.Globe.Option.Work_FMCH));
}

void removeRoamChannelFromZones(DataSet& d, int index)
{
    for (RomaZoneData& zone : d.RoamZones)
        if (inUse(zone.Valid))
            removeRoamZoneMember(zone, firstPosition(zone.RomaCH_Index, zone.RomaCH_Count, index));
}

GridRefills updateToneIDRef(DataSet& d)
{
    forEachUsedChannel(d, [&](ChannelData& ch) {
        ch.DTMFCode = static_cast<std::int16_t>(checkDTMFEncodeID(d, ch.DTMFCode));
        ch.RPGRCODE_2T = static_cast<std::int16_t>(check2ToneEncodeID(d, ch.RPGRCODE_2T));
        ch.RPGRCODE_5T = static_cast<std::int16_t>(check5ToneEncodeID(d, ch.RPGRCODE_5T));
        const int decode = ch.R2ToneDecGroup;
        // The decode group is 1-based with 0 meaning none. A bad group takes the first decode
        // entry in use, else 0.
        if (decode != 0 && (decode < 1 || decode > Tone2DecodeCount || !inUse(d.Tone2Decode[decode - 1].Valid)))
            ch.R2ToneDecGroup = static_cast<std::int16_t>(getFirstUsed2ToneDecode(d));
    });
    AlarmData& alarm = d.Globe.Alarm;
    // Only tone types 1 and 2 have their Tone_ID checked; any other type leaves it as it is.
    if (alarm.ToneType == 1)
        alarm.Tone_ID = static_cast<std::int16_t>(checkDTMFEncodeID(d, alarm.Tone_ID));
    else if (alarm.ToneType == 2)
        alarm.Tone_ID = static_cast<std::int16_t>(check5ToneEncodeID(d, alarm.Tone_ID));
    // Quick calls hold 1-based numbers. An invalid number becomes 0 rather than a fallback.
    for (QuickCallEntry& call : d.Globe.OneKey.Q_Call) {
        switch (call.Kind) {
        case 1: call.Call_ID = static_cast<std::int16_t>(getValidDTMF(d, call.Call_ID)); break;
        case 2: call.Call_ID = static_cast<std::int16_t>(getValid2Tone(d, call.Call_ID)); break;
        case 3: call.Call_ID = static_cast<std::int16_t>(getValid5Tone(d, call.Call_ID)); break;
        default: break;
        }
    }
    return refillOf(LtChannels);
}

void updateAutoRepRef(DataSet& d)
{
    for (std::uint8_t* choice : {&d.Globe.Option.UhfAutoRep, &d.Globe.Option.VhfAutoRep})
        if (*choice != 0 && (*choice > AutoRepFreqCount || !(d.AutoRepFreqs[*choice - 1] >= 0.001)))
            *choice = 0;
}

void checkScanPriorityChannels(DataSet& d)
{
    for (ScanData& scan : d.ScanLists) {
        std::span<const std::int16_t> members = usedMembers(scan.CH_Index, scan.CHs);
        // Priority values 0 and 1 stay in lists in use. A value from 2 up names channel value - 2
        // and must be a member; for example, 7 needs channel 5. Lists not in use have both
        // priorities cleared.
        for (std::int16_t* priority : {&scan.Set.Scn_PriorityCH1, &scan.Set.Scn_PriorityCH2}) {
            if (!inUse(scan.Valid))
                *priority = 0;
            else if (*priority >= 2 && std::find(members.begin(), members.end(), *priority - 2) == members.end())
                *priority = 0;
        }
    }
}

void checkChannelScanLists(DataSet& d)
{
    forEachUsedChannel(d, [&](ChannelData& ch) {
        // Only in-range references to a list not in use change; out-of-range values stay.
        if (ch.ScanList >= 0 && ch.ScanList < ScanListCount && !inUse(d.ScanLists[ch.ScanList].Valid))
            ch.ScanList = 255;
    });
}

ChannelRemap identityChannelRemap()
{
    ChannelRemap remap;
    std::iota(remap.begin(), remap.end(), std::int16_t{0});
    return remap;
}

void remapChannelRefs(DataSet& d, const ChannelRemap& remap)
{
    // Only values that are channel indexes follow the remap; -1 and other values stay.
    auto follow = [&](std::int16_t& ref) {
        if (isChannelIndex(ref))
            ref = remap[static_cast<std::size_t>(ref)];
    };
    follow(d.Globe.Alarm.AnaChan);
    follow(d.Globe.Alarm.DigiChan);
    for (ZoneData& zone : d.Zones) {
        if (!inUse(zone.Valid))
            continue;
        follow(zone.CurWorkCH);
        follow(zone.CurWorkCH_Sub);
        for (std::int16_t& member : usedMembers(zone.CH_Index, zone.CHs))
            follow(member);
    }
    for (ScanData& scan : d.ScanLists) {
        if (!inUse(scan.Valid))
            continue;
        for (std::int16_t* priority : {&scan.Set.Scn_PriorityCH1, &scan.Set.Scn_PriorityCH2}) {
            // The +2 offset is removed before the lookup and restored after it.
            if (*priority >= 2 && isChannelIndex(*priority - 2))
                *priority = static_cast<std::int16_t>(remap[static_cast<std::size_t>(*priority - 2)] + 2);
        }
        for (std::int16_t& member : usedMembers(scan.CH_Index, scan.CHs))
            follow(member);
    }
}

void swapListRefs(DataSet& d, int a, int b, int listType)
{
    auto swapped = [a, b](auto& ref) { ref = static_cast<std::remove_reference_t<decltype(ref)>>(swapRefValue(ref, a, b)); };
    switch (listType) {
    case LtChannels: {
        if (!isChannelIndex(a) || !isChannelIndex(b))
            return;
        // A remap that is the identity except at a and b swaps those two channels wherever
        // remapChannelRefs follows a reference.
        ChannelRemap remap = identityChannelRemap();
        std::swap(remap[static_cast<std::size_t>(a)], remap[static_cast<std::size_t>(b)]);
        remapChannelRefs(d, remap);
        return;
    }
    case LtZones: {
        OptionData& o = d.Globe.Option;
        // Work zones are 0-based and are swapped directly; a and b are not range-checked in this
        // case.
        swapped(o.Work_Zone1);
        swapped(o.Work_Zone2);
        // The priority zones count from 1; 0 is none.
        for (std::uint8_t* priority : {&o.PriZoneA, &o.PriZoneB})
            if (*priority != 0)
                *priority = static_cast<std::uint8_t>(swapRefValue(*priority, a + 1, b + 1));
        return;
    }
    case LtRoamChannels:
        // Only members of roam zones in use are swapped. Any other list type changes nothing.
        for (RomaZoneData& zone : d.RoamZones)
            if (inUse(zone.Valid))
                for (std::int16_t& member : usedMembers(zone.RomaCH_Index, zone.RomaCH_Count))
                    swapped(member);
        return;
    default: return;
    }
}

} // namespace qm
