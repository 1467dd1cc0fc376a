/*
 * Tests PictureTransfer, which turns the picture of one slot into the block frames that read or
 * write it. The Blocks fixture builds a PictureState and a transfer whose progress and end
 * callbacks record into vectors. Tests pull frames with nextBlock until it returns empty, feed
 * replies through blockDone and finish with end. They check the frame bytes and addresses per
 * slot, which replies judgeReply accepts, the percentages reported, that read data reaches the
 * state only on success, and that restart resends the unanswered block.
 */
#include "pictures/picture_transfer.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace qm {
namespace {

using ByteVector = std::vector<std::uint8_t>;

// Copies only the first size bytes of the block's buffer, so comparisons ignore whatever lies past
// the frame.
ByteVector bytesOf(const BlockFrame& block) { return {block.bytes.begin(), block.bytes.begin() + block.size}; }

// The radio's unit reply for a block of the picture being read.
ByteVector unitReply(std::uint32_t address, std::uint8_t fill)
{
    std::array<std::uint8_t, UnitSize> data;
    data.fill(fill);
    // The reply is the whole frame that unitFrame builds from the address and the 16 filled data
    // bytes, so its checksum is valid unless a test changes it.
    const auto frame = unitFrame(address, data);
    return {frame.begin(), frame.end()};
}

// The callbacks capture this, so a Blocks object must stay where it was built for as long as its
// transfer lives. The progress callback reads transfer->picOffset() at the moment it is called, so
// each record pairs the offset being sent with the percentage shown.
struct Blocks {
    explicit Blocks(TransferMode mode, PicSlot slot = PicSlot::BootImage)
    {
        // The slot is set before the transfer is built from the state.
        state->picSlot = slot;
        transfer = std::make_unique<PictureTransfer>(
            *state, mode, [this](int percent) { shown.emplace_back(transfer->picOffset(), percent); },
            [this](bool ok) { ended.push_back(ok); });
    }

