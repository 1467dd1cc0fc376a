// A mapped array grows by remapping: every value written before a growth is
// still there after it, wherever the mapping moved.

#include "platform/mapped_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace qm {
namespace {

TEST(MappedArray, KeepsEveryValueAcrossGrowthAndEmptiesOnClear)
{
    // Far past the first mapping, so that it grows several times.
    constexpr std::uint32_t Count = 3'000'000;
    MappedArray<std::uint32_t> values;
    for (std::uint32_t i = 0; i < Count; ++i)
        values.push_back(i * 7u);
    const std::uint32_t tail[] = {1, 2, 3};
    values.append(tail, 3);

    ASSERT_EQ(values.size(), Count + 3);
    for (std::uint32_t i = 0; i < Count; ++i)
        ASSERT_EQ(values[i], i * 7u) << i;
    EXPECT_EQ(values.back(), 3u);
    EXPECT_THROW(values.at(Count + 3), std::out_of_range);

    MappedArray<std::uint32_t> moved(std::move(values));
    EXPECT_EQ(moved.size(), Count + 3);
    EXPECT_EQ(moved[Count - 1], (Count - 1) * 7u);
    EXPECT_EQ(values.size(), 0u);

    moved.clear();
    EXPECT_EQ(moved.size(), 0u);
    moved.push_back(9);
    EXPECT_EQ(moved.at(0), 9u);
}

} // namespace
} // namespace qm
