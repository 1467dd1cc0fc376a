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

// The reader table's entry: the data files "V1231" to "V1244", and, for
// the loader of files without a version, the record files.
OtherModelReader reader();

// Load_Record_File and the load that follows it: reads a K212RX record file
// (its head names the model "K212RXP") into the code plug. True when
// loaded; "Load File OK" unless quiet. On a failure it has shown why, and
// both data sets, the file name and the K212RX fields are as they were.
bool loadRecordFile(ProgramContext& ctx, UserInterface& ui, const std::filesystem::path& path, bool quiet);

} // namespace qm::k212rx