    // The state lives on the heap so its address stays fixed. The transfer goes on reading it
    // after construction: picProgress set later still decides what is shown.
    std::unique_ptr<PictureState> state = std::make_unique<PictureState>();
    std::unique_ptr<PictureTransfer> transfer;
    std::vector<std::pair<std::int32_t, int>> shown;  // offset, percentage
    std::vector<bool> ended;
};

TEST(PictureTransfer, ReadRequestsAddressTheSlot)
{
    struct Case {
        PicSlot slot;
        ByteVector first, last;
    };
    // Bytes 1 to 4 hold the address high byte first. The last block of each slot is at base +
    // 0x9FF0, which is 40944, or 2559 × 16. So the 2560 blocks of 16 bytes cover 40960 bytes.
    const Case cases[] = {
        {PicSlot::BootImage, {0x52, 0x02, 0xAC, 0x00, 0x00, 0x10}, {0x52, 0x02, 0xAC, 0x9F, 0xF0, 0x10}},
        {PicSlot::Standby1, {0x52, 0x02, 0xB0, 0x00, 0x00, 0x10}, {0x52, 0x02, 0xB0, 0x9F, 0xF0, 0x10}},
        {PicSlot::Standby2, {0x52, 0x02, 0xB8, 0x00, 0x00, 0x10}, {0x52, 0x02, 0xB8, 0x9F, 0xF0, 0x10}},
    };
    for (const Case& c : cases) {
        Blocks run(TransferMode::PictureRead, c.slot);
        std::vector<ByteVector> frames;
        // A read request always expects a unit reply of UnitReplyLen bytes.
        while (const auto block = run.transfer->nextBlock()) {
            EXPECT_EQ(block->replyLen, UnitReplyLen);
            EXPECT_EQ(block->expect.test, ReplyTest::Unit);
            frames.push_back(bytesOf(*block));
        }
        ASSERT_EQ(frames.size(), 2560u) << "then the closing command";
        EXPECT_EQ(frames.front(), c.first);
        EXPECT_EQ(frames.back(), c.last);
        // Once the blocks are exhausted, nextBlock keeps returning empty.
        EXPECT_FALSE(run.transfer->nextBlock());
    }
}

TEST(PictureTransfer, WritePacketsCarryThePicture)
{
    Blocks zero(TransferMode::PictureWrite);
    const auto first = zero.transfer->nextBlock();
    ASSERT_TRUE(first);
    // For an all-zero picture, a write frame is the six-byte header, 16 zero data bytes and two
    // closing bytes. A write expects an acknowledgement rather than a unit reply.
    ByteVector expected{0x57, 0x02, 0xAC, 0x00, 0x00, 0x10};
    expected.insert(expected.end(), 16, 0x00);
    expected.push_back(0xBE);
    expected.push_back(0x06);
    EXPECT_EQ(bytesOf(*first), expected);
    EXPECT_EQ(first->replyLen, AckReplyLen);
    EXPECT_EQ(first->expect.test, ReplyTest::Ack);

    Blocks slot2(TransferMode::PictureWrite, PicSlot::Standby2);
    // Each 16-byte block is filled with its own index cut to a byte, so byte 6 (the first data
    // byte) names the block. For example, offset 320 is block 20 and holds 20.
    for (std::size_t i = 0; i < PicDataSize; ++i)
        slot2.state->picData[i] = static_cast<std::uint8_t>(i / 16);
    // The transfer is rebuilt after the data is set, with no callbacks, and replaces the one made
    // by the constructor.
    slot2.transfer = std::make_unique<PictureTransfer>(*slot2.state, TransferMode::PictureWrite, nullptr, nullptr);
    slot2.state->picData.fill(0xEE);  // the picture as it was when the write began goes
    int blocks = 0;
    while (const auto block = slot2.transfer->nextBlock()) {
        const std::uint32_t offset = 16u * static_cast<std::uint32_t>(blocks);
        // Block n carries the slot base plus 16 × n; block 3 addresses 0x02B80030.
        EXPECT_EQ(readBigEndian32(Bytes(block->bytes).subspan(1, 4)), 0x02B80000u + offset);
        EXPECT_EQ(block->bytes[6], static_cast<std::uint8_t>(offset / 16));
        // The checksum covers the frame from byte 1 on.
        EXPECT_TRUE(checkCheckSum(block->frame(), 1));
        ++blocks;
    }
    EXPECT_EQ(blocks, 2560);
}

TEST(PictureTransfer, OnlyTheReplyOfTheBlockAskedForIsAccepted)
{
    Blocks run(TransferMode::PictureRead, PicSlot::Standby1);
    // The first block is discarded so that the block judged is the second one, at offset 16 of
    // Standby1's base.
    run.transfer->nextBlock();
    const auto block = run.transfer->nextBlock();  // offset 16
    ASSERT_TRUE(block);
    const std::uint32_t address = 0x02B00010;

    ByteVector lengthEight = unitReply(address, 0x11);
    // Byte 5 is the length that requests carry as 0x10. The checksum at byte 22 is recomputed, so
    // only the length is wrong.
    lengthEight[5] = 0x08;
    lengthEight[22] = getCheckSum(lengthEight, 1);
    ByteVector badSum = unitReply(address, 0x11);
    // Flipping every bit of the checksum byte leaves a reply that is right in all else.
    badSum[22] ^= 0xFF;
    // The request's own bytes precede the reply. The case passes block->size as the answer offset,
    // so judging starts past the echo.
    ByteVector echoed(block->bytes.begin(), block->bytes.begin() + block->size);
    const ByteVector right = unitReply(address, 0x11);
    echoed.insert(echoed.end(), right.begin(), right.end());

    struct Case {
        const char* name;
        ByteVector reply;
        std::size_t answerOffset;
        ReplyVerdict verdict;
    };
    const Case cases[] = {
        {"the block asked for", right, 0, ReplyVerdict::Accepted},
        {"after its echo", echoed, block->size, ReplyVerdict::Accepted},
        {"the previous block", unitReply(address - 16, 0x11), 0, ReplyVerdict::Unrecognised},
        {"length 08h", lengthEight, 0, ReplyVerdict::Unrecognised},
        {"a bad check sum", badSum, 0, ReplyVerdict::BadChecksum},
        {"a single 06h", {0x06}, 0, ReplyVerdict::Unrecognised},
    };
    // Each reply is judged against the block's expectation and its request frame, from the case's
    // answer offset.
    for (const Case& c : cases)
        EXPECT_EQ(judgeReply(block->expect, c.reply, c.answerOffset, block->frame()), c.verdict) << c.name;
}

TEST(PictureTransfer, ProgressShowsEachNewPercentage)
{
    // Percentages of 40960 round to nearest, halves to even. 192 is 0.47% and gives 0, 208 is
    // 0.51% and gives 1. 1024 is exactly 2.5% and gives 2, while 3072 is 7.5% and gives 8.
    for (const auto& [offset, percent] :
         {std::pair{0, 0}, {192, 0}, {208, 1}, {1024, 2}, {3072, 8}, {20480, 50}, {40944, 100}, {40960, 100}})
        EXPECT_EQ(picProgressPercent(offset), percent) << offset;

    Blocks afterFull(TransferMode::PictureRead);
    // The first block reports 0 only because it differs from the 100 held over.
    afterFull.state->picProgress = 100;  // where the last transfer left the bar
    while (afterFull.transfer->nextBlock()) {
    }
    ASSERT_GE(afterFull.shown.size(), 3u);
    EXPECT_EQ(afterFull.shown[0], (std::pair<std::int32_t, int>{0, 0}));
    EXPECT_EQ(afterFull.shown[1], (std::pair<std::int32_t, int>{208, 1}));
    // 40768 is the first offset whose share rounds to 100. Later blocks give 100 again, and
    // nothing more is shown.
    EXPECT_EQ(afterFull.shown.back(), (std::pair<std::int32_t, int>{40768, 100})) << "99.53 rounds up";
    // One record for each value from 0 to 100.
    EXPECT_EQ(afterFull.shown.size(), 101u) << "each percentage once";
    EXPECT_EQ(afterFull.state->picProgress, 100);

    // A new state starts with picProgress at 0, so the first block's 0 is not new.
    Blocks fresh(TransferMode::PictureWrite);
    fresh.transfer->nextBlock();
    EXPECT_TRUE(fresh.shown.empty()) << "0 was shown last";
}

TEST(PictureTransfer, ReadPictureBecomesTheProgramsOnlyOnSuccess)
{
    for (const bool ok : {true, false}) {
        Blocks run(TransferMode::PictureRead, PicSlot::Standby1);
        run.state->picData.fill(0x77);
        run.state->preview.fill(0x66);
        int blocks = 0;
        while (const auto block = run.transfer->nextBlock()) {
            // Each reply is filled with its block index mod 251. Block 0 gives 0, and the last
            // block, 2559, gives 2559 % 251 = 49.
            const ByteVector reply = unitReply(block->expect.unitAddress, static_cast<std::uint8_t>(blocks % 251));
            run.transfer->blockDone(reply, 0);
            ++blocks;
        }
        EXPECT_EQ(run.state->picData[0], 0x77) << "nothing changes before the end";
        // end calls the end callback with ok. Only true copies the read picture into the state.
        run.transfer->end(ok);
        EXPECT_EQ(run.ended, std::vector<bool>{ok});
        if (ok) {
            EXPECT_TRUE(run.state->picLoaded);
            EXPECT_EQ(run.state->picData[0], 0);
            EXPECT_EQ(run.state->picData[PicDataSize - 1], 2559 % 251);
            EXPECT_EQ(run.state->preview[0], 0) << "the preview shows the picture read";
        } else {
            EXPECT_FALSE(run.state->picLoaded);
            EXPECT_EQ(run.state->picData[0], 0x77);
            EXPECT_EQ(run.state->preview[0], 0x66);
        }
    }
}

TEST(PictureTransfer, RestartRepeatsTheBlockThatWentUnanswered)
{
    Blocks run(TransferMode::PictureRead);
    // Blocks at offsets 0 and 16 are answered, so the third request, at 0x02AC0020, goes
    // unanswered.
    for (int i = 0; i < 2; ++i) {
        const auto block = run.transfer->nextBlock();
        run.transfer->blockDone(unitReply(block->expect.unitAddress, 1), 0);
    }
    EXPECT_EQ(run.transfer->nextBlock()->expect.unitAddress, 0x02AC0020u);  // no reply
    run.transfer->restart();
    // A second restart without a block in between still goes back only to the unanswered block,
    // not one further.
    run.transfer->restart();  // the connect frame failed too, and Retry again
    EXPECT_EQ(run.transfer->nextBlock()->expect.unitAddress, 0x02AC0020u);

    Blocks early(TransferMode::PictureWrite);
    // A restart before any block leaves the offset at 0, and the first block is still the
    // acknowledged write.
    early.transfer->restart();  // before any block
    EXPECT_EQ(early.transfer->nextBlock()->expect.test, ReplyTest::Ack);
    EXPECT_EQ(early.transfer->picOffset(), 0);
}

} // namespace
} // namespace qm
