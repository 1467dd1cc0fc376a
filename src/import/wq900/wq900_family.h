#pragma once
// The WQ900 reader: its row, its body layout and its tree table.

#include "files/other_data_files.h"
#include "import/engine/family.h"
#include "import/engine/tree_table.h"
#include "import/wq900/wq900_body.h"

#include <span>

namespace qm::wq900 {

extern const engine::FamilyRow familyRow;

// The tree of a WQ900 body.
std::span<const engine::NodeRow<Body>> treeTable();

// The reader table's entry: the data files "V1000" to "V1028" but "V1007".
OtherModelReader reader();

} // namespace qm::wq900
