#pragma once
// Repair of the member lists of zones and scan lists after a loader filled
// the working data set: a channel named twice stays only where it comes
// first.

#include "codeplug/data_set.h"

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

} // namespace qm
