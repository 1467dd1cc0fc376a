#pragma once
// The WQ900 row: its files are recognised and their versions checked; they
// cannot be loaded yet.

#include "files/other_data_files.h"
#include "import/engine/family.h"

namespace qm::wq900 {

inline constexpr int ReceivedContactCount = 300'000;

extern const engine::FamilyRow familyRow;

// The reader table's entry: the data files "V1000" to "V1028" but "V1007".
OtherModelReader reader();

} // namespace qm::wq900
