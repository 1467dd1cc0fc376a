#pragma once
// The blocks of a picture transfer (transfer modes 7 and 8). The programming
// transfer runs the chain around them, connect, identification with its
// check, Retry or Cancel, "END" and the end, and asks these for every frame
// in between.

#include "program/transfer_mode.h"
#include "radio/link/frames.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace qm {

// One block frame to send and what it expects back.
struct BlockFrame {
    std::array<std::uint8_t, unit_frame::Size> bytes{};
    std::size_t size = 0;
    std::uint16_t replyLen = 0;
    Expectation expect;

    Bytes frame() const { return {bytes.data(), size}; }
};

class PictureBlocks {
public:
    virtual ~PictureBlocks() = default;

    // The frame of the next block, once the identification was accepted and
    // after each accepted reply; nothing once every block has gone.
    virtual std::optional<BlockFrame> nextBlock() = 0;
    // The reply to the block just sent, accepted by its test.
    virtual void blockDone(Bytes reply, std::size_t answerOffset) = 0;
    // The transfer starts again from the connect frame: the next block is
    // the one that went unanswered.
    virtual void restart() = 0;
    // The transfer has ended, the port is closed; its message follows.
    virtual void end(bool ok) = 0;
};

// The radio link as the picture window uses it.
class PictureLink {
public:
    virtual ~PictureLink() = default;
    // Opens the port and starts a picture read (TransferMode::PictureRead)
    // or write (PictureWrite) whose blocks come from blocks, which must
    // outlive the transfer. False, after the port's message, when the port
    // did not open or another transfer runs.
    virtual bool startPicture(TransferMode mode, PictureBlocks& blocks) = 0;
    // Ends the running transfer as failed: port closed, its message shown.
    virtual void cancel() = 0;
};

} // namespace qm
