/*
 * Helpers over the stored byte texts of a set's header and index, and the check that a loaded
 * set's counts and offsets agree with its header before the set is used.
 */
#include "update/update_set.h"

#include <algorithm>

namespace qm {

std::string_view trimmedBytes(std::span<const std::uint8_t> field)
{
    std::size_t end = field.size();
    // Blanks are dropped before the NUL cut, so a field holding "AB", a NUL and a blank reads as
    // "AB", and an all-blank field reads as empty.
    while (end > 0 && field[end - 1] == ' ')
        --end;
    const auto* first = reinterpret_cast<const char*>(field.data());
    const std::string_view kept(first, end);
    return kept.substr(0, kept.find('\0'));
}

void setByteText(std::span<std::uint8_t> field, std::string_view bytes)
{
    const std::size_t n = std::min(bytes.size(), field.size());
    std::copy_n(bytes.begin(), n, field.begin());
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), std::uint8_t{' '});
}

bool isEnciphered(const UpdateHead& head) { return head.encrypted != 0 && !trimmedBytes(head.modelCode).empty(); }

bool isConsistent(const UpdateSet& set)
{
    const UpdateHead& h = set.head;
    if (h.blockCount < 0 || h.dataLen < 0 || h.dataLen > UpdateMaxBytes)
        return false;
    if (set.blocks.size() != static_cast<std::size_t>(h.blockCount) ||
        set.data.size() != static_cast<std::size_t>(h.dataLen))
        return false;
    return std::all_of(set.blocks.begin(), set.blocks.end(), [&](const UpdateBlock& b) {
        // The sum is taken in 64 bits, since an offset of 7FFFFFF0h plus a length of 20h would
        // overflow int32.
        return b.blockLen >= 0 && b.dataOffset >= 0 &&
            std::int64_t{b.dataOffset} + b.blockLen <= std::int64_t{h.dataLen};
    });
}

void cleanBlockName(UpdateBlock& block)
{
    // The name is copied out first because setByteText overwrites the very field the view points
    // into.
    const std::string name(trimmedBytes(block.blockName));
    setByteText(block.blockName, name);
}

} // namespace qm
