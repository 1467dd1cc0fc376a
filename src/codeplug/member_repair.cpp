/*
 * Keeps zone and scan list channel members free of repeats, and removes single members from zone,
 * scan, roaming zone and receive group lists. Each list is a fixed array plus a count: members 0
 * to count - 1 are in use and freed places hold -1. A removal shifts the later members down and
 * clears Valid once the count falls below 1.
 */
#include "codeplug/member_repair.h"

#include <algorithm>

namespace qm {

void delRepeatMembers(std::int16_t& count, std::span<std::int16_t> members)
{
    if (count <= 0)
        return;
    std::span<std::int16_t> used = members.first(std::min<std::size_t>(static_cast<std::size_t>(count), members.size()));
    // Walking from the end leaves the searched prefix unchanged, so each entry is compared with
    // the original earlier values; for example 3,5,3,7 becomes 3,5,-1,7.
    for (std::size_t i = used.size(); i-- > 1;) {
        if (std::find(used.begin(), used.begin() + static_cast<std::ptrdiff_t>(i), used[i]) !=
            used.begin() + static_cast<std::ptrdiff_t>(i))
            used[i] = -1;
    }
    // Moves the kept members forward in their order, so 3,5,-1,7 becomes 3,5,7 with count 3;
    // members that were already negative are dropped too.
    auto kept = std::stable_partition(used.begin(), used.end(), [](std::int16_t m) { return m >= 0; });
    std::fill(kept, used.end(), std::int16_t{-1});
    count = static_cast<std::int16_t>(kept - used.begin());
}

void checkZoneScanMembers(DataSet& data)
{
    for (ZoneData& z : data.Zones) {
        if (z.Valid > 0)
            delRepeatMembers(z.CHs, z.CH_Index);
    }
    for (ScanData& s : data.ScanLists) {
        if (s.Valid > 0)
            delRepeatMembers(s.CHs, s.CH_Index);
    }
}

namespace {

// Closes the gap at position; true when it was one of the members.
template <class M, std::size_t N, class Count>
bool closeGap(std::array<M, N>& members, Count& count, int position)
{
    std::span<M> used = usedMembers(members, count);
    if (position < 0 || static_cast<std::size_t>(position) >= used.size())
        return false;
    // For example 4,6,9 with position 1 becomes 4,9,-1 and count 2.
    std::shift_left(used.begin() + position, used.end(), 1);
    used.back() = -1;
    count = static_cast<Count>(used.size() - 1);
    return true;
}

template <class List, class M, std::size_t N, class Count>
void removeMember(List& list, std::array<M, N>& members, Count& count, int position)
{
    // Valid is cleared only when a member was actually removed and none remain.
    if (closeGap(members, count, position) && count < 1)
        list.Valid = 0;
}

} // namespace

void removeZoneMember(ZoneData& zone, int position)
{
    if (inUse(zone.Valid))
        removeMember(zone, zone.CH_Index, zone.CHs, position);
}

void removeScanMember(ScanData& scan, int position)
{
    if (inUse(scan.Valid))
        removeMember(scan, scan.CH_Index, scan.CHs, position);
}

void removeRoamZoneMember(RomaZoneData& zone, int position)
{
    // Unlike zones and scan lists, no in-use check guards this removal.
    removeMember(zone, zone.RomaCH_Index, zone.RomaCH_Count, position);
}

void removeGCallMember(GCallData& list, std::int32_t contactIndex)
{
    if (!inUse(list.Valid))
        return;
    std::span<const std::int32_t> used = usedMembers(list.ContactID, list.G_Count);
    auto found = std::find(used.begin(), used.end(), contactIndex);
    // Only the first matching member is removed.
    if (found != used.end())
        removeMember(list, list.ContactID, list.G_Count, static_cast<int>(found - used.begin()));
}

} // namespace qm
