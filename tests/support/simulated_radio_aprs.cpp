/*
 * Simulates the radio's APRS mode for the radio's reading loop. frameLength tells the loop how
 * many bytes a pending APRS frame takes, judged by its first letter. answer keeps the mode and the
 * frame count, applies the faults and leaves the reply to listAnswer. The setters on the test's
 * thread and answer on the radio's thread share one mutex, so faults and lists can change between
 * frames. Each built reply repeats the request letter, gives the list and index, then the data,
 * and ends with AckByte.
 */
#include "support/simulated_radio_aprs.h"

#include "radio/link/frames.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace qm::test {

namespace {

constexpr std::string_view AprsConnect = "kaprs";
// Byte 1 of a request equal to this marks the second list; the index then takes only the three
// bytes after it.
constexpr std::uint8_t SecondList = 0x80;

// Compares only as many bytes as both hold, so a pending buffer that is still a prefix of the text
// already matches. The reader can then claim a whole "kaprs" before all of it has come in.
bool startsWith(std::span<const std::uint8_t> bytes, std::string_view text)
{
    const std::size_t n = std::min(bytes.size(), text.size());
    return std::equal(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), bytes.begin());
}

// An exact match: equal length as well as equal bytes.
bool is(std::span<const std::uint8_t> frame, std::string_view text)
{
    return frame.size() == text.size() && startsWith(frame, text);
}

// Writes the low `bytes` bytes of value, most significant first. For example 0x01020304 with 3
// gives 02 03 04.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The list and index a request names (bytes 1..4).
std::pair<bool, std::uint32_t> listIndex(std::span<const std::uint8_t> frame)
{
    // Reads bytes 1..4 big-endian, so the frame must hold at least five bytes. 80 00 00 05 names
    // the second list, index 5, with the marker masked off. 00 00 00 05 names the first list,
    // index 5.
    const std::uint32_t value = readBigEndian32(frame.subspan(1, 4));
    return frame[1] == SecondList ? std::pair{true, value & 0x00FFFFFFu} : std::pair{false, value};
}

// The inverse of listIndex: the marker byte and three index bytes for the second list, four index
// bytes for the first.
void putListIndex(std::vector<std::uint8_t>& out, bool second, std::uint32_t index)
{
    if (second) {
        out.push_back(SecondList);
        putBigEndian(out, index, 3);
    } else {
        putBigEndian(out, index, 4);
    }
}

} // namespace

void AprsLogSide::setLists(std::vector<AprsEntry> first, std::vector<AprsEntry> second)
{
    std::lock_guard lock(mutex_);
    lists_ = {std::move(first), std::move(second)};
}

// The announced count stays in force for that list; nothing in this file clears it again.
void AprsLogSide::announce(bool second, std::uint32_t count)
{
    std::lock_guard lock(mutex_);
    announced_[second ? 1 : 0] = count;
}

void AprsLogSide::addFault(AprsFault fault)
{
    std::lock_guard lock(mutex_);
    faults_.push_back(fault);
}

void AprsLogSide::clearFaults()
{
    std::lock_guard lock(mutex_);
    faults_.clear();
}

// "kaprs" is tested first because 'k' has no case below. 'X' and 'V' are the letter, four
// list-and-index bytes and one more byte. 'M' adds four offset bytes to that, for 10. pending must
// hold at least one byte.
std::size_t AprsLogSide::frameLength(std::span<const std::uint8_t> pending) const
{
    if (startsWith(pending, AprsConnect))
        return AprsConnect.size();
    switch (pending[0]) {
    case 'X':
    case 'V':
        return 6;
    case 'M':
        return 10;
    default:
        return 0;
    }
}

bool AprsLogSide::wakes(std::span<const std::uint8_t> frame) const
{
    return is(frame, AprsConnect);
}

