// The K414RX tree: its top-level nodes, the node counts of its groups and
// items, and the nodes it has of its own.

#include "import/k414rx/k414rx_family.h"
#include "support/tree_nodes.h"

#include <gtest/gtest.h>

#include <memory>

namespace qm::k414rx {
namespace {

using namespace test::tree_nodes;

// The node and everything below it.
std::size_t subtreeSize(const StandardTree& t, std::int32_t node)
{
    // Counts the node itself and then adds each child's subtree recursively. A leaf counts as 1,
    // so a node with three leaf children gives 4.
    std::size_t n = 1;
    for (std::int32_t c : children(t, node))
        n += subtreeSize(t, c);
    return n;
}

class K414RxTree : public ::testing::Test {
protected:
    const StandardTree& build()
    {
        engine::buildTree(tree, familyRow, treeTable(), *body);
        return tree;
    }

    std::unique_ptr<Body> body = std::make_unique<Body>();
    StandardTree tree;
};

TEST_F(K414RxTree, TopLevelNodesAndTheirSizes)
{
    // Only channel 7 is marked valid, so the single CH node under Channel shows the value "7".
    body->Channels[7].Valid = 1;
    const StandardTree& t = build();
    EXPECT_EQ(namesOf(t, topLevel(t)),
              (std::vector<std::u16string>{u"Model", u"Band", u"Version", u"5Tone", u"DTMF", u"2Tone", u"Option",
                                           u"Alert", u"OneKey", u"Channel", u"Person", u"Zones", u"Scans", u"CBs",
                                           u"Contacts", u"RX_Contacts", u"PreSMSs", u"FMDadas", u"GCall_List",
                                           u"EMG_Codes", u"AutoRepFreqs", u"Tone2_Decodes", u"Opt_ToneTip",
                                           u"GpsExampleText", u"Wander_CHs", u"RomaZones", u"APRS"}));
    EXPECT_EQ(subtreeSize(t, top(t, u"5Tone")), 1'048u);
    EXPECT_EQ(subtreeSize(t, top(t, u"DTMF")), 74u);
    struct Count {
        std::u16string_view node;
        std::size_t children;
    };
    // RX_Contacts has no children because no received contact is set in the fresh body.
    // AutoRepFreqs has 250 children even so.
    const Count counts[] = {
        {u"Alert", 22},       {u"OneKey", 4 + 32 + 18}, {u"Option", 120 + 34}, {u"APRS", 52},
        {u"Opt_ToneTip", 15}, {u"RX_Contacts", 0},      {u"AutoRepFreqs", 250},
    };
    for (const Count& c : counts)
        EXPECT_EQ(children(t, top(t, c.node)).size(), c.children) << std::string(c.node.begin(), c.node.end());

    std::int32_t channel = child(t, top(t, u"Channel"), u"CH");
    EXPECT_EQ(t.value(channel), u"7");
    std::vector<std::int32_t> fields = children(t, channel);
    // ASSERT rather than EXPECT, because fields.end() - 5 below needs at least five entries to
    // exist.
    ASSERT_EQ(fields.size(), 54u);
    EXPECT_EQ(namesOf(t, {fields.end() - 5, fields.end()}),
              (std::vector<std::u16string>{u"roam_forbid", u"set_tdma_item_en", u"NormalEmgCode", u"mul_emg",
                                           u"random_emg"}));

    // The further options follow KeyVoiceSet; AnaAprsBusy stands before the slots.
    std::vector<std::int32_t> options = children(t, top(t, u"Option"));
    // Options 0 to 119 end with KeyVoiceSet, and the further options start at index 120 with
    // AutoRepeaterB. This split matches the 120 + 34 count above.
    EXPECT_EQ(t.name(options[119]), u"KeyVoiceSet");
    EXPECT_EQ(t.name(options[120]), u"AutoRepeaterB");
    EXPECT_EQ(t.name(options.back()), u"ExTxTalkAliasName");
    EXPECT_NE(child(t, top(t, u"Option"), u"bkpic"), None);
    std::vector<std::int32_t> aprs = children(t, top(t, u"APRS"));
    EXPECT_EQ(t.name(aprs[43]), u"AnaAprsBusy");
    EXPECT_EQ(t.name(aprs[44]), u"DigiAprsSlot0");
}

TEST_F(K414RxTree, FlagBytesAndTheStoredAliasName)
{
    // 0xC5 sets some bits of LockFlags and clears others, so the expected list below checks both 0
    // and 1. DisplayFlags of 0xFF sets every bit, and KeyVoiceSet reads 15 from it.
    body->Option.LockFlags = 0xC5;
    body->Option.DisplayFlags = 0xFF;
    // The node shows the whole stored text, not just up to the NUL. Here that is "Me", a NUL and
    // 24 blanks, 27 units in all.
    body->TxAlias.ExTxTalkAliasName.assignWithNul(u"Me");
    const StandardTree& t = build();
    std::int32_t option = top(t, u"Option");
    const std::pair<std::u16string_view, std::u16string_view> expected[] = {
        {u"ForcedLock", u"1"},    {u"CallSignRedDis", u"0"}, {u"DisUnitSet", u"1"},        {u"Knob_Lock", u"0"},
        {u"Keyboard_Lock", u"0"}, {u"SideKey_Lock", u"0"},   {u"WorkCharDisColour", u"1"}, {u"WorkBackPic", u"1"},
        {u"TxLastCallDis", u"1"}, {u"SmsFormat", u"1"},      {u"KeyVoiceSet", u"15"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(t.value(child(t, option, name)), value) << std::string(name.begin(), name.end());
    EXPECT_EQ(t.value(child(t, option, u"ExTxTalkAliasName")),
              std::u16string(u"Me") + u'\0' + std::u16string(24, u' '));
}

TEST_F(K414RxTree, BandTextsByCode)
{
    // Code 0 gives one range per band, and code 10 gives separate Rx and Tx ranges. Codes 16 and
    // -1 both give empty text.
    const std::pair<std::int16_t, std::u16string_view> cases[] = {
        {0, u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}"},
        {10, u"UHF{Rx(400 - 480 MHz) Tx(420 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}"},
        {15, u"UHF{420 - 450 MHz} VHF{144 - 148 MHz}"},
        {16, u""},
        {-1, u""},
    };
    for (const auto& [code, text] : cases) {
        body->Head.Band = code;
        EXPECT_EQ(build().value(top(tree, u"Band")), text) << code;
    }
}

TEST_F(K414RxTree, RoamingZonesWithTheirMembers)
{
    // Only roaming zone 3 is valid, so RomaZones has one child. That child's value is the slot
    // index 3, not the ID 4.
    body->RoamZones[3].ID = 4;
    body->RoamZones[3].Valid = 1;
    body->RoamZones[3].RomaCH_Count = 2;
    // The index array is cleared first, so only entry 1 carries a nonzero member, 250.
    body->RoamZones[3].RomaCH_Index = {};
    body->RoamZones[3].RomaCH_Index[1] = 250;
    const StandardTree& t = build();
    std::vector<std::int32_t> zones = children(t, top(t, u"RomaZones"));
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(t.value(zones[0]), u"3");
    EXPECT_EQ(namesOf(t, children(t, zones[0])),
              (std::vector<std::u16string>{u"ID", u"Valid", u"Name", u"RomaCH_Count"}));
    // The members hang under RomaCH_Count, one child per counted member. Its second child shows
    // entry 1, which is 250.
    std::int32_t count = child(t, zones[0], u"RomaCH_Count");
    EXPECT_EQ(t.value(count), u"2");
    EXPECT_EQ(t.value(children(t, count)[1]), u"250");
}

} // namespace
} // namespace qm::k414rx
