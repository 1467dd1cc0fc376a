#pragma once
// The blocks of a picture read or write: the picture slot's 40,960 bytes in
// 2,560 blocks of 16, from offset 0 up. A read asks for each block with a
// unit read frame and takes the unit reply of that address; a write sends
// each block in a unit frame, answered by 06h. Before each block the
// window's bar gets the percentage done when it changed.
//
// A read gathers the blocks in a scratch picture, which becomes the
// program's picture only when the transfer ends successfully; a write sends
// the picture as it was when the transfer began.

#include "pictures/picture_state.h"
#include "program/transfer_mode.h"
#include "radio/link/picture_blocks.h"

#include <cstdint>
#include <functional>

namespace qm {

inline constexpr std::uint32_t PicBlockSize = 16;
inline constexpr std::uint32_t PicBlockCount = PicDataSize / PicBlockSize;  // 2,560

// The radio address of a picture slot's first byte.
std::uint32_t picSlotAddress(PicSlot slot);

// The percentage shown before the block at offset: offset / 40,960 x 100,
// halves to even, at most 100.
std::int32_t picProgressPercent(std::int32_t offset);

class PictureTransfer : public PictureBlocks {
public:
    // mode: TransferMode::PictureRead or PictureWrite, of the slot in
    // state.picSlot. showProgress receives each new percentage; ended runs
    // at the end, after a successful read has made the picture the
    // program's.
    PictureTransfer(PictureState& state, TransferMode mode, std::function<void(int)> showProgress,
                    std::function<void(bool ok)> ended);

    std::optional<BlockFrame> nextBlock() override;
    void blockDone(Bytes reply, std::size_t answerOffset) override;
    void restart() override;
    void end(bool ok) override;

    // The offset of the block last asked for; -16 before the first.
    std::int32_t picOffset() const { return offset_; }

private:
    void showPicProgress();

    PictureState& state_;
    bool read_;
    std::uint32_t base_;
    std::function<void(int)> showProgress_;
    std::function<void(bool)> ended_;
    std::int32_t offset_ = -static_cast<std::int32_t>(PicBlockSize);
    std::int32_t done_ = offset_;  // the last block whose reply was accepted
    // Read: the blocks received. Write: the picture being sent.
    PicData picture_{};
};

} // namespace qm
