#pragma once
// The member lists of zones, scan lists, roaming zones and receive group
// lists: removal of one member, and the repair after a loader filled the
// working data set, where a channel named twice stays only where it comes
// first.

#include "codeplug/data_set.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace qm {

// DelRepeatMembers: every member equal to an earlier one becomes -1, then
// the members that are not negative move to the front in their order,
// count becomes their number and the entries freed behind them hold -1. A
// count of 0 or less changes nothing; a count beyond the members is taken
// as all of them.
void delRepeatMembers(std::int16_t& count, std::span<std::int16_t> members);

// CheckZoneScanMembers: delRepeatMembers on every zone and every scan list
// in use.
void checkZoneScanMembers(DataSet& data);

// Removal of the member at position (0-based, within the member count): the
// members after it move down one place, the freed last place holds -1, the
// count drops by one and a list left without members is no longer in use.
// A position outside the members changes nothing; so does a zone or scan
// list that is not in use.
void removeZoneMember(ZoneData& zone, int position);
void removeScanMember(ScanData& scan, int position);
void removeRoamZoneMember(RomaZoneData& zone, int position);
// The first member equal to contactIndex of a receive group list in use;
// nothing when there is none.
void removeGCallMember(GCallData& list, std::int32_t contactIndex);

// Members 0 .. count - 1 of a list, the count clamped to the member array.
template <class M, std::size_t N>
std::span<M> usedMembers(std::array<M, N>& members, int count)
{
    return std::span<M>(members).first(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(N))));
}
template <class M, std::size_t N>
std::span<const M> usedMembers(const std::array<M, N>& members, int count)
{
    return std::span<const M>(members).first(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(N))));
}

} // namespace qm
