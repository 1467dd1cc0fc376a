/*
 * Tests UpdatePageCache: slots of 32 bytes, each tied to a page number, from which fillBlocks
 * copies each block's bytes by its address.
 */
#include "update/page_cache.h"

#include "update_fixtures.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(UpdatePageCache, StartsAsTheFirstSixPagesOfZeros)
{
    const UpdatePageCache cache;
    EXPECT_EQ(cache.findSlot(3), 3);
    EXPECT_EQ(cache.findSlot(6), -1);
    for (const std::uint8_t b : cache.bytes())
        EXPECT_EQ(b, 0);
}

TEST(UpdatePageCache, BlocksTakeTheirBytesFromTheSlotOfTheirFirstPageOn)
{
    UpdatePageCache cache;
    // counting starts at 1, so byte i holds i + 1: address 40 is byte 8 of slot 1, which holds 41.
    const auto slotBytes = test::counting(192);
    for (int s = 0; s < UpdatePageCache::Slots; ++s)
        cache.setSlot(s, s, std::span<const std::uint8_t, 32>(slotBytes.data() + 32 * s, 32));
    UpdateSet set = test::setOf({{u"a", 10, 40}, {u"b", 8, 60}});
    ASSERT_TRUE(cache.fillBlocks(set));
    // Address 40: slot 1, bytes 8 to 17; address 60: bytes 28 to 31 of slot
    // 1 and 0 to 3 of slot 2.
    const std::vector<std::uint8_t> expected = {41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                                                61, 62, 63, 64, 65, 66, 67, 68};
    EXPECT_EQ(set.data, expected);
}

TEST(UpdatePageCache, ABlockWithoutSlotOrPastTheLastLeavesTheDataAsItWas)
{
    const UpdatePageCache cache;
    // 192 is page 6, which no slot holds. 190 is in slot 5, but its four bytes run two past the
    // last slot. Block a at address 0 could be filled from zeros, yet data stays unchanged, so
    // nothing is written unless every block can be filled.
    for (const std::int32_t start : {6 * 32, 5 * 32 + 30}) {
        SCOPED_TRACE(start);
        UpdateSet set = test::setOf({{u"a", 4, 0, 7}, {u"b", 4, start, 9}});
        const auto data = set.data;
        EXPECT_FALSE(cache.fillBlocks(set));
        EXPECT_EQ(set.data, data);
    }
}

} // namespace
} // namespace qm
