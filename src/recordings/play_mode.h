#pragma once
// Play mode on the radio: once a list read found recordings the radio waits
// in play mode, where it plays one of its recordings when told. The
// recording window queues its commands here; a play transfer sends them one
// after the other, each once the radio accepted the one before.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace qm {

enum class PlayCommand : std::uint8_t { Play, Stop, End };

// A ring of ten slots holding at most nine commands.
class PlayQueue {
public:
    static constexpr int Slots = 10;

    // False when nine commands wait already: the command is dropped.
    bool add(PlayCommand command);
    // The next command, which becomes the last one taken; none when empty.
    std::optional<PlayCommand> take();
    void clear();

    bool empty() const { return head_ == tail_; }
    // The command taken last; kept by clear().
    std::optional<PlayCommand> lastTaken() const { return last_; }

    int head() const { return head_; }
    int tail() const { return tail_; }
    // Tests start the ring elsewhere than at slot 0.
    void startAt(int slot) { head_ = tail_ = slot; }

private:
    std::array<PlayCommand, Slots> slots_{};
    int head_ = 0;
    int tail_ = 0;
    std::optional<PlayCommand> last_;
};

// Play and stop frames: 'Z', the unit index (4 bytes, most significant
// first), 01h to play or 00h to stop, the sum of the six bytes before, 06h.
// The radio answers 06h, 0Ah (send again) or 0Bh (busy playing).
inline constexpr std::size_t PlayFrameSize = 8;
std::array<std::uint8_t, PlayFrameSize> playFrame(std::int32_t unitIndex, bool play);

// What a sent frame did to playback: 1 play, 0 stop, -1 none (it was no
// play frame).
int playStateOf(std::span<const std::uint8_t> sentFrame);

} // namespace qm
