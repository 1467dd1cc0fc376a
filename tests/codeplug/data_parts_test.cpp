// Data sets and their parts: a new set is all zeros, every member of a set
// belongs to a part, and a scratch set is committed by copying its parts
// back or by exchanging the two sets, whichever copies fewer bytes.

#include "codeplug/data_parts.h"
#include "support/code_plugs.h"

#include <gtest/gtest.h>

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
    // lie outside the parts; the smallest member is larger than both.
    std::size_t outside = sizeof(DataSet) - partBytes(*empty, DataParts::all());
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

} // namespace
} // namespace qm
