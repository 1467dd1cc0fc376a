/*
 * Reports whether the radio ID, contact or zone list is empty. A list counts as empty when inUse
 * is false for the Valid field of every slot.
 */
#include "codeplug/empty_lists.h"

#include <algorithm>

namespace qm {
namespace {

template <class R, std::size_t N>
bool noneInUse(const std::array<R, N>& records)
{
    return std::ranges::none_of(records, [](const R& r) { return inUse(r.Valid); });
}

} // namespace

bool isRadioIdListEmpty(const DataSet& data) { return noneInUse(data.RadioIDs); }
bool isContactListEmpty(const DataSet& data) { return noneInUse(data.Contacts); }
bool isZoneListEmpty(const DataSet& data) { return noneInUse(data.Zones); }

} // namespace qm
