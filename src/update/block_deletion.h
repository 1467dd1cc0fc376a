#pragma once
// Removing blocks from an update set: one block, or every block taken from
// the same file. The deletion window groups the blocks by their names.

#include "update/update_set.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The distinct block names in the order of their first block, and each
// block's group (its name's position, counted from 1). Every name is
// cleaned on the way (trimmed, blank-filled).
struct BlockGroups {
    std::vector<std::string> names;
    std::vector<int> groupOf;
};
BlockGroups blockGroups(UpdateSet& set);

enum class DeleteResult : std::uint8_t {
    Deleted,
    NotFound,
    SharedData,  // another block's bytes lie inside a deleted block's: nothing deleted
};

// DeleteBlock: the block's bytes leave the data, the bytes behind them move
// down and so do the offsets pointing there.
DeleteResult deleteBlock(UpdateSet& set, std::size_t index);
// The last block of that name whose start address shows as addressText
// (8 hexadecimal digits).
DeleteResult deleteOneBlock(UpdateSet& set, std::string_view name, std::u16string_view addressText);
// Every block of that name, or none.
DeleteResult deleteBlocksNamed(UpdateSet& set, std::string_view name);

} // namespace qm
