// Block marking: which 16-byte units an encoder's stretch marks, the bank
// remap of the received-contact store, and the block-write decision inside
// and outside the production window.

#include "radio/image/block_marking.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

// Lists the index of each non-zero entry in ascending order, so a plan can be compared with an
// expected vector. An empty plan gives an empty vector.
std::vector<std::uint32_t> markedUnits(const UnitMap& map)
{
    std::vector<std::uint32_t> units;
    auto e = map.entries();
    for (std::uint32_t u = 0; u < e.size(); ++u)
        if (e[u] != 0)
            units.push_back(u);
    return units;
}

// Address and length are in bytes, and units holds the expected unit indices, each one an address
// divided by 16.
struct MarkCase {
    std::int64_t address;
    std::int64_t length;
    std::vector<std::uint32_t> units;
};

TEST(BlockMarking, MarksTheUnitsAStretchTouches)
{
    // A stretch marks units address / 16 through (address + length - 1) / 16. So 15+2 covers bytes
    // 15 and 16, which are units 0 and 1, and 0x7FFFFF0+16 ends at 0x7FFFFFF / 16 = 0x7FFFFF.
    const MarkCase cases[] = {
        {16, 0, {}},                       // last unit (15 \ 16 = 0) before the first (1)
        {17, 0, {1}},
        {0, 0, {0}},                       // (0 + 0 - 1) \ 16 truncates to 0
        {0x800000, 64, {0x80000, 0x80001, 0x80002, 0x80003}},
        {0x24C1500, 512, {}},              // filled below: 32 units
        {15, 2, {0, 1}},
        {0x7FFFFF0, 16, {0x7FFFFF}},
    };
    BlockMarkingState state;
    for (const auto& c : cases) {
        // A fresh plan for each case keeps marks from earlier cases out of the comparison.
        UnitMap plan;
        BlockMarker marker(marksInto(plan), state);
        marker.markWriteUnits(c.address, c.length);
        std::vector<std::uint32_t> expected = c.units;
        // The 512 bytes from 0x24C1500 are 512 / 16 = 32 units, starting at unit 0x24C150.
        if (c.address == 0x24C1500)
            for (std::uint32_t u = 0x24C150; u < 0x24C150 + 32; ++u)
                expected.push_back(u);
        EXPECT_EQ(markedUnits(plan), expected) << std::hex << c.address << "+" << c.length;
    }
}

TEST(BlockMarking, MarksArePassOneEntriesThatOverwrite)
{
    UnitMap plan;
    // Address 80 lies in unit 80 / 16 = 5. The preset 3 must become 1, so marking stores the value
    // rather than combining it with the old one.
    plan.entries()[5] = 3;
    BlockMarkingState state;
    BlockMarker(marksInto(plan), state).markWriteUnits(80, 1);
    EXPECT_EQ(plan.entries()[5], 1);
}

TEST(BlockMarking, UnitsOutsideTheAddressSpaceAreErrors)
{
    UnitMap plan;
    BlockMarkingState state;
    BlockMarker marker(marksInto(plan), state);
    // The first stretch covers the last unit and one unit past the end. A negative start fails in
    // the same way.
    EXPECT_THROW(marker.markWriteUnits(RadioAddressSpace - 16, 32), std::out_of_range);
    EXPECT_THROW(marker.markWriteUnits(-32, 16), std::out_of_range);
    // Units before the failing one stay marked, as an encoder's error leaves them.
    EXPECT_EQ(plan.entries()[PlanUnitCount - 1], 1);
}

TEST(BlockMarking, BankRemap)
{
    // Units below 6250 keep their number, and so does 16384. Units 6250, 16383 and 22634 each gain
    // 10134.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {6249, 6249}, {6250, 16384}, {16383, 26517}, {22634, 32768}, {16384, 16384}, {0, 0}};
    for (auto [unit, expected] : cases)
        EXPECT_EQ(bankUnit(unit), expected) << unit;
}

