/*
 * Checks the frame builders, the check sum, the reply judge and the block store of the link layer.
 * unitFrame and unitReadFrame are compared byte by byte, and getCheckSum and checkCheckSum are run
 * over chosen ranges. judgeReply is tested through a parameterised table whose cases give the
 * expectation, the bytes received, the offset where the reply starts after an echo, and the frame
 * that was sent. setCommDataBlock is then fed unit frames to show where their data lands in an
 * image.
 */
#include "radio/link/frames.h"

#include "frame_bytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

using ByteVector = std::vector<std::uint8_t>;
using test::program;
using test::concat;

// A unit reply has the write frame's 24-byte layout, so unitFrame builds it: address, length 10h,
// 16 data bytes, sum and 06h.
ByteVector unitReply(std::uint32_t address, std::uint8_t fill)
{
    std::array<std::uint8_t, UnitSize> data;
    data.fill(fill);
    const auto frame = unitFrame(address, data);
    return {frame.begin(), frame.end()};
}

TEST(Frames, WriteFrameCarriesAddressLengthDataSumAndAck)
{
    std::array<std::uint8_t, UnitSize> data;
    data.fill(0x01);
    const auto frame = unitFrame(0x2500000, data);
    const ByteVector head(frame.begin(), frame.begin() + 6);
    EXPECT_EQ(head, (ByteVector{0x57, 0x02, 0x50, 0x00, 0x00, 0x10}));
    for (std::size_t i = 6; i < 22; ++i)
        EXPECT_EQ(frame[i], 0x01);
    // The sum covers bytes 1 to 21: 02h + 50h + 00h + 00h + 10h + 16 x 01h = 114 = 72h; the
    // leading 57h is not summed.
    EXPECT_EQ(frame[22], 0x72);
    EXPECT_EQ(frame[23], 0x06);
}

TEST(Frames, ReadFrameIsLetterAddressAndLength)
{
    const auto frame = unitReadFrame(0x2FA0020);
    EXPECT_EQ(ByteVector(frame.begin(), frame.end()), (ByteVector{'R', 0x02, 0xFA, 0x00, 0x20, 0x10}));
}

TEST(Frames, CheckSumRanges)
{
    ByteVector frame(24);
    for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<std::uint8_t>(i * 17);
    int bytes1to21 = 0;
    for (int i = 1; i <= 21; ++i)
        bytes1to21 += frame[i];
    // With no last index given, the range ends at byte 21, just before the sum at 22.
    EXPECT_EQ(getCheckSum(frame, 1), bytes1to21 % 256);
    EXPECT_EQ(getCheckSum(frame, 5, 4), 0) << "first beyond last";
    EXPECT_EQ(getCheckSum(frame, 2, 3), (frame[2] + frame[3]) % 256);

    // checkCheckSum compares the byte at 22 with the sum over the same range, so flipping one bit
    // of it fails the check.
    frame[22] = getCheckSum(frame, 1);
    EXPECT_TRUE(checkCheckSum(frame, 1));
    frame[22] ^= 1;
    EXPECT_FALSE(checkCheckSum(frame, 1));
    EXPECT_FALSE(checkCheckSum(ByteVector{}, 1)) << "no room for a check sum";
}

struct ReplyCase {
    const char* name;
    Expectation expect;
    ByteVector reply;
    std::size_t offset;
    ByteVector sent;
    ReplyVerdict verdict;
};

class ReplyTests : public testing::TestWithParam<ReplyCase> {};

TEST_P(ReplyTests, Judge)
{
    const ReplyCase& c = GetParam();
    // offset tells judgeReply where the reply begins, past any echo of the sent frame. sent is
    // filled only for the connect cases, whose echo is compared with it.
    EXPECT_EQ(judgeReply(c.expect, c.reply, c.offset, c.sent), c.verdict);
}

ByteVector withByte(ByteVector bytes, std::size_t at, std::uint8_t value)
{
    bytes[at] = value;
    return bytes;
}

// 16 bytes with 'I' first and the acknowledgement 06h last, the two bytes the failing
// identification cases alter.
const ByteVector identification{'I', 'K', '4', '1', '4', 'T', 0, 0, 0, 'V', '1', '0', '1', 0, 0, 0x06};

