#pragma once
// The K414RXMK reader: its row.

#include "files/other_data_files.h"
#include "import/engine/family.h"

namespace qm::k414rxmk {

inline constexpr int ReceivedContactSlots = 500'000;

extern const engine::FamilyRow familyRow;

// The reader table's entry: the data files "V1231" to "V1299".
OtherModelReader reader();

} // namespace qm::k414rxmk
