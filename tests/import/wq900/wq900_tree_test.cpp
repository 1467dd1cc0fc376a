// The WQ900 tree: an empty body's groups and the Option group's 147
// children, the channels with their two Response nodes, the digital APRS
// slots after AprsBsEnWait, flag bits and the stored talker-alias name, and
// the tree of a full body, which grows past its first 3,145,728 nodes.

#include "import/wq900/wq900_family.h"
#include "support/code_plugs.h"
#include "support/tree_nodes.h"
#include "support/wq900_files.h"

#include <gtest/gtest.h>

#include <memory>

namespace qm::wq900 {
namespace {

using namespace test::tree_nodes;

// Builds the WQ900 family's tree from a Body and checks its shape: the order of the top-level
// groups, fixed child counts, per-channel fields, APRS slots, Option values split out of flag
// bytes, and the raw stored alias text. Each test fills the fixture's body and then calls build()
// once. build() runs the engine over familyRow and treeTable() into the fixture's tree and returns
// that tree. The tree is read back through the tree_nodes helpers, which find nodes by name or by
// position among a parent's children. The last test builds from a full body and walks every node's
// parent and sibling links.
class Wq900Tree : public ::testing::Test {
protected:
    // Call only after the body is filled. The returned reference names the fixture's own tree
    // member, so it stays valid for the whole test.
    const StandardTree& build()
    {
        engine::buildTree(tree, familyRow, treeTable(), *body);
        return tree;
    }