// Only a wrong sum gives BadChecksum. A wrong address, length byte, acknowledgement, echo or
// leading letter gives Unrecognised. ReplyTest::Any accepts a single arbitrary byte.
INSTANTIATE_TEST_SUITE_P(
    Frames, ReplyTests,
    testing::Values(
        ReplyCase{"unit", {ReplyTest::Unit, 0x2FA0020}, unitReply(0x2FA0020, 0xAB), 0, {}, ReplyVerdict::Accepted},
        ReplyCase{"unit_other_address", {ReplyTest::Unit, 0x2FA0030}, unitReply(0x2FA0020, 0xAB), 0, {},
                  ReplyVerdict::Unrecognised},
        ReplyCase{"unit_bad_length", {ReplyTest::Unit, 0x2FA0020}, withByte(unitReply(0x2FA0020, 1), 5, 0x0F), 0,
                  {}, ReplyVerdict::Unrecognised},
        ReplyCase{"unit_bad_sum", {ReplyTest::Unit, 0x2FA0020}, withByte(unitReply(0x2FA0020, 1), 22, 0), 0, {},
                  ReplyVerdict::BadChecksum},
        ReplyCase{"unit_no_ack", {ReplyTest::Unit, 0x2FA0020}, withByte(unitReply(0x2FA0020, 1), 23, 0x15), 0,
                  {}, ReplyVerdict::Unrecognised},
        ReplyCase{"unit_after_echo", {ReplyTest::Unit, 0x100},
                  concat(ByteVector{'R', 0, 0, 1, 0, 0x10}, unitReply(0x100, 7)), 6, {}, ReplyVerdict::Accepted},
        ReplyCase{"connect", {ReplyTest::Connect}, {'V', 'K', 0x06}, 0, program, ReplyVerdict::Accepted},
        ReplyCase{"connect_echo", {ReplyTest::Connect}, concat(program, {'V', 'K', 0x06}), 7, program,
                  ReplyVerdict::Accepted},
        ReplyCase{"connect_bad_echo", {ReplyTest::Connect}, concat(ByteVector(7, 'X'), {'V', 'K', 0x06}), 7,
                  program, ReplyVerdict::Unrecognised},
        ReplyCase{"connect_wrong", {ReplyTest::Connect}, {'V', 'X', 0x06}, 0, program, ReplyVerdict::Unrecognised},
        ReplyCase{"ack", {ReplyTest::Ack}, {0x06}, 0, {}, ReplyVerdict::Accepted},
        ReplyCase{"ack_after_echo", {ReplyTest::Ack}, concat(ByteVector(24, 0x57), {0x06}), 24, {},
                  ReplyVerdict::Accepted},
        ReplyCase{"nak", {ReplyTest::Ack}, {0x15}, 0, {}, ReplyVerdict::Unrecognised},
        ReplyCase{"identification", {ReplyTest::Identification}, identification, 0, {}, ReplyVerdict::Accepted},
        ReplyCase{"identification_no_ack", {ReplyTest::Identification}, withByte(identification, 15, 0), 0, {},
                  ReplyVerdict::Unrecognised},
        ReplyCase{"identification_no_letter", {ReplyTest::Identification}, withByte(identification, 0, 'X'), 0,
                  {}, ReplyVerdict::Unrecognised},
        ReplyCase{"any", {ReplyTest::Any}, {0x42}, 0, {}, ReplyVerdict::Accepted}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Frames, BlockStoreWritesTheUnitAtItsAddressAndSkipsBytesOutsideTheImage)
{
    std::vector<std::uint8_t> image(0x120, 0);
    // The data goes to the address the frame carries, 100h to 10Fh, while bytes 0FFh and 110h on
    // either side stay zero.
    setCommDataBlock(unitReply(0x100, 0xCD), 0, image);
    EXPECT_EQ(image[0xFF], 0);
    EXPECT_EQ(image[0x100], 0xCD);
    EXPECT_EQ(image[0x10F], 0xCD);
    EXPECT_EQ(image[0x110], 0);

    std::vector<std::uint8_t> small(0x108, 0);
    // Only 100h to 107h fit; the rest of the data is dropped and the vector does not grow.
    setCommDataBlock(unitReply(0x100, 0xEE), 0, small);  // half of the unit lies beyond the image
    EXPECT_EQ(small[0x107], 0xEE);

    const auto echoed = concat(ByteVector{'R', 0, 0, 0, 0x10, 0x10}, unitReply(0x10, 0x3C));
    // Offset 6 skips the echoed read frame, so the unit for address 10h is read from byte 6 on.
    setCommDataBlock(echoed, 6, image);
    EXPECT_EQ(image[0x10], 0x3C);
}

} // namespace
} // namespace qm
