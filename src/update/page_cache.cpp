/*
 * Holds six tagged 32-byte page slots in one contiguous array and copies their bytes into an
 * UpdateSet's data. The slots start tagged with pages 0 to 5 and zeroed, so those pages are found
 * even before setSlot fills them.
 */
#include "update/page_cache.h"

#include <algorithm>
#include <vector>

namespace qm {

void UpdatePageCache::reset()
{
    for (int s = 0; s < Slots; ++s) {
        tags_[static_cast<std::size_t>(s)] = s;
        clearSlot(s);
    }
}

void UpdatePageCache::clearSlot(int slot)
{
    std::fill_n(data_.begin() + slot * SlotBytes, SlotBytes, std::uint8_t{0});
}

int UpdatePageCache::findSlot(std::int32_t page) const
{
    // When tags repeat, the lowest slot wins.
    const auto found = std::find(tags_.begin(), tags_.end(), page);
    return found == tags_.end() ? -1 : static_cast<int>(found - tags_.begin());
}

void UpdatePageCache::setSlot(int slot, std::int32_t page, std::span<const std::uint8_t, SlotBytes> bytes)
{
    tags_[static_cast<std::size_t>(slot)] = page;
    std::copy(bytes.begin(), bytes.end(), data_.begin() + slot * SlotBytes);
}

bool UpdatePageCache::fillBlocks(UpdateSet& set) const
{
    std::vector<std::uint8_t> filled = set.data;
    std::size_t c = 0;
    for (const UpdateBlock& block : set.blocks) {
        const auto start = static_cast<std::uint32_t>(block.startAddr);
        const int slot = findSlot(static_cast<std::int32_t>(start / SlotBytes));
        if (slot < 0 || block.blockLen < 0)
            return false;
        // Blocks are packed from offset 0 in block order, without reading dataOffset. Slots are
        // contiguous, so a block may run on into the following slots whatever their tags. For
        // example, start 0x45 lies in page 2; if slot 3 holds that page, reading begins at byte
        // 101.
        const std::size_t from = start % SlotBytes + static_cast<std::size_t>(slot) * SlotBytes;
        const auto n = static_cast<std::size_t>(block.blockLen);
        if (from + n > data_.size() || c + n > filled.size())
            return false;
        std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(from), n, filled.begin() + static_cast<std::ptrdiff_t>(c));
        c += n;
    }
    set.data = std::move(filled);
    return true;
}

} // namespace qm
