/*
 * Feeds RecordInfoRead the radio's replies to a record listing. A count reply sets how many
 * requests nextInfoRequest hands out. takeInfo fills the table slot of the index last requested,
 * and takeData copies a checksummed data reply into the buffer set by setDataTarget and
 * setDataOffset. Replies are built byte by byte, so each test pins down the offsets read and the
 * malformed replies refused.
 */
#include "recordings/record_info_read.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

std::vector<std::uint8_t> countReply(std::uint32_t count)
{
    return {'X', static_cast<std::uint8_t>(count >> 24), static_cast<std::uint8_t>(count >> 16),
            static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count), AckByte};
}

// The id goes little-endian into bytes 1 to 4, as reading {0x01, 0, 0, 0x80} with bit 31 set
// shows. The year goes low byte first into 15 and 16 (0xE8 and 0x07 give 2024), and the call
// number goes big-endian into 25 to 28.
std::vector<std::uint8_t> infoReply(std::array<std::uint8_t, 4> id, std::uint8_t yearHigh = 0x07)
{
    std::vector<std::uint8_t> r(RecordInfoReplyLen, 0);
    r[0] = 'V';
    std::ranges::copy(id, r.begin() + 1);
    r[13] = 30;
    r[15] = 0xE8;
    r[16] = yearHigh;
    r[17] = 4;
    r[21] = 3;
    r[25] = 0;
    r[26] = 0;
    r[27] = 0x12;
    r[28] = 0x34;
    r[33] = AckByte;
    return r;
}

TEST(RecordInfoRead, CountLimitsAndTheEndOfTheRequests)
{
    RecordInfoRead read;
    EXPECT_TRUE(read.takeCount(countReply(50000), 0));
    EXPECT_EQ(read.recordCount(), 50000);
    EXPECT_FALSE(read.takeCount(countReply(50001), 0));
    EXPECT_EQ(read.recordCount(), 50000) << "a refused reply changes nothing";

    EXPECT_TRUE(read.takeCount(countReply(0), 0));
    EXPECT_EQ(read.recordIndex(), -1);
    EXPECT_FALSE(read.nextInfoRequest()) << "count 0 ends at the first request";

    // All bits set reads as -1, which, like 0, gives no request.
    EXPECT_TRUE(read.takeCount(countReply(0xFFFFFFFF), 0)) << "-1";
    EXPECT_FALSE(read.nextInfoRequest());

    std::vector<std::uint8_t> echoed = {'X', 0, 0, 0, 0, AckByte};
    const auto count2 = countReply(2);
    echoed.insert(echoed.end(), count2.begin(), count2.end());
    // Offset 6 skips the leading six-byte frame, so the count 2 after it is the one read: requests
    // for index 0 and 1 follow, then none.
    EXPECT_TRUE(read.takeCount(echoed, 6));
    const auto first = read.nextInfoRequest();
    ASSERT_TRUE(first);
    EXPECT_EQ(std::vector<std::uint8_t>(first->begin(), first->end()),
              (std::vector<std::uint8_t>{'V', 0, 0, 0, 0, AckByte}));
    EXPECT_TRUE(read.nextInfoRequest());
    EXPECT_FALSE(read.nextInfoRequest());
}

TEST(RecordInfoRead, InformationReplies)
{
    RecordInfoRead read;
    ASSERT_TRUE(read.takeCount(countReply(3), 0));
    read.nextInfoRequest();
    EXPECT_TRUE(read.takeInfo(infoReply({0x01, 0, 0, 0x80}), 0));
    EXPECT_EQ(read.table()[0].recordId, 0) << "bit 31 set";
    EXPECT_EQ(read.table()[0].inUse, 1);
    EXPECT_EQ(read.table()[0].year, 2024);
    EXPECT_EQ(read.table()[0].callNumber, 0x1234);
    read.nextInfoRequest();
    // 0x87 sets bit 15 of the year, which reads as year 0.
    EXPECT_TRUE(read.takeInfo(infoReply({0x01, 0, 0, 0}, 0x87), 0));
    EXPECT_EQ(read.table()[1].recordId, 1);
    EXPECT_EQ(read.table()[1].year, 0) << "bit 15 set";

    auto bad = infoReply({1, 0, 0, 0});
    bad[33] = 0;
    EXPECT_FALSE(read.takeInfo(bad, 0));
    bad.pop_back();
    EXPECT_FALSE(read.takeInfo(bad, 0));

    // A new count resets the index to -1, so no slot is there to fill.
    ASSERT_TRUE(read.takeCount(countReply(3), 0));
    EXPECT_FALSE(read.takeInfo(infoReply({1, 0, 0, 0}), 0)) << "index -1 after a count is not taken";
}

std::vector<std::uint8_t> dataReply(std::uint8_t first)
{
    std::vector<std::uint8_t> r(RecordDataReplyLen, 0);
    r[0] = 'M';
    r[9] = 0x10;
    for (std::size_t i = 0; i < 16; ++i)
        r[10 + i] = static_cast<std::uint8_t>(first + i);
    r[26] = getCheckSum(r, 1, 25);
    r[27] = AckByte;
    return r;
}

TEST(RecordInfoRead, DataNearTheEndAndWithoutStorage)
{
    RecordInfoRead read;
    // Entry 4 gets a 20-byte buffer. The reply's sixteen bytes land from position 16, so only 100
    // to 103 fit, and no further request follows.
    read.setDataTarget(4, 20);
    read.setDataOffset(0);
    const auto request = read.nextDataRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(std::vector<std::uint8_t>(request->begin(), request->end()),
              (std::vector<std::uint8_t>{'M', 0, 0, 0, 4, 0, 0, 0, 16, 0x10}));
    EXPECT_TRUE(read.takeData(dataReply(100), 0));
    EXPECT_EQ(read.data()[4].bytes,
              (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 101, 102, 103}));
    EXPECT_FALSE(read.nextDataRequest());

    auto badSum = dataReply(1);
    badSum[26] ^= 1;
    EXPECT_FALSE(read.takeData(badSum, 0));

    // After the new count the index is -1; after one request it is 0, an entry that was never
    // given a buffer.
    ASSERT_TRUE(read.takeCount(countReply(1), 0));
    EXPECT_FALSE(read.takeData(dataReply(1), 0)) << "index -1";
    read.nextInfoRequest();
    read.setDataOffset(0);
    EXPECT_FALSE(read.takeData(dataReply(1), 0)) << "entry 0 has no storage";
}

} // namespace
} // namespace qm
