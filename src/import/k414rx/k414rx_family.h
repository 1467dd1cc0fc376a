#pragma once
// The K414RX reader: its row, its body layout and its tree table.

#include "files/other_data_files.h"
#include "import/engine/family.h"
#include "import/engine/tree_table.h"
#include "import/k414rx/k414rx_body.h"

#include <span>

namespace qm::k414rx {

extern const engine::FamilyRow familyRow;

// The tree of a K414RX body.
std::span<const engine::NodeRow<Body>> treeTable();

// The reader table's entry: the data files "V1231" to "V1298".
OtherModelReader reader();

} // namespace qm::k414rx