TEST(BlockMarking, BankedMarkingRemapsEachUnit)
{
    UnitMap plan;
    BlockMarkingState state;
    // Bytes 6249*16 through 6249*16+31 span units 6249 and 6250. Only the second one moves, to
    // 16384.
    BlockMarker(marksInto(plan), state).markWriteUnitsBanked(6249 * 16, 32);
    EXPECT_EQ(markedUnits(plan), (std::vector<std::uint32_t>{6249, 16384}));
}

TEST(BlockMarking, StartUpFlagsAreAllOnButTheAutoRepeaterOffsets)
{
    BlockWriteFlags flags = initAutoTestAreaFlags();
    for (int i = 0; i < BlockAreaCount; ++i)
        EXPECT_EQ(flags[i], i == static_cast<int>(BlockArea::AutoRepOffsets) ? 0 : 1) << i;
}

TEST(BlockMarking, FlagsCountOnlyWhileTheProductionWindowIsOpen)
{
    UnitMap map;
    BlockMarkingState state;
    // Every flag is zero and the window is closed, yet the write is still allowed: the flags are
    // ignored outside the window.
    state.flags.fill(0);
    BlockMarker outside(marksInto(map), state);
    EXPECT_TRUE(outside.checkBlockWrite(BlockArea::Channels));

    // With the window open, Channels (flag 0) is refused and Zones (flag 1) is allowed.
    state.productionWindowOpen = true;
    state.flags[static_cast<int>(BlockArea::Zones)] = 1;
    BlockMarker inside(marksInto(map), state);
    EXPECT_FALSE(inside.checkBlockWrite(BlockArea::Channels));
    EXPECT_TRUE(inside.checkBlockWrite(BlockArea::Zones));
    // A refused area marks nothing, while 32 bytes at 0x24C1300 mark units 0x24C130 and 0x24C131.
    inside.markArea(BlockArea::Channels, 0x800000, 64);
    EXPECT_TRUE(markedUnits(map).empty());
    inside.markArea(BlockArea::Zones, 0x24C1300, 32);
    EXPECT_EQ(markedUnits(map), (std::vector<std::uint32_t>{0x24C130, 0x24C131}));
}

// How quickly it clears: bench/codec_bench.cpp; that it gives its pages
// back rather than writing them: tests/platform/zeroed_pages_test.cpp.
TEST(RadioImage, StartsAndClearsToZeros)
{
    RadioImage image;
    EXPECT_EQ(image.at(0x7FFFFFF), 0);
    // One byte in every 4096 is set, and the check after clear samples every 64th of those points.
    for (std::uint32_t a = 0; a < RadioAddressSpace; a += 4096)
        image.put(a, 0xA5);
    image.clear();
    for (std::uint32_t a = 0; a < RadioAddressSpace; a += 4096 * 64)
        ASSERT_EQ(image.at(a), 0) << a;
}

TEST(RadioImage, AccessOutsideTheImageIsAnError)
{
    RadioImage image;
    EXPECT_THROW(image.at(RadioAddressSpace), std::out_of_range);
    // Each call reaches past the last byte: a 4-byte read from two bytes before the end, and a
    // 2-byte word at the last byte.
    EXPECT_THROW(image.bytes(RadioAddressSpace - 2, 4), std::out_of_range);
    EXPECT_THROW(image.putWord(RadioAddressSpace - 1, 1), std::out_of_range);
}

TEST(RadioImage, WordsAndBitmaps)
{
    RadioImage image;
    // Words are little-endian: 0x1234 puts 0x34 at the lower address.
    image.putWord(0x100, 0x1234);
    EXPECT_EQ(image.at(0x100), 0x34);
    EXPECT_EQ(image.at(0x101), 0x12);
    EXPECT_EQ(image.word(0x100), 0x1234);
    // Bit 9 is bit 1 of the next byte, giving 0x02 there. OR-ing false leaves bit 10 clear.
    image.orBit(0x200, 0, true);
    image.orBit(0x200, 9, true);
    image.orBit(0x200, 10, false);
    EXPECT_EQ(image.at(0x200), 0x01);
    EXPECT_EQ(image.at(0x201), 0x02);
    EXPECT_TRUE(image.bit(0x200, 9));
    EXPECT_FALSE(image.bit(0x200, 10));
}

} // namespace
} // namespace qm
