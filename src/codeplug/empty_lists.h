#pragma once
// The lists a radio cannot work without: a write of the code-plug lists
// refuses to start while one of them has no record in use.

#include "codeplug/data_set.h"

namespace qm {

bool isRadioIdListEmpty(const DataSet& data);
bool isContactListEmpty(const DataSet& data);
bool isZoneListEmpty(const DataSet& data);

} // namespace qm
