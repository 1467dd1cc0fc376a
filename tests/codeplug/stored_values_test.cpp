// Stored indexes with their none codes, and the small byte conversions of
// the radio memory image.

#include "codeplug/stored_values.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace qm {
namespace {

// Checks the conversion between 1-based list indexes and their stored forms, where 0 or an
// out-of-range index is written as a none code. It also checks the little-endian and sign
// conversions used on memory image bytes. A byte index stores i-1 with 255 for none, a long index
// stores i-1 with the caller's none code, and setIndex4 writes four bytes in place.
TEST(StoredValues, ByteIndexesUse255ForNone)
{
    struct Case {
        int i, max;
        std::uint8_t stored;
    };
    const Case toByte[] = {{1, 10, 0}, {10, 10, 9}, {0, 10, 255}, {11, 10, 255}, {-3, 10, 255}};
    for (const auto& c : toByte)
        EXPECT_EQ(indexToByte(c.i, c.max), c.stored) << c.i << "/" << c.max;

    struct Back {
        std::uint8_t b;
        int max, index;
    };
    // A stored byte b up to max reads back as b+1, and anything above max reads as 0. So 255 means
    // none unless max reaches 255, where it reads as 256.
    const Back toIndex[] = {{0, 10, 1}, {10, 10, 11}, {11, 10, 0}, {255, 254, 0}, {255, 255, 256}};
    for (const auto& c : toIndex)
        EXPECT_EQ(byteToIndex(c.b, c.max), c.index) << int(c.b) << "/" << c.max;
}

TEST(StoredValues, LongIndexesUseTheCallersNoneCode)
{
    EXPECT_EQ(indexToLong(1, 9999), 0);
    EXPECT_EQ(indexToLong(9999, 9999), 9998);
    EXPECT_EQ(indexToLong(0, 9999), 9999);
    EXPECT_EQ(indexToLong(10000, 9999), 9999);

    EXPECT_EQ(longToIndex(0, 9999), 1);
    // Same rule for longs: values from 0 to max read as value+1, and negatives or values past max
    // read as 0.
    EXPECT_EQ(longToIndex(9999, 9999), 10000);
    EXPECT_EQ(longToIndex(10000, 9999), 0);
    EXPECT_EQ(longToIndex(-1, 9999), 0);  // FF FF FF FF
    EXPECT_EQ(longToIndex(-5, 9999), 0);
    const auto top = std::numeric_limits<std::int32_t>::max();
    // At max equal to the int32 maximum, value+1 would overflow, and the result is 0.
    EXPECT_EQ(longToIndex(top, top), 0);
}

TEST(StoredValues, SetIndex4WritesLittleEndianOrErased)
{
    struct Case {
        std::int32_t i, max;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {1, 100, {0, 0, 0, 0}},
        {0, 100, {0xFF, 0xFF, 0xFF, 0xFF}},
        {101, 100, {0xFF, 0xFF, 0xFF, 0xFF}},
        {0x12345679, 0x7FFFFFFF, {0x78, 0x56, 0x34, 0x12}},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> image(6, 0xEE);
        // The write starts at offset 1. The 0xEE guards on both sides show that exactly four bytes
        // change.
        setIndex4(image, 1, c.i, c.max);
        EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 1, image.begin() + 5), c.bytes) << c.i;
        EXPECT_EQ(image[0], 0xEE);
        EXPECT_EQ(image[5], 0xEE);
    }
    std::vector<std::uint8_t> image(6, 0);
    // Offset 3 leaves only three bytes in a six-byte image, so the write throws.
    EXPECT_THROW(setIndex4(image, 3, 1, 10), std::out_of_range);
}

TEST(StoredValues, ByteConversions)
{
    // Low byte first, then high byte. A negative 16-bit result is replaced by the default given
    // last, here -7, as 0x8000 shows.
    EXPECT_EQ(byte2ToInt(0x34, 0x12, -7), 0x1234);
    EXPECT_EQ(byte2ToInt(0xFF, 0x7F, -7), 32767);
    EXPECT_EQ(byte2ToInt(0x00, 0x80, -7), -7);
    EXPECT_EQ(intLowByte(-1), 255);
    EXPECT_EQ(intLowByte(0x1234), 0x34);
    EXPECT_EQ(byteToSigned(127), 127);
    EXPECT_EQ(byteToSigned(128), -128);
    EXPECT_EQ(byteToSigned(255), -1);
    // boolToByte maps -1 to 1. For byteToBool, 2 reads true while -1 reads false.
    EXPECT_EQ(boolToByte(-1), 1);
    EXPECT_EQ(boolToByte(0), 0);
    EXPECT_TRUE(byteToBool(1));
    EXPECT_TRUE(byteToBool(2));
    EXPECT_FALSE(byteToBool(0));
    EXPECT_FALSE(byteToBool(-1));
}

} // namespace
} // namespace qm
