#include "codeplug/group_list.h"

#include <algorithm>

namespace qm {

void checkGCallCount(GCallData& list)
{
    if (list.G_Count < 1) {
        list.Valid = 0;
        return;
    }
    int limit = std::min<int>(list.G_Count, GCallData::MaxMembers);
    int count = 0;
    while (count < limit && list.ContactID[count] >= 0)
        ++count;
    list.G_Count = static_cast<std::int16_t>(count);
    if (count < 1)
        list.Valid = 0;
}

} // namespace qm
