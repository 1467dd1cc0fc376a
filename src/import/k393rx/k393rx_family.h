#pragma once
// The K393RX reader: its row, its body layout and its tree table.

#include "files/other_data_files.h"
#include "import/engine/family.h"
#include "import/engine/tree_table.h"
#include "import/k393rx/k393rx_body.h"

#include <span>

namespace qm::k393rx {

extern const engine::FamilyRow familyRow;

// The tree of a K393RX body.
std::span<const engine::NodeRow<Body>> treeTable();

// The reader table's entry: the data files "V1000" to "V1053" but "V1007".
OtherModelReader reader();

} // namespace qm::k393rx
