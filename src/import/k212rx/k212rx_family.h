#pragma once
// The K212RX reader: its row, its body layout and its tree table, and the
// reader of its older record files.

#include "files/other_data_files.h"
#include "import/engine/family.h"
#include "import/engine/tree_table.h"
#include "import/k212rx/k212rx_body.h"

#include <filesystem>
#include <span>

namespace qm::k212rx {

extern const engine::FamilyRow familyRow;

// The tree of a K212RX body.
std::span<const engine::NodeRow<Body>> treeTable();

// The reader table's entry: the data files "V1231" to "V1244", and the
// record files (import/k212rx/k212rx_record_file.h).
OtherModelReader reader();

} // namespace qm::k212rx
