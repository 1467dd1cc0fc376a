#pragma once
// The K414RXMK reader: its row, its body layout and its tree table.

#include "files/other_data_files.h"
#include "import/engine/family.h"
#include "import/engine/tree_table.h"
#include "import/k414rxmk/k414rxmk_body.h"

#include <span>

namespace qm::k414rxmk {

extern const engine::FamilyRow familyRow;

// The tree of a K414RXMK body: the K414RX's.
std::span<const engine::NodeRow<Body>> treeTable();

// The reader table's entry: the data files "V1231" to "V1299".
OtherModelReader reader();

} // namespace qm::k414rxmk
