#pragma once
// Six 32-byte slots of radio pages, each tagged with its page number
// (radio address / 32), and the distribution of their bytes into the
// blocks of an update set, block after block.

#include "update/update_set.h"

#include <array>
#include <cstdint>
#include <span>

namespace qm {

class UpdatePageCache {
public:
    static constexpr int Slots = 6;
    static constexpr int SlotBytes = 32;

    // Slot s tagged with page s, every byte 0.
    UpdatePageCache() { reset(); }
    void reset();
    void clearSlot(int slot);
    // The first slot tagged with page; -1 when none is.
    int findSlot(std::int32_t page) const;

    void setSlot(int slot, std::int32_t page, std::span<const std::uint8_t, SlotBytes> bytes);
    std::span<const std::uint8_t> bytes() const { return data_; }

    // Get_Block_Data_From_CommData: each block's bytes taken from the slot
    // of its first page on, into the set's data back to back. False, with
    // the data unchanged, when a block's first page has no slot, a block runs
    // past the last slot or the blocks need more bytes than the data holds.
    bool fillBlocks(UpdateSet& set) const;

private:
    std::array<std::uint8_t, Slots * SlotBytes> data_{};
    std::array<std::int32_t, Slots> tags_{};
};

} // namespace qm
