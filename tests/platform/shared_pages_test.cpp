// Blocks that share their pages: after sharing, two blocks read the same
// bytes from one base; a write copies the one page it lands on; sharing
// again writes back only the pages written, unless a third block views the
// base; plain memory shared into a base only its target views takes that
// base over; a copy out of a view reads its base without filling its holes;
// where sharing is off, nothing is shared and the caller copies.

#include "platform/shared_pages.h"

#include "platform/zeroed_pages.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace qm {
namespace {

const std::size_t Page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
constexpr std::size_t Pages = 16;

// A block of zero pages enrolled for sharing.
struct Block {
    explicit Block(std::size_t count = Pages) : pages(count * Page) { enrollBlock(pages.data(), pages.size()); }
    ~Block() { withdrawBlock(pages.data()); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    std::uint8_t& at(std::size_t page, std::size_t offset = 0) { return pages.data()[page * Page + offset]; }
    bool same(const Block& other) const { return std::memcmp(pages.data(), other.pages.data(), pages.size()) == 0; }

    ZeroedPages pages;
};

std::size_t count(const PageMask& mask) { return static_cast<std::size_t>(std::count(mask.begin(), mask.end(), true)); }

class SharedPages : public testing::Test {
protected:
    void SetUp() override
    {
        if (!pageSharingWorks())
            GTEST_SKIP() << "no memory files or page map here: the copying path alone is taken";
    }
    Block a, b, c;
};

TEST_F(SharedPages, ViewsShareUntilAWriteCopiesItsPage)
{
    for (std::size_t p = 0; p < Pages; ++p)
        a.at(p, 5) = static_cast<std::uint8_t>(p + 1);
    b.at(3) = 99;  // overwritten by the share

    ASSERT_EQ(sharePages(a.pages.data(), b.pages.data()), Pages * Page) << "every page of a held something";
    EXPECT_TRUE(a.same(b));
    EXPECT_EQ(viewsOfBase(a.pages.data()), 2);
    EXPECT_EQ(count(*ownPages(a.pages.data())), 0u);
    EXPECT_EQ(count(*ownPages(b.pages.data())), 0u);
    EXPECT_EQ(count(*differingPages(a.pages.data(), b.pages.data())), 0u);

    a.at(7, 100) = 42;
    const PageMask own = *ownPages(a.pages.data());
    EXPECT_EQ(count(own), 1u);
    EXPECT_TRUE(own[7]);
    EXPECT_EQ(b.at(7, 100), 0) << "the write stays a's";
    EXPECT_EQ(count(*ownPages(b.pages.data())), 0u);

    // A page written back to what it was is the view's own, yet the same.
    b.at(2, 5) = 3;
    const PageMask differs = *differingPages(a.pages.data(), b.pages.data());
    EXPECT_EQ(count(differs), 1u);
    EXPECT_TRUE(differs[7]);
}

TEST_F(SharedPages, SharingAgainWritesBackOnlyThePagesWritten)
{
    a.at(0) = 1;
    a.at(9) = 1;  // pages of zeros are left out of a new base
    ASSERT_EQ(sharePages(a.pages.data(), b.pages.data()), 2 * Page);
    a.at(4) = 2;
    a.at(5) = 2;
    b.at(6) = 3;  // b's own page goes: b takes a's bytes

    ASSERT_EQ(sharePages(a.pages.data(), b.pages.data()), 2 * Page);
    EXPECT_TRUE(a.same(b));
    EXPECT_EQ(b.at(6), 0);
    EXPECT_EQ(b.at(4), 2);
    EXPECT_EQ(count(*ownPages(a.pages.data())), 0u);
    EXPECT_EQ(count(*ownPages(b.pages.data())), 0u);

    // From a view that wrote nothing, the other joins its base for free.
    EXPECT_EQ(sharePages(b.pages.data(), a.pages.data()), 0u);
    EXPECT_EQ(viewsOfBase(a.pages.data()), 2);
}

TEST_F(SharedPages, AThirdViewKeepsItsBaseFromBeingWritten)
{
    a.at(1) = 1;
    ASSERT_EQ(sharePages(a.pages.data(), b.pages.data()), Page);
    ASSERT_EQ(sharePages(a.pages.data(), c.pages.data()), 0u);
    EXPECT_EQ(viewsOfBase(c.pages.data()), 3);

    a.at(1) = 2;
    a.at(8) = 2;
    ASSERT_EQ(sharePages(a.pages.data(), b.pages.data()), 2 * Page) << "a new base from a's pages";
    EXPECT_TRUE(a.same(b));
    EXPECT_EQ(c.at(1), 1) << "c reads its base as it was";
    EXPECT_EQ(c.at(8), 0);
    EXPECT_EQ(viewsOfBase(a.pages.data()), 2);
    EXPECT_EQ(viewsOfBase(c.pages.data()), 1);
    EXPECT_FALSE(differingPages(a.pages.data(), c.pages.data())) << "views of different bases";
}

TEST_F(SharedPages, APlainBlockTakesOverTheBaseOnlyItsTargetViews)
{
    auto gone = std::make_unique<Block>();
    gone->at(1) = 1;
    gone->at(2) = 5;
    ASSERT_EQ(sharePages(gone->pages.data(), b.pages.data()), 2 * Page);
    gone.reset();
    ASSERT_EQ(viewsOfBase(b.pages.data()), 1);
    b.at(3) = 7;  // b's own page goes: b takes c's bytes
    c.at(1) = 9;
    c.at(4) = 4;  // page 2 of c is zeros where the base holds 5

    ASSERT_EQ(sharePages(c.pages.data(), b.pages.data()), 2 * Page) << "c's pages that are not zeros";
    // Before anything reads the holes (a read gives the base a page of zeros).
    EXPECT_EQ(heldBytes({b.pages.data(), c.pages.data()}), 2 * Page) << "the pages of c's bytes, once";
    EXPECT_TRUE(c.same(b));
    EXPECT_EQ(b.at(2), 0) << "the base no longer holds its old bytes";
    EXPECT_EQ(b.at(3), 0);
    EXPECT_EQ(viewsOfBase(c.pages.data()), 2);
    EXPECT_EQ(count(*ownPages(b.pages.data())), 0u);
    EXPECT_EQ(count(*ownPages(c.pages.data())), 0u);
}

TEST_F(SharedPages, ACopyOutOfAViewHasItsBytesAndFillsNoHoleOfTheBase)
{
    // b views a base that holds pages written twice, a page of zeros where
    // it held bytes and pages never written, and b has a page of its own.
    {
        Block first;
        first.at(1) = 1;
        first.at(2) = 2;
        ASSERT_TRUE(sharePages(first.pages.data(), b.pages.data()));
    }
    ASSERT_EQ(viewsOfBase(b.pages.data()), 1);
    a.at(1) = 3;
    a.at(5) = 4;
    ASSERT_TRUE(sharePages(a.pages.data(), b.pages.data()));
    b.at(7) = 8;
    const std::size_t held = heldBytes({a.pages.data(), b.pages.data()});

    EXPECT_EQ(copyOutOfView(b.pages.data(), c.pages.data()), Pages * Page);
    EXPECT_EQ(heldBytes({a.pages.data(), b.pages.data()}), held);
    // Read through b, the holes do get pages of zeros.
    EXPECT_TRUE(c.same(b));
    EXPECT_EQ(c.at(2), 0) << "the page of zeros";
    EXPECT_FALSE(copyOutOfView(c.pages.data(), a.pages.data())) << "plain memory is no view";
}

TEST_F(SharedPages, ResidentMemoryCountsABasePageOnce)
{
    constexpr std::size_t Many = 256;
    Block x(Many), y(Many);
    for (std::size_t p = 0; p < Many; ++p)
        x.at(p) = 1;
    EXPECT_EQ(heldBytes({x.pages.data(), y.pages.data()}), Many * Page) << "x's pages; y wrote none";
    ASSERT_TRUE(sharePages(x.pages.data(), y.pages.data()));
    for (std::size_t p = 0; p < Many; ++p)
        ASSERT_EQ(x.at(p) + y.at(p), 2);  // both map every page
    EXPECT_EQ(heldBytes({x.pages.data(), y.pages.data()}), Many * Page) << "the pages count once, not once per view";
    EXPECT_EQ(heldBytes({x.pages.data()}), Many * Page) << "the base's pages count";
}

TEST(SharedPagesOff, TheCallerCopiesAndNothingIsAView)
{
    allowPageSharing(false);
    Block a, b;
    a.at(1) = 1;
    EXPECT_FALSE(sharePages(a.pages.data(), b.pages.data()));
    allowPageSharing(true);
    EXPECT_EQ(b.at(1), 0) << "the blocks stay as they were";
    EXPECT_EQ(viewsOfBase(a.pages.data()), 0);
    EXPECT_FALSE(ownPages(a.pages.data()));
    EXPECT_FALSE(differingPages(a.pages.data(), b.pages.data()));

    // Memory never enrolled is never shared.
    ZeroedPages plain(Pages * Page);
    EXPECT_FALSE(sharePages(a.pages.data(), plain.data()));
}

} // namespace
} // namespace qm
