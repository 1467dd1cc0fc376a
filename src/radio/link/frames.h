#pragma once
// The frames of the radio's programming protocol, their check sums and the
// tests that decide whether a reply is the one expected.
//
// Every exchange is one frame sent and one reply of a length known in
// advance. On an echoing link the reply starts with the echo of the frame;
// the answer follows at the reply offset. All multi-byte numbers in frames
// are most significant byte first.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace qm {

using Bytes = std::span<const std::uint8_t>;

inline constexpr std::uint8_t AckByte = 0x06;

// Command set of the programming transfer.
inline constexpr std::array<std::uint8_t, 7> ConnectFrame = {'P', 'R', 'O', 'G', 'R', 'A', 'M'};
inline constexpr std::array<std::uint8_t, 3> ConnectAnswer = {'V', 'K', AckByte};
inline constexpr std::array<std::uint8_t, 1> IdentifyFrame = {0x02};
inline constexpr std::array<std::uint8_t, 3> EndFrame = {'E', 'N', 'D'};
inline constexpr std::uint8_t IdentifyLetter = 'I';
inline constexpr std::uint8_t UnitReadLetter = 'R';
inline constexpr std::uint8_t UnitLetter = 'W';

// Command set of the update transfer, spoken by the radio's boot side. Its
// multi-byte numbers are least significant byte first.
inline constexpr std::array<std::uint8_t, 6> UpdateConnectFrame = {'U', 'P', 'D', 'A', 'T', 'E'};
inline constexpr std::array<std::uint8_t, 1> UpdateEndFrame = {0x18};
inline constexpr std::uint8_t UpdatePageLetter = 0x01;
// The boot side refuses a page frame (a bad sum) with 15h; the frame is
// sent again, as for any reply that is not the acknowledgement.
inline constexpr std::uint8_t RefusalByte = 0x15;

// Answer lengths, without echo.
inline constexpr std::uint16_t ConnectReplyLen = 3;
inline constexpr std::uint16_t IdentifyReplyLen = 16;
inline constexpr std::uint16_t UnitReplyLen = 24;
inline constexpr std::uint16_t AckReplyLen = 1;

// Unit frame: the radio's answer to a unit read and the unit write frame
// share one 24-byte layout. The check sum covers address, length and data,
// never the letter.
namespace unit_frame {
inline constexpr std::size_t Letter = 0;
inline constexpr std::size_t Address = 1;   // 4 bytes
inline constexpr std::size_t Length = 5;
inline constexpr std::size_t Data = 6;      // UnitSize bytes
inline constexpr std::size_t Sum = 22;
inline constexpr std::size_t End = 23;
inline constexpr std::size_t Size = 24;
inline constexpr std::size_t ReadSize = 6;  // "R", address, length
} // namespace unit_frame

inline constexpr std::uint32_t UnitSize = 16;

// Update page frame: 01h, the address, 32 data bytes, the 16-bit sum of
// address and data, 06h.
namespace update_frame {
inline constexpr std::size_t Letter = 0;
inline constexpr std::size_t Address = 1;  // 4 bytes
inline constexpr std::size_t Data = 5;     // UpdatePageBytes bytes
inline constexpr std::size_t Sum = 37;     // 2 bytes
inline constexpr std::size_t End = 39;
inline constexpr std::size_t Size = 40;
} // namespace update_frame

inline constexpr std::size_t UpdatePageBytes = 32;

std::array<std::uint8_t, update_frame::Size> updatePageFrame(std::uint32_t address,
                                                             std::span<const std::uint8_t, UpdatePageBytes> data);
// The 16-bit sum of bytes first to last of the frame.
std::uint16_t sum16(Bytes frame, std::size_t first, std::size_t last);

std::array<std::uint8_t, unit_frame::ReadSize> unitReadFrame(std::uint32_t address);
std::array<std::uint8_t, unit_frame::Size> unitFrame(std::uint32_t address,
                                                     std::span<const std::uint8_t, UnitSize> data);

// (frame[first] + ... + frame[last]) mod 256. last 0 stands for the frame's
// last index - 2, the byte before the check sum; first > last gives 0.
std::uint8_t getCheckSum(Bytes frame, int first, int last = 0);

// True when the sum of frame[first..last] mod 256 equals frame[pos]. last 0
// stands for the last index - 2 and pos 0 for the last index - 1, which fits
// the block frames (check sum, then 06h).
bool checkCheckSum(Bytes frame, int first, int last = 0, int pos = 0);

std::uint32_t readBigEndian32(Bytes bytes);

// What a sent frame expects back.
enum class ReplyTest : std::uint8_t {
    Any,             // any reply of the expected length; the caller judges it
    Ack,             // 06h
    Connect,         // "VK" 06h, on an echoing link after "PROGRAM"
    Identification,  // "I" ... 06h
    Unit,            // the unit frame of the address asked for
};

struct Expectation {
    ReplyTest test = ReplyTest::Any;
    std::uint32_t unitAddress = 0;  // ReplyTest::Unit only
    // A read that ends (no byte within the read time-out) holding exactly
    // one answer byte 0Ah or 0Bh is that answer, whatever the length
    // expected: the list transfers' "send again" and "busy playing".
    bool oneByteAnswers = false;
};

inline constexpr std::uint8_t ResendByte = 0x0A;
inline constexpr std::uint8_t PlayingByte = 0x0B;

enum class ReplyVerdict : std::uint8_t { Accepted, Unrecognised, BadChecksum };

// Judges a complete reply (echo and answer) against what the frame sent
// expects. The echo is compared with the frame only by the connect test.
ReplyVerdict judgeReply(const Expectation& expect, Bytes reply, std::size_t answerOffset, Bytes sentFrame);

// Stores the data of an accepted unit reply into the radio memory image at
// the address the reply names; bytes that fall outside the image are skipped.
void setCommDataBlock(Bytes reply, std::size_t answerOffset, std::span<std::uint8_t> image);

} // namespace qm
