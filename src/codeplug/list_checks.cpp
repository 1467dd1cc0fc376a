/*
 * Decides whether a write to the radio must be refused, and repairs a data set after conversion.
 * For a write, radio IDs, digital contacts and zones are checked in that order; the first list
 * with no record in use gives the page name for the refusal message. For repair, the alert
 * channels are checked first. Then zones and scan lists are pruned by keepMembers, and zones move
 * their current channels onto surviving members. The scan priority and channel scan list checks
 * run last, so they see the pruned lists.
 */
#include "codeplug/list_checks.h"

#include "codeplug/member_repair.h"
#include "codeplug/reference_checks.h"
#include "codeplug/reference_upkeep.h"

#include <algorithm>

namespace qm {
namespace {

constexpr LangKey RadioIdsPage = langKey(12001);
constexpr LangKey ContactsPage = langKey(12005);
constexpr LangKey ZonesPage = langKey(12002);
constexpr LangKey AddAnEntryText = langKey(99125);

bool isVfo(int index) { return index == VfoA || index == VfoB; }

bool isUsedChannel(const DataSet& d, int index)
{
    // The bounds test comes before the array read, so the -1 filler and damaged indexes give false
    // instead of reading outside Channels.
    return index >= 0 && index < ChannelCount && inUse(d.Channels[static_cast<std::size_t>(index)].Valid);
}

// Drops the members `keep` refuses, in place; a list that lost its last
// member is no longer in use.
template <class List, std::size_t N, class Keep>
void keepMembers(List& list, std::array<std::int16_t, N>& members, std::int16_t& count, Keep keep)
{
    // Kept members stay in their original order (stable_partition); rejected ones move to the
    // tail. For example, members {3, 9000, 5} with 9000 rejected become {3, 5, -1}, and count goes
    // from 3 to 2.
    std::span<std::int16_t> used = usedMembers(members, count);
    auto end = std::stable_partition(used.begin(), used.end(), keep);
    // When nothing is rejected, the list is left untouched, including its Valid field.
    if (end == used.end())
        return;
    std::fill(end, used.end(), std::int16_t{-1});
    count = static_cast<std::int16_t>(end - used.begin());
    if (count < 1)
        list.Valid = 0;
}

void repairZone(const DataSet& d, ZoneData& zone)
{
    keepMembers(zone, zone.CH_Index, zone.CHs, [&](std::int16_t m) { return isVfo(m) || isUsedChannel(d, m); });
    std::span<const std::int16_t> members = usedMembers(zone.CH_Index, zone.CHs);
    // A zone emptied by keepMembers is no longer in use and is skipped. A VFO current channel is
    // also left alone, together with its sub channel.
    if (!inUse(zone.Valid) || members.empty() || isVfo(zone.CurWorkCH))
        return;
    if (!isUsedChannel(d, zone.CurWorkCH)) {
        // If the sub channel already holds the first member, the second member is taken so the two
        // differ. For example, members {4, 7} with CurWorkCH_Sub 4 give CurWorkCH 7.
        const bool secondIsFree = zone.CurWorkCH_Sub == members[0] && members.size() > 1;
        zone.CurWorkCH = members[secondIsFree ? 1 : 0];
    }
    if (isVfo(zone.CurWorkCH) || isUsedChannel(d, zone.CurWorkCH_Sub))
        return;
    // The sub channel becomes the first member that is not the current channel. With a single
    // member, both end up on the same channel.
    auto other = std::find_if(members.begin(), members.end(), [&](std::int16_t m) { return m != zone.CurWorkCH; });
    zone.CurWorkCH_Sub = other == members.end() ? zone.CurWorkCH : *other;
}

} // namespace

bool isRadioIDListEmpty(const DataSet& d) { return findFirstUsedRadioID(d) < 0; }
bool isContactListEmpty(const DataSet& d) { return findFirstUsedContact(d) < 0; }
bool isZoneListEmpty(const DataSet& d)
{
    return std::none_of(d.Zones.begin(), d.Zones.end(), [](const ZoneData& z) { return inUse(z.Valid); });
}

std::optional<LangKey> firstEmptyListForWrite(const DataSet& d)
{
    if (isRadioIDListEmpty(d))
        return RadioIdsPage;
    if (isContactListEmpty(d))
        return ContactsPage;
    if (isZoneListEmpty(d))
        return ZonesPage;
    return std::nullopt;
}

std::optional<std::u16string> emptyListWriteMessage(const DataSet& d, const LangTexts& texts)
{
    const std::optional<LangKey> page = firstEmptyListForWrite(d);
    if (!page)
        return std::nullopt;
    // Message layout: the page name, a blank, then the add-an-entry text.
    return texts.text(*page) + u" " + texts.text(AddAnEntryText);
}

void dataFileUpdate(DataSet& d)
{
    // The order is fixed. Scan lists are pruned before their priority channels and the channels'
    // scan lists are checked.
    checkAlertChannels(d);
    for (ZoneData& zone : d.Zones)
        if (inUse(zone.Valid))
            repairZone(d, zone);
    for (ScanData& scan : d.ScanLists)
        if (inUse(scan.Valid))
            keepMembers(scan, scan.CH_Index, scan.CHs, [&](std::int16_t m) { return isUsedChannel(d, m); });
    checkScanPriorityChannels(d);
    checkChannelScanLists(d);
}

} // namespace qm
