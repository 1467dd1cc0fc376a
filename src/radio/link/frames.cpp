/*
 * Builds the protocol's frames and checks their sums and replies. Unit frames carry a big-endian
 * address and an 8-bit sum of address, length and data. Update page frames carry a little-endian
 * address and a 16-bit sum stored low byte first. judgeReply skips the echo by the answer offset
 * and dispatches on the expected test; setCommDataBlock copies an accepted unit answer into the
 * memory image.
 */
#include "radio/link/frames.h"

#include <algorithm>

namespace qm {

namespace {

// The most significant byte goes first; for example, 0x00012345 becomes 00 01 23 45.
void putBigEndian32(std::uint8_t* out, std::uint32_t value)
{
    out[0] = static_cast<std::uint8_t>(value >> 24);
    out[1] = static_cast<std::uint8_t>(value >> 16);
    out[2] = static_cast<std::uint8_t>(value >> 8);
    out[3] = static_cast<std::uint8_t>(value);
}

int sumRange(Bytes frame, int first, int last)
{
    int sum = 0;
    // The range is clamped to the frame: a negative first starts at 0, and a last past the end
    // stops at the final byte.
    for (int i = std::max(first, 0); i <= last && i < static_cast<int>(frame.size()); ++i)
        sum += frame[i];
    // Only the low 8 bits are kept; for example, 0xF0 + 0x20 = 0x110 gives 0x10.
    return sum & 0xFF;
}

ReplyVerdict judgeUnit(Bytes answer, std::uint32_t address)
{
    using namespace unit_frame;
    // Every structural field, including the exact 24-byte size and the address asked for, must
    // match before the sum is looked at. A frame for another address is therefore Unrecognised,
    // not BadChecksum.
    if (answer.size() != Size || answer[Letter] != UnitLetter || answer[End] != AckByte
        || answer[Length] != UnitSize || readBigEndian32(answer.subspan(Address, 4)) != address)
        return ReplyVerdict::Unrecognised;
    // With checkCheckSum's defaults on 24 bytes, the sum runs from index 1 through 21 and is
    // compared with index 22.
    return checkCheckSum(answer, Address) ? ReplyVerdict::Accepted : ReplyVerdict::BadChecksum;
}

} // namespace

std::array<std::uint8_t, unit_frame::ReadSize> unitReadFrame(std::uint32_t address)
{
    // Brace initialisation sets the letter and zeroes the other bytes before the address and
    // length are filled in.
    std::array<std::uint8_t, unit_frame::ReadSize> frame{UnitReadLetter};
    putBigEndian32(&frame[unit_frame::Address], address);
    frame[unit_frame::Length] = UnitSize;
    return frame;
}

std::array<std::uint8_t, unit_frame::Size> unitFrame(std::uint32_t address,
                                                     std::span<const std::uint8_t, UnitSize> data)
{
    using namespace unit_frame;
    std::array<std::uint8_t, Size> frame{UnitLetter};
    putBigEndian32(&frame[Address], address);
    frame[Length] = UnitSize;
    std::copy(data.begin(), data.end(), frame.begin() + Data);
    // The sum is taken once address, length and data are in place. The default last of size - 3 is
    // index 21, the final data byte.
    frame[Sum] = getCheckSum(frame, Address);
    frame[End] = AckByte;
    return frame;
}

std::uint8_t getCheckSum(Bytes frame, int first, int last)
{
    // A last of 0 always means the default, so a range that truly ends at index 0 cannot be asked
    // for.
    if (last == 0)
        last = static_cast<int>(frame.size()) - 3;
    return first > last ? 0 : static_cast<std::uint8_t>(sumRange(frame, first, last));
}

bool checkCheckSum(Bytes frame, int first, int last, int pos)
{
    const int lastIndex = static_cast<int>(frame.size()) - 1;
    if (last == 0)
        last = lastIndex - 2;
    if (pos == 0)
        pos = lastIndex - 1;
    // An explicit pos outside the frame fails instead of reading past it. So does an empty frame,
    // whose default pos works out to -2.
    if (pos < 0 || pos > lastIndex)
        return false;
    const int sum = first > last ? 0 : sumRange(frame, first, last);
    return sum == frame[pos];
}

std::uint32_t readBigEndian32(Bytes bytes)
{
    // Reads exactly four bytes; the span passed must hold at least four.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8)
        | std::uint32_t{bytes[3]};
}

std::uint16_t sum16(Bytes frame, std::size_t first, std::size_t last)
{
    std::uint16_t sum = 0;
    for (std::size_t i = first; i <= last && i < frame.size(); ++i)
        sum = static_cast<std::uint16_t>(sum + frame[i]);
    return sum;
}

std::array<std::uint8_t, update_frame::Size> updatePageFrame(std::uint32_t address,
                                                             std::span<const std::uint8_t, UpdatePageBytes> data)
{
    using namespace update_frame;
    std::array<std::uint8_t, Size> frame{};
    frame[Letter] = UpdatePageLetter;
    // Unlike unit frames, the address goes least significant byte first; for example, 0x00012345
    // becomes 45 23 01 00.
    for (std::size_t i = 0; i < 4; ++i)
        frame[Address + i] = static_cast<std::uint8_t>(address >> (8 * i));
    std::copy(data.begin(), data.end(), frame.begin() + Data);
    // The sum covers indices 1 to 36 (address and data); its low byte goes at 37 and its high byte
    // at 38.
    const std::uint16_t sum = sum16(frame, Address, Sum - 1);
    frame[Sum] = static_cast<std::uint8_t>(sum & 0xFF);
    frame[Sum + 1] = static_cast<std::uint8_t>(sum >> 8);
    frame[End] = AckByte;
    return frame;
}

ReplyVerdict judgeReply(const Expectation& expect, Bytes reply, std::size_t answerOffset, Bytes sentFrame)
{
    if (answerOffset > reply.size())
        return ReplyVerdict::Unrecognised;
    const Bytes answer = reply.subspan(answerOffset);
    // Tests other than Unit only pass or fail; BadChecksum comes only from judgeUnit.
    const auto verdict = [](bool ok) { return ok ? ReplyVerdict::Accepted : ReplyVerdict::Unrecognised; };
    switch (expect.test) {
    case ReplyTest::Any:
        return ReplyVerdict::Accepted;
    case ReplyTest::Ack:
        return verdict(answer.size() == AckReplyLen && answer[0] == AckByte);
    case ReplyTest::Connect:
        // On an echoing link the bytes before the answer must equal the frame sent; an offset of 0
        // leaves no echo to compare.
        return verdict(std::ranges::equal(answer, ConnectAnswer)
                       && (answerOffset == 0 || std::ranges::equal(reply.first(answerOffset), sentFrame)));
    case ReplyTest::Identification:
        // The length is checked first, so front and back are never read on an empty answer.
        return verdict(answer.size() == IdentifyReplyLen && answer.front() == IdentifyLetter
                       && answer.back() == AckByte);
    case ReplyTest::Unit:
        return judgeUnit(answer, expect.unitAddress);
    }
    return ReplyVerdict::Unrecognised;
}

void setCommDataBlock(Bytes reply, std::size_t answerOffset, std::span<std::uint8_t> image)
{
    using namespace unit_frame;
    // Letter, address and length must be present before they are read; a shorter reply leaves the
    // image unchanged.
    if (reply.size() < answerOffset + Data)
        return;
    const Bytes answer = reply.subspan(answerOffset);
    // The address is widened to 64 bits so that address + i cannot wrap past 0xFFFFFFFF and land
    // inside the image.
    const std::uint64_t address = readBigEndian32(answer.subspan(Address, 4));
    // The length byte is believed only up to the bytes actually present; for example, length 16
    // with 10 data bytes received copies 10.
    const std::size_t count = std::min<std::size_t>(answer[Length], answer.size() - Data);
    for (std::size_t i = 0; i < count; ++i)
        if (address + i < image.size())
            image[address + i] = answer[Data + i];
}

} // namespace qm
