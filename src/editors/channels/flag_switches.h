#pragma once
// Tools > Zone hide and Channel alias: one flag set or cleared on every
// record in use at once. Only records whose in-use field is exactly 1
// count; the VFO channels count like any other.

#include "codeplug/data_set.h"

namespace qm {

enum class FlagSwitch { ZoneHide, ChannelAlias };

void switchFlag(DataSet& data, FlagSwitch which, bool on);

} // namespace qm
