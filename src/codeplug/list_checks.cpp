#include "codeplug/list_checks.h"

#include <algorithm>
#include <span>

namespace qm {
namespace {

bool channelInUse(const DataSet& d, int index)
{
    return index >= 0 && index < ChannelCount && inUse(d.Channels[static_cast<std::size_t>(index)].Valid);
}

// Find_Valid_Channel: the index when that channel (0..3999) is in use and
// of the kind (0 analog, 1 digital, negative any); else the first such
// channel; else 0.
int findValidChannel(const DataSet& d, int index, int kind)
{
    auto fits = [&](int i) {
        const ChannelData& ch = d.Channels[static_cast<std::size_t>(i)];
        return inUse(ch.Valid) && (kind < 0 || (ch.Type & 1) == kind);
    };
    if (index >= 0 && index < ChannelRows && fits(index))
        return index;
    for (int i = 0; i < ChannelRows; ++i) {
        if (fits(i))
            return i;
    }
    return 0;
}

// Keeps the first `count` members that `keep` accepts, in their order; the
// freed places hold -1 and a list left without members is out of use.
template <class Keep>
void keepMembers(std::int16_t& valid, std::int16_t& count, std::span<std::int16_t> members, Keep keep)
{
    int n = std::clamp<int>(count, 0, static_cast<int>(members.size()));
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (keep(members[static_cast<std::size_t>(i)]))
            members[static_cast<std::size_t>(kept++)] = members[static_cast<std::size_t>(i)];
    }
    std::fill(members.begin() + kept, members.begin() + n, std::int16_t{-1});
    count = static_cast<std::int16_t>(kept);
    if (kept < 1)
        valid = 0;
}

void repairZone(const DataSet& d, ZoneData& zone)
{
    keepMembers(zone.Valid, zone.CHs, zone.CH_Index,
                [&](std::int16_t m) { return m >= ChannelRows || channelInUse(d, m); });
    if (!inUse(zone.Valid) || zone.CurWorkCH < 0 || zone.CurWorkCH >= ChannelRows)
        return;
    if (!channelInUse(d, zone.CurWorkCH))
        zone.CurWorkCH = zone.CHs > 1 && zone.CurWorkCH_Sub == zone.CH_Index[0] ? zone.CH_Index[1] : zone.CH_Index[0];
    if (!channelInUse(d, zone.CurWorkCH_Sub)) {
        auto members = std::span(zone.CH_Index).first(static_cast<std::size_t>(zone.CHs));
        auto other = std::find_if(members.begin(), members.end(), [&](std::int16_t m) { return m != zone.CurWorkCH; });
        zone.CurWorkCH_Sub = other != members.end() ? *other : zone.CurWorkCH;
    }
}

// A priority channel (2 or more: channel value - 2) stays only while it is a
// member of its list; an unused list has none.
void checkScanPriorityChannels(DataSet& d)
{
    for (ScanData& scan : d.ScanLists) {
        auto members = std::span(scan.CH_Index).first(static_cast<std::size_t>(std::clamp<int>(scan.CHs, 0, 50)));
        for (std::int16_t* priority : {&scan.Set.Scn_PriorityCH1, &scan.Set.Scn_PriorityCH2}) {
            bool member = std::find(members.begin(), members.end(), *priority - 2) != members.end();
            if (!inUse(scan.Valid) || (*priority >= 2 && !member))
                *priority = 0;
        }
    }
}

void checkChannelScanLists(DataSet& d)
{
    for (ChannelData& ch : d.Channels) {
        if (inUse(ch.Valid) && ch.ScanList >= 0 && ch.ScanList < ScanListCount &&
            !inUse(d.ScanLists[static_cast<std::size_t>(ch.ScanList)].Valid))
            ch.ScanList = 255;
    }
}

} // namespace

void dataFileUpdate(DataSet& d)
{
    AlarmData& alarm = d.Globe.Alarm;
    alarm.AnaChan = static_cast<std::int16_t>(findValidChannel(d, alarm.AnaChan, 0));
    alarm.DigiChan = static_cast<std::int16_t>(findValidChannel(d, alarm.DigiChan, 1));
    for (ZoneData& zone : d.Zones) {
        if (inUse(zone.Valid))
            repairZone(d, zone);
    }
    for (ScanData& scan : d.ScanLists) {
        if (inUse(scan.Valid))
            keepMembers(scan.Valid, scan.CHs, scan.CH_Index, [&](std::int16_t m) { return channelInUse(d, m); });
    }
    checkScanPriorityChannels(d);
    checkChannelScanLists(d);
}

} // namespace qm
