#pragma once
// The simulated radio's voice recordings: after "PROGRAM" the radio answers
// "kindrecord" with its directory format, the count 'X', the 16-character
// text 'h' and each directory unit 'V'; "recording" puts it into play
// mode, where it takes play and stop frames 'Z' and leaves with "END".
// Faults come for the next frames of their kind.

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qm::test {

struct RecordingFault {
    enum Kind : std::uint8_t {
        Silence,     // left unanswered
        Resend,      // answered 0Ah
        Playing,     // answered 0Bh
        OtherIndex,  // a unit request answered for the next index
    };
    Kind kind;
    char frame;  // the frame's first letter: 'k', 'X', 'h', 'V', 'r' ("recording"), 'Z', 'E' ("END")
    int times = 1;  // for this many frames of the kind
};

class RecordingSide {
public:
    // The directory: the format byte, the radio's 16 characters and the
    // units.
    void setDirectory(std::uint8_t format, std::string text, std::vector<std::array<std::uint8_t, 32>> units);
    // The 4 count bytes the radio gives instead of its number of units.
    void announce(std::uint32_t count);
    void addFault(RecordingFault fault);
    bool playMode() const;

    // For the radio: the length of the recording frame that starts pending
    // (0: none), and the answer to a frame (none: not a recording frame;
    // an empty answer: silence).
    std::size_t frameLength(std::span<const std::uint8_t> pending) const;
    std::optional<std::vector<std::uint8_t>> answer(std::span<const std::uint8_t> frame);

private:
    std::optional<RecordingFault::Kind> takeFault(char frame);
    std::vector<std::uint8_t> directoryAnswer(std::span<const std::uint8_t> frame, bool otherIndex) const;

    mutable std::mutex mutex_;
    std::uint8_t format_ = 0;
    std::string text_ = std::string(16, '0');
    std::vector<std::array<std::uint8_t, 32>> units_;
    std::optional<std::uint32_t> announced_;
    std::vector<RecordingFault> faults_;
    bool playMode_ = false;
};

} // namespace qm::test