// The order of the tests matters. "kaprs" is caught first, so it turns the mode on and restarts
// the count even while already on. Outside the mode every frame is left to the radio. "PROGRAM"
// and "END" end the mode and also go back to the radio for its own answer.
std::optional<std::vector<std::uint8_t>> AprsLogSide::answer(std::span<const std::uint8_t> frame)
{
    std::lock_guard lock(mutex_);
    if (is(frame, AprsConnect)) {
        on_ = true;
        frames_ = 0;
    } else if (!on_) {
        return std::nullopt;
    } else if (is(frame, "PROGRAM") || is(frame, "END")) {
        on_ = false;
        return std::nullopt;
    }
    // Post-increment: "kaprs" itself is frame 0 and the first request is frame 1, matching
    // AprsFault::frame.
    const std::size_t number = frames_++;
    // Faults are checked in the order they were added, and the first that applies decides the
    // answer. A Silence fault holds for its frame and every later one until clearFaults. A Playing
    // fault answers one frame with the single PlayingByte.
    for (const AprsFault& fault : faults_) {
        if (fault.kind == AprsFault::Silence && number >= fault.frame)
            return std::vector<std::uint8_t>{};
        if (fault.kind == AprsFault::Playing && number == fault.frame)
            return std::vector<std::uint8_t>{PlayingByte};
    }
    return listAnswer(frame, number);
}

std::optional<std::vector<std::uint8_t>> AprsLogSide::listAnswer(std::span<const std::uint8_t> frame,
                                                                 std::size_t number)
{
    if (is(frame, AprsConnect))
        return std::vector<std::uint8_t>(ConnectAnswer.begin(), ConnectAnswer.end());
    // For 'X' only the list is used; for 'V' and 'M' the index picks the entry.
    const auto [second, index] = listIndex(frame);
    std::vector<std::uint8_t> reply;
    reply.reserve(64);  // the longest answer, in one allocation
    reply.push_back(frame[0]);
    switch (frame[0]) {
    case 'X':
        // The count uses the same layout as an index. For the second list announced as 300 the
        // reply is 'X' 80 00 01 2C and then the ack.
        putListIndex(reply, second, count(second));
        break;
    case 'V': {
        // With OtherIndex on this frame, a request for index 4 is answered as index 5, with entry
        // 5's unit, so the reply names an index the link did not ask for.
        const bool otherIndex = std::ranges::any_of(faults_, [number](const AprsFault& f) {
            return f.kind == AprsFault::OtherIndex && f.frame == number;
        });
        const std::uint32_t answered = otherIndex ? index + 1 : index;
        putListIndex(reply, second, answered);
        // An index past the list's end reads the blank entry, all zeros.
        const auto& unit = entry(second, answered).unit;
        reply.insert(reply.end(), unit.begin(), unit.end());
        break;
    }
    case 'M': {
        // The offset is bytes 5..8. Offsets up to 224 leave a full 32-byte piece inside the
        // 256-byte content (224 + 32 = 256); larger ones go unanswered.
        const std::uint32_t offset = readBigEndian32(frame.subspan(5, 4));
        if (offset > 224)
            return std::vector<std::uint8_t>{};
        // Bytes 1..9, the list, index and offset, are repeated exactly as the request sent them.
        reply.insert(reply.end(), frame.begin() + 1, frame.begin() + 10);
        const auto& content = entry(second, index).content;
        const auto piece = std::span(content).subspan(offset, 32);
        reply.insert(reply.end(), piece.begin(), piece.end());
        // Check sum: the low 8 bits of the sum of the 32 data bytes. For example, 32 bytes of 10h
        // sum to 200h and give 00h.
        reply.push_back(static_cast<std::uint8_t>(std::accumulate(piece.begin(), piece.end(), 0u)));
        break;
    }
    default:
        return std::nullopt;
    }
    // Each reply built here closes with the ack; the early returns above add none.
    reply.push_back(AckByte);
    return reply;
}

// One static blank entry serves every out-of-range index. This is how an announced count larger
// than the list reads zeros.
const AprsEntry& AprsLogSide::entry(bool second, std::uint32_t index) const
{
    static const AprsEntry blank{};
    const auto& list = lists_[second ? 1 : 0];
    return index < list.size() ? list[index] : blank;
}

// The announced count if one was set, otherwise the number of entries held.
std::uint32_t AprsLogSide::count(bool second) const
{
    const std::size_t side = second ? 1 : 0;
    return announced_[side].value_or(static_cast<std::uint32_t>(lists_[side].size()));
}

} // namespace qm::test
