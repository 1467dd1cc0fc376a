// Data sets and their parts: a new set is all zeros, every member of a set
// belongs to a part, and a scratch set is committed by copying its parts
// back or by exchanging the two sets, whichever copies fewer bytes. A copy
// of every list leaves the sets sharing their pages where the system allows
// it, and copies every byte where it does not; a scratch set shares none.

#include "codeplug/data_parts.h"
#include "platform/shared_pages.h"
#include "support/code_plugs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace qm {
namespace {

TEST(DataSetMemory, ANewSetIsAllZeros)
{
    auto made = makeDataSet();
    auto valueInitialised = std::make_unique<DataSet>();
    EXPECT_TRUE(*made == *valueInitialised);
    EXPECT_TRUE(made->LegacyBlobBytes.empty());
}

TEST(DataParts, EveryMemberOfASetBelongsToAPart)
{
    auto empty = makeDataSet();
    // Only the byte vector's own bookkeeping and the padding between members
    // lie outside the parts; the smallest member is larger than both. Apart
    // from that: the padding before the set's own pages, which start a page,
    // and after them, to the end of their last page.
    const std::size_t ownPagesPadding =
        offsetof(DataSet, LegacyBlobBytes) - (offsetof(DataSet, Arc4Keys) + sizeof(DataSet::Arc4Keys)) +
        sizeof(DataSet) - (offsetof(DataSet, PositionZones) + sizeof(DataSet::PositionZones));
    std::size_t outside = sizeof(DataSet) - partBytes(*empty, DataParts::all()) - ownPagesPadding;
    EXPECT_LT(outside, sizeof(std::vector<std::uint8_t>) + 8);

    auto from = makeDataSet();
    test::randomizeCodePlug(*from, 21);
    from->LegacyBlobBytes = {1, 2, 3};
    auto to = makeDataSet();
    copyParts(*from, *to, DataParts::all());
    EXPECT_TRUE(*from == *to);
}

TEST(CommitScratch, CopiesFewPartsBackAndExchangesTheSetsForMany)
{
    struct Case {
        const char* name;
        DataParts parts;
        bool exchanged;
    };
    const Case cases[] = {
        {"two lists", {DataPart::Channels, DataPart::Zones}, false},
        {"all but the channels", DataParts::all().without(DataPart::Channels), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = makeDataSet();
        auto source = makeDataSet();
        test::randomizeCodePlug(*target, 1);
        test::randomizeCodePlug(*source, 2);
        auto want = std::make_unique<DataSet>(*target);
        copyParts(*source, *want, c.parts);
        const DataSet* before = target.get();
        std::uint64_t copied = dataBytesCopied();

        commitScratch(target, scratchWith(*source, c.parts), c.parts);
        EXPECT_EQ(target.get() != before, c.exchanged);
        EXPECT_TRUE(test::equalDataSets(*want, *target));
        // Into the scratch set and back, or every part once.
        EXPECT_EQ(dataBytesCopied() - copied,
                  c.exchanged ? partBytes(*source, DataParts::all()) : 2 * partBytes(*source, c.parts));
    }
}

// A copy of every list, as the snapshot takes it, with page sharing and
// without.
class ListCopy : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (sharing() && !pageSharingWorks())
            GTEST_SKIP() << "no page sharing here";
        allowPageSharing(sharing());
    }
    void TearDown() override { allowPageSharing(true); }

    static bool sharing() { return GetParam(); }

    // Every received contact numbered, as the defaults do: every page of
    // the largest list written.
    static void numberReceivedContacts(DataSet& d)
    {
        for (int i = 0; i < RxContactCount; ++i)
            d.RxContacts[i].Code = i + 1;
    }

    static constexpr DataParts lists = DataParts::all().without(DataPart::PositionZones);
};

TEST_P(ListCopy, HoldsTheListsAndEachSetKeepsItsOwn)
{
    auto from = makeDataSet();
    auto to = makeDataSet();
    numberReceivedContacts(*from);
    from->Channels[7].Name.assign(u"seven");
    from->LegacyBlobBytes = {1, 2, 3};
    from->PositionZones[2].BarRange = 7;
    to->PositionZones[2].BarRange = 9;
    to->Zones[4].Valid = 1;

    std::uint64_t copied = dataBytesCopied();
    copyParts(*from, *to, lists);
    EXPECT_EQ(to->PositionZones[2].BarRange, 9);
    to->PositionZones = from->PositionZones;
    EXPECT_TRUE(*to == *from);
    if (sharing())
        EXPECT_EQ(viewsOfBase(to.get()), 2);
    else
        EXPECT_EQ(dataBytesCopied() - copied, partBytes(*from, lists));

    // Writes stay with the set written.
    to->RxContacts[5].Code = 99;
    to->LegacyBlobBytes[1] = 99;
    from->Channels[7].Name.assign(u"changed");
    EXPECT_EQ(from->RxContacts[5].Code, 6);
    EXPECT_EQ(from->LegacyBlobBytes[1], 2);
    EXPECT_EQ(to->Channels[7].Name.text(), u"seven");

    // Copied again: with sharing, only the page or two from wrote.
    copied = dataBytesCopied();
    copyParts(*from, *to, lists);
    EXPECT_TRUE(*to == *from);
    if (sharing())
        EXPECT_LE(dataBytesCopied() - copied, 2 * pageBytes() + from->LegacyBlobBytes.size());
    else
        EXPECT_EQ(dataBytesCopied() - copied, partBytes(*from, lists));
}

// A scratch set is filled anew by what makes it: it starts as plain memory,
// so that its writes copy no shared page first.
TEST_P(ListCopy, AScratchSetSharesNoPage)
{
    auto from = makeDataSet();
    auto to = makeDataSet();
    numberReceivedContacts(*from);
    copyParts(*from, *to, lists);

    auto scratch = scratchWith(*from, DataParts::all());
    EXPECT_TRUE(*scratch == *from);
    EXPECT_EQ(viewsOfBase(scratch.get()), 0);
    EXPECT_EQ(viewsOfBase(from.get()), sharing() ? 2 : 0);
}

// The snapshot of a set whose every page is written takes memory for one
// set with sharing, two without, even once both sets have been read whole.
// What the two sets hold is measured, not the process, whose memory moves
// with whatever else runs.
TEST_P(ListCopy, TakesTheMemoryOfOneSetWithSharingAndTwoWithout)
{
    const auto list = static_cast<double>(sizeof(DataSet::RxContacts));
    auto from = makeDataSet();
    auto to = makeDataSet();
    numberReceivedContacts(*from);
    copyParts(*from, *to, lists);
    std::int64_t sum = 0;
    for (int i = 0; i < RxContactCount; ++i)
        sum += from->RxContacts[i].Code + to->RxContacts[i].Code;
    EXPECT_EQ(sum, std::int64_t{RxContactCount} * (RxContactCount + 1));

    const auto held = static_cast<double>(heldBytes({from.get(), to.get()}));
    if (sharing()) {
        EXPECT_GT(held, 0.75 * list);
        EXPECT_LT(held, 1.25 * list);
    } else {
        EXPECT_GT(held, 1.75 * list);
    }
}

INSTANTIATE_TEST_SUITE_P(PageSharing, ListCopy, testing::Bool(),
                         [](const auto& info) { return info.param ? "Shared" : "Copied"; });

} // namespace
} // namespace qm
