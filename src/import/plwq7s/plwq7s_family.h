#pragma once
// The PLWQ7S row: its files are recognised and their versions checked; they
// cannot be loaded yet.

#include "files/other_data_files.h"
#include "import/engine/family.h"

namespace qm::plwq7s {

inline constexpr int ReceivedContactCount = 200'000;

extern const engine::FamilyRow familyRow;

// The reader table's entry: the data files "V1231" to "V1274".
OtherModelReader reader();

} // namespace qm::plwq7s
