#include "update/block_deletion.h"

#include "update_fixtures.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::setOf;

TEST(BlockDeletion, GroupsByNameInOrderOfFirstBlock)
{
    UpdateSet set = setOf({{u"A", 10, 0x100}, {u"B", 20, 0x200}, {u"A", 30, 0x300}});
    // Two blocks of one name: the second add replaced the first, so name
    // the third by hand.
    ASSERT_EQ(set.head.blockCount, 2);
    set = setOf({{u"A", 10, 0x100}, {u"B", 20, 0x200}, {u"C", 30, 0x300}});
    setByteText(set.blocks[2].blockName, std::string_view("A\0  ", 4));
    const BlockGroups groups = blockGroups(set);
    EXPECT_EQ(groups.names, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(groups.groupOf, (std::vector<int>{1, 2, 1}));
    // Names are written back cleaned.
    EXPECT_EQ(set.blocks[2].blockName[1], ' ');
}

TEST(BlockDeletion, DeletingANameRemovesItsBlocksAndMovesTheRestDown)
{
    UpdateSet set = setOf({{u"A", 10, 0x100, 1}, {u"B", 20, 0x200, 101}, {u"C", 30, 0x300, 151}});
    setByteText(set.blocks[2].blockName, "A");
    ASSERT_EQ(deleteBlocksNamed(set, "A"), DeleteResult::Deleted);
    ASSERT_EQ(set.head.blockCount, 1);
    EXPECT_EQ(set.head.dataLen, 20);
    EXPECT_EQ(set.blocks[0].dataOffset, 0);
    EXPECT_EQ(set.data, test::counting(20, 101));
    EXPECT_TRUE(isConsistent(set));
    EXPECT_EQ(deleteBlocksNamed(set, "A"), DeleteResult::NotFound);

    ASSERT_EQ(deleteBlocksNamed(set, "B"), DeleteResult::Deleted);
    EXPECT_EQ(set.head.blockCount, 0);
    EXPECT_EQ(set.head.dataLen, 0);
    EXPECT_TRUE(set.data.empty());
}

TEST(BlockDeletion, OneBlockIsTheLastOfItsNameAndAddress)
{
    UpdateSet set = setOf({{u"A", 10, 0x100, 1}, {u"B", 20, 0x200, 101}, {u"C", 30, 0x100, 151}});
    setByteText(set.blocks[2].blockName, "A");
    EXPECT_EQ(deleteOneBlock(set, "A", u"00000200"), DeleteResult::NotFound);
    ASSERT_EQ(deleteOneBlock(set, "A", u"00000100"), DeleteResult::Deleted);
    ASSERT_EQ(set.head.blockCount, 2);
    // The later block went; the order of the rest is kept.
    EXPECT_EQ(set.blocks[0].blockLen, 10);
    EXPECT_EQ(set.blocks[1].blockLen, 20);
    EXPECT_EQ(set.head.dataLen, 30);
}

TEST(BlockDeletion, ZeroLengthAndSharedBytes)
{
    UpdateSet set = setOf({{u"A", 10, 0x100}, {u"B", 20, 0x200}});
    UpdateBlock empty = set.blocks[1];
    setByteText(empty.blockName, "Z");
    empty.blockLen = 0;
    empty.dataOffset = 10;  // at the same offset as B: B keeps its offset
    set.blocks.push_back(empty);
    ++set.head.blockCount;
    const auto data = set.data;
    ASSERT_EQ(deleteBlock(set, 2), DeleteResult::Deleted);
    EXPECT_EQ(set.data, data);
    EXPECT_EQ(set.blocks[1].dataOffset, 10);

    // Two blocks naming the same bytes: deleting one would leave the other
    // pointing at bytes that are gone.
    set.blocks[1].dataOffset = 5;
    const UpdateSet before = set;
    EXPECT_EQ(deleteBlock(set, 0), DeleteResult::SharedData);
    EXPECT_EQ(deleteBlocksNamed(set, "A"), DeleteResult::SharedData);
    EXPECT_TRUE(test::sameSet(set, before));
}

} // namespace
} // namespace qm
