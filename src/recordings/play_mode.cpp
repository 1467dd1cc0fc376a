/*
 * Keeps the recording window's play commands in a ring and builds and reads the eight-byte play
 * frames. The ring always leaves one slot free, so head equal to tail means empty. take() also
 * remembers each command it hands out.
 */
#include "recordings/play_mode.h"

#include "radio/link/frames.h"

namespace qm {

bool PlayQueue::add(PlayCommand command)
{
    // With head 0 and tail 9, next wraps to 0 and equals head, so the command that would fill the
    // tenth slot is refused.
    const int next = (tail_ + 1) % Slots;
    if (next == head_)
        return false;
    slots_[tail_] = command;
    tail_ = next;
    return true;
}

std::optional<PlayCommand> PlayQueue::take()
{
    if (empty())
        return std::nullopt;
    last_ = slots_[head_];
    head_ = (head_ + 1) % Slots;
    return last_;
}

// Puts both ends back at slot 0, which also undoes startAt(); last_ stays as it was.
void PlayQueue::clear() { head_ = tail_ = 0; }

std::array<std::uint8_t, PlayFrameSize> playFrame(std::int32_t unitIndex, bool play)
{
    const auto index = static_cast<std::uint32_t>(unitIndex);
    std::array<std::uint8_t, PlayFrameSize> frame{'Z',
                                                  static_cast<std::uint8_t>(index >> 24),
                                                  static_cast<std::uint8_t>(index >> 16),
                                                  static_cast<std::uint8_t>(index >> 8),
                                                  static_cast<std::uint8_t>(index),
                                                  static_cast<std::uint8_t>(play ? 1 : 0),
                                                  0,
                                                  0x06};
    // Byte 6 holds the check sum of the bytes before it, so it is filled in only after they are
    // all set.
    frame[6] = getCheckSum(frame, 0, 5);
    return frame;
}

int playStateOf(std::span<const std::uint8_t> sentFrame)
{
    if (sentFrame.size() != PlayFrameSize || sentFrame[0] != 'Z')
        return -1;
    // Byte 5 is the byte playFrame set from play: 1 to play, 0 to stop.
    return sentFrame[5];
}

} // namespace qm
