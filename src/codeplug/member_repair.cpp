#include "codeplug/member_repair.h"

#include <algorithm>

namespace qm {

void delRepeatMembers(std::int16_t& count, std::span<std::int16_t> members)
{
    if (count <= 0)
        return;
    std::span<std::int16_t> used = members.first(std::min<std::size_t>(static_cast<std::size_t>(count), members.size()));
    for (std::size_t i = used.size(); i-- > 1;) {
        if (std::find(used.begin(), used.begin() + static_cast<std::ptrdiff_t>(i), used[i]) !=
            used.begin() + static_cast<std::ptrdiff_t>(i))
            used[i] = -1;
    }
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

} // namespace qm
