#pragma once
// The PL-WQ7 reader: its row, its body layout and its tree table.

#include "files/other_data_files.h"
#include "import/engine/family.h"
#include "import/engine/tree_table.h"
#include "import/pl_wq7/pl_wq7_body.h"

#include <span>

namespace qm::pl_wq7 {

extern const engine::FamilyRow familyRow;

// The tree of a PL-WQ7 body.
std::span<const engine::NodeRow<Body>> treeTable();

// The reader table's entry: the data files "V1231" to "V1243".
OtherModelReader reader();

} // namespace qm::pl_wq7
