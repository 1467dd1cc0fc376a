// The K393RX tree: the K414RX tree less the K414RX's own nodes, with twenty
// side keys and 24 one-touch keys.

#include "import/k393rx/k393rx_family.h"
#include "support/tree_nodes.h"

#include <gtest/gtest.h>

#include <memory>

namespace qm::k393rx {
namespace {

using namespace test::tree_nodes;

// Each test first sets fields on the heap-held body, then calls build. build can be called more
// than once, and each call fills the same member tree again.
class K393RxTree : public ::testing::Test {
protected:
    const StandardTree& build()
    {
        // buildTree fills the member tree from the body, using the family row and tree table. The
        // reference returned is to that member, so the band loop below can call top(tree, ...)
        // right after build.
        engine::buildTree(tree, familyRow, treeTable(), *body);
        return tree;
    }

    std::unique_ptr<Body> body = std::make_unique<Body>();
    StandardTree tree;
};

TEST_F(K393RxTree, NodesOfTheK393Rx)
{
    // Marking channel 4001 valid makes the Channel group carry a CH node with value "4001". Side
    // key 19 set to 7 is read back as PD_L, the 33rd Option child, with value "7".
    body->Channels[4001].Valid = 1;
    body->SideKeys[19] = 7;
    const StandardTree& t = build();
    EXPECT_EQ(t.name(topLevel(t)[25]), u"RomaZones");
    struct Count {
        std::u16string_view node;
        std::size_t children;
    };
    // The Alert and Opt_ToneTip counts match the K414RX's. OneKey ends with 24 one-touch keys
    // instead of 18, and Option and APRS have fewer children.
    const Count counts[] = {
        {u"Alert", 22}, {u"OneKey", 4 + 32 + 24}, {u"Option", 118 + 29}, {u"APRS", 51}, {u"Opt_ToneTip", 15},
    };
    for (const Count& c : counts)
        EXPECT_EQ(children(t, top(t, c.node)).size(), c.children) << std::string(c.node.begin(), c.node.end());

    std::int32_t channel = child(t, top(t, u"Channel"), u"CH");
    EXPECT_EQ(t.value(channel), u"4001");
    EXPECT_EQ(children(t, channel).size(), 49u);
    EXPECT_EQ(t.name(children(t, channel).back()), u"Response");

    std::int32_t option = top(t, u"Option");
    std::vector<std::int32_t> options = children(t, option);
    EXPECT_EQ(t.name(options[13]), u"PF1_S");
    EXPECT_EQ(t.name(options[32]), u"PD_L");
    EXPECT_EQ(t.value(options[32]), u"7");
    // child returns None for a name that is not among the node's children, so each of these must
    // be missing from Option.
    for (std::u16string_view absent : {u"PowerSave", u"FailAlarm", u"AprsUpDate", u"AprsDistanceDis", u"MenuLowPower",
                                       u"ComVersion"})
        EXPECT_EQ(child(t, option, absent), None) << std::string(absent.begin(), absent.end());
    EXPECT_EQ(child(t, top(t, u"APRS"), u"AnaAprsBusy"), None);

    std::vector<std::int32_t> keys = children(t, top(t, u"OneKey"));
    // The last one-touch node carries the value 23, the zero-based index of the 24th key.
    EXPECT_EQ(t.value(keys.back()), u"23");
    EXPECT_EQ(t.value(child(t, keys.back(), u"MenuType")), u"0");
}

TEST_F(K393RxTree, BandTextsOfTheK393Rx)
{
    const std::pair<std::int16_t, std::u16string_view> cases[] = {
        {10, u"UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}"},
        {15, u"UHF{430 - 440 MHz} MHF{222 - 225 MHz} VHF{144 - 148 MHz}"},
        {16, u""},
    };
    // Band code 16 yields empty band text.
    for (const auto& [code, text] : cases) {
        body->Head.Band = code;
        EXPECT_EQ(build().value(top(tree, u"Band")), text) << code;
    }
}

} // namespace
} // namespace qm::k393rx
