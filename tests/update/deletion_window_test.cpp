/*
 * Tests the deletion window's node list against its update set. keys() flattens each node into
 * "key=text", so the whole tree compares as one vector after load() and after each deleteNode().
 */
#include "update/deletion_window.h"

#include "program/program_context.h"
#include "support/scripted_ui.h"
#include "update_fixtures.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

std::vector<std::u16string> keys(const DeletionWindow& w)
{
    std::vector<std::u16string> k;
    for (const auto& n : w.nodes())
        k.push_back(n.key + u"=" + n.text);
    return k;
}

TEST(DeletionWindow, TreeOfNamesWithTheirBlocksAndDeletionByNode)
{
    ProgramContext ctx;
    UpdateState update;
    test::ScriptedUi ui;
    update.set = test::setOf({{u"A", 10, 0x100}, {u"B", 20, 0x200}, {u"C", 30, 0x300}});
    setByteText(update.set.blocks[2].blockName, "A");
    DeletionWindow window(ctx, update, ui);
    window.load();
    // Group nodes are N000 plus the group number (1-based, names in order of first block). Block
    // nodes add the block's index, and their text is the start address in eight hex digits. N00012
    // is group 1's block 2, the third block renamed to A.
    EXPECT_EQ(keys(window), (std::vector<std::u16string>{u"N0001=A", u"N0002=B", u"N00010=00000100",
                                                         u"N00021=00000200", u"N00012=00000300"}));
    // One block: its node goes, its group stays.
    window.deleteNode(u"N00012");
    EXPECT_EQ(update.set.head.blockCount, 2);
    EXPECT_EQ(keys(window),
              (std::vector<std::u16string>{u"N0001=A", u"N0002=B", u"N00010=00000100", u"N00021=00000200"}));
    // A name: its blocks and all its nodes go.
    window.deleteNode(u"N0001");
    EXPECT_EQ(update.set.head.blockCount, 1);
    EXPECT_EQ(update.set.head.dataLen, 20);
    EXPECT_EQ(keys(window), (std::vector<std::u16string>{u"N0002=B", u"N00021=00000200"}));
    window.deleteNode(u"N00021");
    // A group left without blocks deletes nothing and goes.
    window.deleteNode(u"N0002");
    EXPECT_TRUE(window.nodes().empty());
    EXPECT_EQ(update.set.head.blockCount, 0);
    // None of the deletions above, including the empty group, showed a message.
    EXPECT_TRUE(ui.messages.empty());
    // A key that no node has; the test only needs the call to return.
    window.deleteNode(u"N0009");
}

} // namespace
} // namespace qm
