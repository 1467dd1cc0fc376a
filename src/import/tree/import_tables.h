#pragma once
// The import's table of top-level nodes: for each name, whether its list is
// taken out of use first, and what its children set in the data set.

#include "codeplug/data_set.h"
#include "import/tree/import_rows.h"

#include <span>
#include <string_view>

namespace qm::import {

struct TopLevelNode {
    std::u16string_view name;
    void (*clear)(DataSet&);  // takes the list out of use first; nullptr for none
    void (*apply)(ImportWalk&, std::int32_t node, const TopLevelNode&, DataSet&);
    const void* table = nullptr;
};

// The names the import reads, in the order they are tested. "Band" is the
// walk's own; "Model", "Version" and names not in the table are passed over.
std::span<const TopLevelNode> topLevelNodes();

} // namespace qm::import
