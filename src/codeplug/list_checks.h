#pragma once
// The repair of a data set after another model's file was converted into
// it: references to channels, zones and scan lists that are not in use are
// mended the way the editors mend them after a change.

#include "codeplug/data_set.h"

namespace qm {

// DataFile_Update: the alarm's analog and digital channels name a channel
// in use of their kind; zones and scan lists lose members that name a
// channel not in use (a list left without members is no longer in use);
// the zones' current channels, the scan lists' priority channels and the
// channels' scan lists name what is in use.
void dataFileUpdate(DataSet& d);

} // namespace qm
