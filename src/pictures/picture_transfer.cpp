/*
 * Moves one picture of picture data between the program's picture state and the radio's picture
 * slot, one block at a time. The slot's base address is fixed at construction. A write sends a
 * copy of the state's picture data taken at that point. nextBlock builds each request and
 * blockDone records the answer. restart resends the first unanswered block. end commits a
 * successful read and reports the outcome.
 */
#include "pictures/picture_transfer.h"

#include "pictures/picture_conversion.h"

#include <algorithm>
#include <cmath>

namespace qm {

std::uint32_t picSlotAddress(PicSlot slot)
{
    switch (slot) {
    case PicSlot::Standby1:
        return 0x02B00000;
    case PicSlot::Standby2:
        return 0x02B80000;
    // Boot image and any value not named above fall through to the boot image's address.
    case PicSlot::BootImage:
        break;
    }
    return 0x02AC0000;
}

std::int32_t picProgressPercent(std::int32_t offset)
{
    // For example, offset 20,480 of 40,960 gives 50; the min caps the result at 100.
    const double percent = static_cast<double>(offset) / static_cast<double>(PicDataSize) * 100;
    return std::min(static_cast<std::int32_t>(std::nearbyint(percent)), 100);
}

PictureTransfer::PictureTransfer(PictureState& state, TransferMode mode, std::function<void(int)> showProgress,
                                 std::function<void(bool ok)> ended)
    : state_(state),
      read_(mode == TransferMode::PictureRead),
      base_(picSlotAddress(state.picSlot)),
      showProgress_(std::move(showProgress)),
      ended_(std::move(ended))
{
    if (!read_)
        picture_ = state.picData;
}

std::optional<BlockFrame> PictureTransfer::nextBlock()
{
    // The offset advances before the end test, so each call moves to the next block. Once the
    // offset reaches 40,960 no further block is sent.
    offset_ += PicBlockSize;
    if (offset_ >= static_cast<std::int32_t>(PicDataSize))
        return std::nullopt;
    showPicProgress();
    const std::uint32_t address = base_ + static_cast<std::uint32_t>(offset_);
    BlockFrame block;
    if (read_) {
        const auto frame = unitReadFrame(address);
        std::ranges::copy(frame, block.bytes.begin());
        block.size = frame.size();
        block.replyLen = UnitReplyLen;
        block.expect = {ReplyTest::Unit, address};
    } else {
        const auto frame = unitFrame(
            address, std::span<const std::uint8_t, UnitSize>(picture_.data() + offset_, UnitSize));
        std::ranges::copy(frame, block.bytes.begin());
        block.size = frame.size();
        block.replyLen = AckReplyLen;
        block.expect = {ReplyTest::Ack};
    }
    return block;
}

void PictureTransfer::blockDone(Bytes reply, std::size_t answerOffset)
{
    // An answer that comes when the offset is outside the picture changes nothing.
    if (offset_ < 0 || offset_ >= static_cast<std::int32_t>(PicDataSize))
        return;
    done_ = offset_;
    if (read_)
        std::ranges::copy(reply.subspan(answerOffset + unit_frame::Data, PicBlockSize), picture_.begin() + offset_);
}

void PictureTransfer::restart()
{
    // The block in flight, if any, went unanswered: it comes again.
    offset_ = done_;
}

void PictureTransfer::end(bool ok)
{
    // Only a successful read replaces the program's picture; a write or a failed read leaves it
    // untouched.
    if (ok && read_)
        commitPicData(state_, picture_);
    if (ended_)
        ended_(ok);
}

void PictureTransfer::showPicProgress()
{
    const std::int32_t percent = picProgressPercent(offset_);
    // The state and callback are updated only when the rounded percentage changes.
    if (percent == state_.picProgress)
        return;
    state_.picProgress = percent;
    if (showProgress_)
        showProgress_(percent);
}

} // namespace qm
