/*
 * Simulates the radio's voice-recording directory and play mode. frameLength sizes a pending frame
 * by its leading text or letter. answer, under the mutex it shares with the setters, first decides
 * whether the frame belongs here. It then uses up at most one fault for the frame's first letter,
 * handles entering and leaving play mode and the play frames, and leaves directory requests to
 * directoryAnswer. A std::nullopt answer hands the frame back to the radio.
 */
#include "support/simulated_radio_recordings.h"

#include "radio/link/frames.h"

#include <algorithm>
#include <string_view>

namespace qm::test {

namespace {

constexpr std::string_view KindFrame = "kindrecord";
constexpr std::string_view RecordingFrame = "recording";
constexpr std::string_view EndText = "END";
// The text request is the letter 'h' followed by the ack byte, two bytes in all.
constexpr std::array<std::uint8_t, 2> TextFrame = {'h', AckByte};
constexpr std::size_t CountFrameSize = 6;
constexpr std::size_t UnitFrameSize = 6;
constexpr std::size_t PlayFrameSize = 8;

// Matches when the shorter of the two is a prefix of the other, so a partly received "recording"
// is already recognized.
bool startsWith(std::span<const std::uint8_t> pending, std::string_view frame)
{
    const std::size_t n = std::min(pending.size(), frame.size());
    return std::equal(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(n), pending.begin());
}

bool is(std::span<const std::uint8_t> frame, std::string_view text)
{
    return frame.size() == text.size() && startsWith(frame, text);
}

// Always four bytes, most significant first.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

} // namespace

void RecordingSide::setDirectory(std::uint8_t format, std::string text, std::vector<std::array<std::uint8_t, 32>> units)
{
    std::lock_guard lock(mutex_);
    format_ = format;
    text_ = std::move(text);
    units_ = std::move(units);
}

// Replaces the unit count in 'X' answers until set again; nothing here clears it.
void RecordingSide::announce(std::uint32_t count)
{
    std::lock_guard lock(mutex_);
    announced_ = count;
}

void RecordingSide::addFault(RecordingFault fault)
{
    std::lock_guard lock(mutex_);
    faults_.push_back(fault);
}

bool RecordingSide::playMode() const
{
    std::lock_guard lock(mutex_);
    return playMode_;
}

// The two word frames are tested before the letters, since neither 'k' nor 'r' has a case below.
// pending must not be empty.
std::size_t RecordingSide::frameLength(std::span<const std::uint8_t> pending) const
{
    if (startsWith(pending, KindFrame))
        return KindFrame.size();
    if (startsWith(pending, RecordingFrame))
        return RecordingFrame.size();
    switch (pending[0]) {
    case 'X':
        return CountFrameSize;
    case 'h':
        return TextFrame.size();
    case 'V':
        return UnitFrameSize;
    case 'Z':
        return PlayFrameSize;
    default:
        return 0;
    }
}

// Takes the first fault added for this first letter. Each use lowers its times, and the fault is
// removed once times reaches zero or less. times = 3 covers the next three frames of the kind,
// while times 0 still covers one. The caller holds the mutex.
std::optional<RecordingFault::Kind> RecordingSide::takeFault(char frame)
{
    const auto fault = std::ranges::find(faults_, frame, &RecordingFault::frame);
    if (fault == faults_.end())
        return std::nullopt;
    const RecordingFault::Kind kind = fault->kind;
    if (--fault->times <= 0)
        faults_.erase(fault);
    return kind;
}

std::optional<std::vector<std::uint8_t>> RecordingSide::answer(std::span<const std::uint8_t> frame)
{
    std::lock_guard lock(mutex_);
    // 'X' and 'V' frames whose byte 1 is 80h are APRS second-list requests and are left to the
    // APRS side. 'Z' and "END" belong here only in play mode; outside it "END" goes back to the
    // radio.
    const bool known = is(frame, KindFrame) || is(frame, RecordingFrame) || std::ranges::equal(frame, TextFrame) ||
                       (frame.size() == CountFrameSize && frame[0] == 'X' && frame[1] != 0x80) ||
                       (frame.size() == UnitFrameSize && frame[0] == 'V' && frame[1] != 0x80) ||
                       (playMode_ && frame.size() == PlayFrameSize && frame[0] == 'Z') ||
                       (playMode_ && is(frame, EndText));
    if (!known)
        return std::nullopt;
    bool otherIndex = false;
    // A fault is used up only by a frame that belongs here. It is taken before any mode change, so
    // a silenced or refused "recording" leaves play mode off.
    if (const auto fault = takeFault(static_cast<char>(frame[0]))) {
        switch (*fault) {
        case RecordingFault::Silence:
            return std::vector<std::uint8_t>{};
        case RecordingFault::Resend:
            return std::vector<std::uint8_t>{0x0A};
        case RecordingFault::Playing:
            return std::vector<std::uint8_t>{0x0B};
        case RecordingFault::OtherIndex:
            otherIndex = true;
            break;
        }
    }
    if (is(frame, RecordingFrame)) {
        playMode_ = true;
        return std::vector<std::uint8_t>(ConnectAnswer.begin(), ConnectAnswer.end());
    }
    if (is(frame, EndText)) {
        playMode_ = false;
        return std::vector<std::uint8_t>(ConnectAnswer.begin(), ConnectAnswer.end());
    }
    // A play or stop frame is acked when checkCheckSum accepts it and its last byte is the ack;
    // anything else gets 0Ah, which asks for the frame again.
    if (frame[0] == 'Z')
        return checkCheckSum(frame, 0, 5, 6) && frame[7] == AckByte ? std::vector<std::uint8_t>{AckByte}
                                                                    : std::vector<std::uint8_t>{0x0A};
    return directoryAnswer(frame, otherIndex);
}

// Builds the directory replies, each closed with the ack. "kindrecord" gets 'r', the format byte
// and the ack. 'X' gets the four-byte count, announced or the number of units.
std::vector<std::uint8_t> RecordingSide::directoryAnswer(std::span<const std::uint8_t> frame, bool otherIndex) const
{
    std::vector<std::uint8_t> reply;
    if (is(frame, KindFrame)) {
        reply = {'r', format_, AckByte};
    } else if (frame[0] == 'X') {
        reply = {'X'};
        putBigEndian(reply, announced_.value_or(static_cast<std::uint32_t>(units_.size())));
        reply.push_back(AckByte);
    } else if (frame[0] == 'h') {
        reply = {'H'};
        // The text is cut or padded with spaces to exactly 16 characters: "ABC" gives "ABC" and 13
        // spaces.
        for (std::size_t i = 0; i < 16; ++i)
            reply.push_back(i < text_.size() ? static_cast<std::uint8_t>(text_[i]) : std::uint8_t{' '});
        reply.push_back(AckByte);
    } else {
        // OtherIndex shifts the answer by one. A request for 7 gets 'V' 00 00 00 08 and unit 8, or
        // 32 zero bytes when there is no unit 8.
        const std::uint32_t index = readBigEndian32(frame.subspan(1, 4)) + (otherIndex ? 1 : 0);
        reply = {'V'};
        putBigEndian(reply, index);
        const auto data = index < units_.size() ? units_[index] : std::array<std::uint8_t, 32>{};
        reply.insert(reply.end(), data.begin(), data.end());
        reply.push_back(AckByte);
    }
    return reply;
}

} // namespace qm::test
