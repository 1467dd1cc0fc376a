#pragma once
// The PLWQ7S reader: its row, its body layout and its tree table.

#include "files/other_data_files.h"
#include "import/engine/family.h"
#include "import/engine/tree_table.h"
#include "import/plwq7s/plwq7s_body.h"

#include <span>

namespace qm::plwq7s {

extern const engine::FamilyRow familyRow;

// The tree of a PLWQ7S body.
std::span<const engine::NodeRow<Body>> treeTable();

// The reader table's entry: the data files "V1231" to "V1274".
OtherModelReader reader();

} // namespace qm::plwq7s
