/*
 * Converts older receive group lists to the current record, and keeps a list's member count in
 * step with its filled member slots.
 */
#include "codeplug/group_list.h"

#include <algorithm>

namespace qm {

bool upgradeOldGCall(GCallData& dest, const Old_GCallData& old)
{
    if (old.Count < 0 || old.Count > Old_GCallData::MaxMembers)
        return false;
    dest.ID = old.ID;
    dest.Valid = old.Valid;
    dest.G_Name.assign(old.Name.text());
    dest.G_Count = old.Count;
    // The -1 fill marks every slot after the copied members as unused; the count check above keeps
    // copy_n within the older record's 14 members.
    dest.ContactID.fill(-1);
    std::copy_n(old.Members.begin(), old.Count, dest.ContactID.begin());
    return true;
}

void checkGCallCount(GCallData& list)
{
    if (list.G_Count < 1) {
        list.Valid = 0;
        return;
    }
    int limit = std::min<int>(list.G_Count, GCallData::MaxMembers);
    int count = 0;
    // Example: G_Count 5 with ContactID {3, 7, -1, …} leaves a count of 2.
    while (count < limit && list.ContactID[count] >= 0)
        ++count;
    list.G_Count = static_cast<std::int16_t>(count);
    if (count < 1)
        list.Valid = 0;
}

} // namespace qm
