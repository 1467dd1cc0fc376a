// A block of zero pages: clearing hands the pages back to the system instead
// of writing every byte, so clearing the 128 MiB radio image costs next to
// nothing however much of it was used.

#include "platform/zeroed_pages.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <vector>

namespace qm {
namespace {

// How many pages of the block the process holds in memory.
std::size_t residentPages(const ZeroedPages& block)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> state((block.size() + page - 1) / page);
    if (mincore(const_cast<std::uint8_t*>(block.data()), block.size(), state.data()) != 0)
        ADD_FAILURE() << "mincore failed";
    std::size_t resident = 0;
    for (unsigned char s : state)
        resident += s & 1;
    return resident;
}

TEST(ZeroedPages, ClearingGivesThePagesBack)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    ZeroedPages block(64 * page);
    EXPECT_EQ(residentPages(block), 0u) << "nothing is taken before it is used";

    for (std::size_t i = 0; i < block.size(); i += page)
        block.data()[i + 7] = 0xA5;
    EXPECT_EQ(residentPages(block), 64u);

    block.clear();
    EXPECT_EQ(residentPages(block), 0u) << "the pages were written over instead of given back";
    for (std::size_t i = 0; i < block.size(); i += page)
        ASSERT_EQ(block.data()[i + 7], 0) << i;
}

} // namespace
} // namespace qm
