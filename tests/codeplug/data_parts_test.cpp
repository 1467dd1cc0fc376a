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

class CommitScratch : public ::testing::Test {
protected:
    CommitScratch()
    {
        test::randomizeCodePlug(*target, 1);
        test::randomizeCodePlug(*source, 2);
    }

    // target as a commit of parts from source must leave it.
    std::unique_ptr<DataSet> expected(DataParts parts)
    {
        auto e = std::make_unique<DataSet>(*target);
        copyParts(*source, *e, parts);
        return e;
    }

    std::unique_ptr<DataSet> target = makeDataSet();
    std::unique_ptr<DataSet> source = makeDataSet();
};

TEST_F(CommitScratch, FewPartsAreCopiedBack)
{
    const DataParts parts{DataPart::Channels, DataPart::Zones};
    auto want = expected(parts);
    const DataSet* before = target.get();
    std::uint64_t copied = dataBytesCopied();

    commitScratch(target, scratchWith(*source, parts), parts);
    EXPECT_EQ(target.get(), before);
    EXPECT_TRUE(test::equalDataSets(*want, *target));
    EXPECT_EQ(dataBytesCopied() - copied, 2 * partBytes(*source, parts));  // into the scratch set and back
}

TEST_F(CommitScratch, MostPartsAreCommittedByExchangingTheSets)
{
    const DataParts parts = DataParts::all().without(DataPart::Channels);
    auto want = expected(parts);
    const DataSet* before = target.get();
    std::uint64_t copied = dataBytesCopied();

    commitScratch(target, scratchWith(*source, parts), parts);
    EXPECT_NE(target.get(), before);
    EXPECT_TRUE(test::equalDataSets(*want, *target));
    EXPECT_EQ(dataBytesCopied() - copied, partBytes(*source, DataParts::all()));  // each part once
}

} // namespace
} // namespace qm
