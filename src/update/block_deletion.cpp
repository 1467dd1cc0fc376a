/*
 * Removes update blocks and their bytes from an UpdateSet, and groups the blocks by cleaned name
 * for the deletion window. deleteBlock does the removal and keeps the other blocks' offsets,
 * head.blockCount and head.dataLen in step with the data. deleteOneBlock and deleteBlocksNamed
 * choose blocks by name, and by address for one block, then call it. A SharedData refusal leaves
 * the set as it was.
 */
#include "update/block_deletion.h"

#include "update/update_blocks.h"

#include <algorithm>

namespace qm {

BlockGroups blockGroups(UpdateSet& set)
{
    BlockGroups groups;
    groups.groupOf.reserve(set.blocks.size());
    for (UpdateBlock& block : set.blocks) {
        cleanBlockName(block);
        const std::string_view name = trimmedBytes(block.blockName);
        // A linear search over the names found so far, so groups are numbered by first appearance:
        // blocks named A, B, A give names {A, B} and groupOf {1, 2, 1}.
        auto found = std::find(groups.names.begin(), groups.names.end(), name);
        if (found == groups.names.end())
            found = groups.names.emplace(groups.names.end(), name);
        groups.groupOf.push_back(static_cast<int>(found - groups.names.begin()) + 1);
    }
    return groups;
}

DeleteResult deleteBlock(UpdateSet& set, std::size_t index)
{
    if (index >= set.blocks.size())
        return DeleteResult::NotFound;
    const UpdateBlock b = set.blocks[index];
    const std::int64_t off = b.dataOffset;
    const std::int64_t len = b.blockLen;
    for (std::size_t i = 0; i < set.blocks.size(); ++i) {
        const UpdateBlock& other = set.blocks[i];
        // A zero-length block on either side never counts as overlapping. Any real overlap refuses
        // the whole deletion before anything is changed.
        if (i != index && len > 0 && other.blockLen > 0 && other.dataOffset < off + len &&
            off < std::int64_t{other.dataOffset} + other.blockLen)
            return DeleteResult::SharedData;
    }
    set.data.erase(set.data.begin() + off, set.data.begin() + off + len);
    set.blocks.erase(set.blocks.begin() + static_cast<std::ptrdiff_t>(index));
    // Only bytes after the removed range have moved. With blocks at offsets 0 (10 bytes) and 10 (5
    // bytes), deleting the first leaves the second at offset 0.
    for (UpdateBlock& other : set.blocks)
        if (other.dataOffset > off)
            other.dataOffset = static_cast<std::int32_t>(other.dataOffset - len);
    --set.head.blockCount;
    set.head.dataLen = static_cast<std::int32_t>(set.data.size());
    return DeleteResult::Deleted;
}

DeleteResult deleteOneBlock(UpdateSet& set, std::string_view name, std::u16string_view addressText)
{
    // Scans from the back so the last matching block is the one deleted. Names are cleaned on the
    // way even when nothing matches.
    for (std::size_t i = set.blocks.size(); i-- > 0;) {
        UpdateBlock& block = set.blocks[i];
        cleanBlockName(block);
        if (trimmedBytes(block.blockName) == name && hexStr(block.startAddr, 8) == addressText)
            return deleteBlock(set, i);
    }
    return DeleteResult::NotFound;
}

DeleteResult deleteBlocksNamed(UpdateSet& set, std::string_view name)
{
    // Works on a copy so a refusal midway leaves set unchanged. Walking backwards keeps the lower
    // indices valid after each erase.
    UpdateSet after = set;
    bool any = false;
    for (std::size_t i = after.blocks.size(); i-- > 0;) {
        cleanBlockName(after.blocks[i]);
        if (trimmedBytes(after.blocks[i].blockName) != name)
            continue;
        if (const DeleteResult r = deleteBlock(after, i); r != DeleteResult::Deleted)
            return r;
        any = true;
    }
    if (!any)
        return DeleteResult::NotFound;
    set = std::move(after);
    return DeleteResult::Deleted;
}

} // namespace qm