    // Held by pointer so the last test can swap in test::fullWq900Body() before building. The
    // other tests edit this default body in place.
    std::unique_ptr<Body> body = std::make_unique<Body>();
    StandardTree tree;
};

TEST_F(Wq900Tree, AnEmptyBodyKeepsItsFixedItems)
{
    const StandardTree& t = build();
    // Even with nothing in use, all 27 groups appear in this fixed order. Groups whose items
    // depend on use stay empty, while the fixed tables checked below keep their full counts.
    EXPECT_EQ(namesOf(t, topLevel(t)),
              (std::vector<std::u16string>{u"Model", u"Band", u"Version", u"5Tone", u"DTMF", u"2Tone", u"Option",
                                           u"Alert", u"OneKey", u"Channel", u"Person", u"Zones", u"Scans", u"CBs",
                                           u"Contacts", u"RX_Contacts", u"PreSMSs", u"FMDadas", u"GCall_List",
                                           u"EMG_Codes", u"AutoRepFreqs", u"Tone2_Decodes", u"Opt_ToneTip",
                                           u"GpsExampleText", u"Wander_CHs", u"RomaZones", u"APRS"}));
    // The failure message narrows each UTF-16 code unit to a char, which is enough for these ASCII
    // names, so a failure says which group was not empty.
    for (std::u16string_view empty : {u"Channel", u"Person", u"Zones", u"Contacts", u"RX_Contacts", u"RomaZones"})
        EXPECT_TRUE(children(t, top(t, empty)).empty()) << std::string(empty.begin(), empty.end());
    EXPECT_EQ(children(t, top(t, u"EMG_Codes")).size(), 32u);
    EXPECT_EQ(children(t, top(t, u"AutoRepFreqs")).size(), 250u);
    EXPECT_EQ(children(t, top(t, u"Opt_ToneTip")).size(), 15u);
    std::int32_t oneKey = top(t, u"OneKey");
    EXPECT_EQ(children(t, oneKey).size(), 4u + 32u + 24u);
    // Among OneKey's 4 + 32 + 24 children, the OneKeys child looked up with 23 shows "23" as its
    // value.
    EXPECT_EQ(t.value(child(t, oneKey, u"OneKeys", 23)), u"23");

    std::vector<std::int32_t> option = children(t, top(t, u"Option"));
    // ASSERT stops the test here so the indexing below never runs past the end. Index 146 is the
    // last child.
    ASSERT_EQ(option.size(), 147u);
    const std::pair<std::size_t, std::u16string_view> named[] = {
        {12, u"MicLevel"},      {13, u"PF1_S"},          {22, u"PD_S"},          {23, u"PF1_L"},
        {32, u"PD_L"},          {33, u"RMV1"},           {79, u"VfoScanFreq0"},  {114, u"WanderEffectWait"},
        {118, u"AutoRepeaterB"}, {141, u"bkpic"},        {146, u"ExTxTalkAliasName"},
    };
    for (const auto& [at, name] : named)
        EXPECT_EQ(t.name(option[at]), name) << at;
    // Index 78 sits just before VfoScanFreq0 at 79.
    EXPECT_EQ(t.name(option[78]), u"DateDisKind");
}

// Channels 0 and 4001 in use, 1 unused and 2 with Valid -1: two items of 50
// children, the last two both Response, the second from ChOpt10.
TEST_F(Wq900Tree, ChannelsCarryResponseTwice)
{
    // Each used channel gets distinct Response and ChOpt10 values so the two Response nodes can be
    // told apart, and 32,767 must come out as its decimal text.
    for (int i : {0, 4001}) {
        body->Channels[static_cast<std::size_t>(i)].Valid = 1;
        body->Channels[static_cast<std::size_t>(i)].Response = 3;
        body->Channels[static_cast<std::size_t>(i)].ChOpt10 = 7;
        body->Channels[static_cast<std::size_t>(i)].Offset_Fre_Ex = 32'767;
    }
    // A Valid of -1 yields no item, just as the untouched channel 1 does. Only channels 0 and 4001
    // remain, each valued with its own index.
    body->Channels[2].Valid = -1;
    const StandardTree& t = build();
    std::vector<std::int32_t> channels = children(t, top(t, u"Channel"));
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(t.value(channels[0]), u"0");
    EXPECT_EQ(t.value(channels[1]), u"4001");
    std::vector<std::int32_t> fields = children(t, channels[1]);
    ASSERT_EQ(fields.size(), 50u);
    // Counted from 50 fields, these four are at 46 to 49. Offset_Fre_Ex is at 46, the first
    // Response at 48 carries 3, and the second at 49 carries ChOpt10's 7.
    EXPECT_EQ(namesOf(t, {fields.end() - 4, fields.end()}),
              (std::vector<std::u16string>{u"Offset_Fre_Ex", u"CurRoamZone", u"Response", u"Response"}));
    EXPECT_EQ(t.value(fields[46]), u"32767");
    EXPECT_EQ(t.value(fields[48]), u"3");
    EXPECT_EQ(t.value(fields[49]), u"7");
}

TEST_F(Wq900Tree, SlotsAfterAprsBsEnWaitFlagBitsAndTheStoredAliasName)
{
    // Distinct values let each checked position be matched to its source. The two flag bytes mix
    // ones and zeros.
    body->Aprs.AprsBsEnWait = 9;
    body->Aprs.DigiAprsSlot = {1, 2, 3, 4, 5, 6, 7, 8};
    body->Option.LockFlags = 0xA5;
    body->Option.DisplayFlags = 0xF3;
    body->TxAlias.ExTxTalkAliasName.assignWithNul(u"Me");
    const StandardTree& t = build();

    std::vector<std::int32_t> aprs = children(t, top(t, u"APRS"));
    ASSERT_EQ(aprs.size(), 51u);
    // With 51 APRS children, end - 10 is index 41, so AprsBsEnWait sits at 42 and the eight slots
    // fill 43 to 50.
    EXPECT_EQ(namesOf(t, {aprs.end() - 10, aprs.end() - 7}),
              (std::vector<std::u16string>{u"AprsRoamSet", u"AprsBsEnWait", u"DigiAprsSlot0"}));
    EXPECT_EQ(t.value(aprs[42]), u"9");
    EXPECT_EQ(t.name(aprs[50]), u"DigiAprsSlot7");
    EXPECT_EQ(t.value(aprs[50]), u"8");

    std::int32_t option = top(t, u"Option");
    // Each name is a value the tree splits out of LockFlags or DisplayFlags. KeyVoiceSet's 15
    // shows that one item can take several bits.
    const std::pair<std::u16string_view, std::u16string_view> expected[] = {
        {u"ForcedLock", u"1"},    {u"CallSignRedDis", u"0"}, {u"DisUnitSet", u"1"},        {u"Knob_Lock", u"0"},
        {u"Keyboard_Lock", u"0"}, {u"SideKey_Lock", u"1"},   {u"WorkCharDisColour", u"0"}, {u"WorkBackPic", u"1"},
        {u"TxLastCallDis", u"1"}, {u"SmsFormat", u"1"},      {u"KeyVoiceSet", u"15"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(t.value(child(t, option, name)), value) << std::string(name.begin(), name.end());
    std::u16string alias(t.value(child(t, option, u"ExTxTalkAliasName")));
    // The stored buffer comes through as is: the two letters, the NUL that assignWithNul writes,
    // then 24 spaces, 27 code units in all.
    EXPECT_EQ(alias, std::u16string(u"Me") + u'\0' + std::u16string(24, u' '));
}

// A full body: 4,356,023 nodes, far past the 3,145,728 the tree starts
// with; every node's links agree with its parent's, the first nodes keep
// their texts, and every received contact up to 299,999 is there.
TEST_F(Wq900Tree, AFullBodyGrowsTheTreeWithEveryNodeIntact)
{
    body = test::fullWq900Body();
    const StandardTree& t = build();
    // ASSERT because the loop below walks node numbers up to count().
    ASSERT_EQ(t.count(), 4'356'023);

    std::int64_t linked = 0;
    // Each node's children are walked from firstChild. Every child must name this node as parent
    // and the child before it as prevSibling, and the last one reached must be lastChild, so a
    // childless node must have lastChild None.
    for (std::int32_t n = 0; n < t.count(); ++n) {
        std::int32_t last = None;
        for (std::int32_t c = t.node(n).firstChild; c != None; c = t.node(c).nextSibling) {
            ASSERT_EQ(t.node(c).parent, n);
            ASSERT_EQ(t.node(c).prevSibling, last);
            last = c;
            ++linked;
        }
        ASSERT_EQ(t.node(n).lastChild, last);
    }
    // Children are counted through their parents, and top-level nodes have no parent. The sum
    // matches the count when every node sits under exactly one parent or at top level.
    EXPECT_EQ(linked + static_cast<std::int64_t>(topLevel(t).size()), t.count());

    EXPECT_EQ(t.value(0), u"WQ900");
    EXPECT_EQ(t.value(top(t, u"Version")), u"V102");
    std::vector<std::int32_t> received = children(t, top(t, u"RX_Contacts"));
    ASSERT_EQ(received.size(), 300'000u);
    for (int i : {0, 199'999, 200'000, 299'999}) {
        std::int32_t item = received[static_cast<std::size_t>(i)];
        // An item's value is its contact's name from the ninth code unit on, while its Name child
        // holds the whole name.
        EXPECT_EQ(t.value(item), test::numberedContact(i).Name.text().substr(8)) << i;
        EXPECT_EQ(t.value(child(t, item, u"Name")), test::numberedContact(i).Name.text()) << i;
    }
    // The last received contact lies beyond node 3,145,728, so it was placed after the tree grew.
    EXPECT_GT(received[299'999], 3'145'728);
    // APRS is the last group, so its last slot is the last node made.
    EXPECT_EQ(t.name(t.count() - 1), u"DigiAprsSlot7");
}

} // namespace
} // namespace qm::wq900
