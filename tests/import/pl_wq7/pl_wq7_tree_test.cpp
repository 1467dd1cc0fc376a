// The PL-WQ7 tree: the K212RX tree with the PL-WQ7's own nodes.

#include "import/pl_wq7/pl_wq7_family.h"
#include "support/tree_nodes.h"

#include <gtest/gtest.h>

#include <memory>

namespace qm::pl_wq7 {
namespace {

using namespace test::tree_nodes;

// Each test sets fields on *body first and then calls build, which fills tree from that body;
// optionValue reads tree and so only has something to find after build has run.
class PlWq7Tree : public ::testing::Test {
protected:
    const StandardTree& build()
    {
        // Builds from familyRow and treeTable() with the body as it stands at this call, so every
        // body edit a test wants seen must come before it.
        engine::buildTree(tree, familyRow, treeTable(), *body);
        return tree;
    }
    std::u16string optionValue(std::u16string_view name) const
    {
        // Looks the name up among the children of the top-level Option node and returns its value
        // as a new string.
        return std::u16string(tree.value(child(tree, top(tree, u"Option"), name)));
    }

    std::unique_ptr<Body> body = std::make_unique<Body>();
    StandardTree tree;
};

TEST_F(PlWq7Tree, TopLevelNodesInOrder)
{
    const StandardTree& t = build();
    // All 26 top-level names are compared as one list, so order counts as well as presence.
    EXPECT_EQ(namesOf(t, topLevel(t)),
              (std::vector<std::u16string>{u"Model", u"Band", u"Version", u"5Tone", u"DTMF", u"2Tone", u"Option",
                                           u"Alert", u"OneKey", u"Channel", u"Person", u"Zones", u"Scans", u"CBs",
                                           u"Contacts", u"RX_Contacts", u"PreSMSs", u"FMDadas", u"GCall_List",
                                           u"EMG_Codes", u"AutoRepFreqs", u"Tone2_Decodes", u"Opt_ToneTip",
                                           u"GpsExampleText", u"Wander_CHs", u"APRS"}));
    struct Count {
        std::u16string_view node;
        std::size_t children;
    };
    // Expected counts are written as sums of their groups: 5Tone 15 + 1 + 16 + 2 + 100 + 1 = 135,
    // Option 73 + 25 + 26 = 124, OneKey 4 + 32 + 18 = 54; RX_Contacts and Wander_CHs have no
    // children with the default body.
    const Count counts[] = {
        {u"5Tone", 15 + 1 + 16 + 2 + 100 + 1}, {u"Option", 73 + 25 + 26}, {u"Alert", 22},
        {u"OneKey", 4 + 32 + 18}, {u"RX_Contacts", 0}, {u"AutoRepFreqs", 250}, {u"Wander_CHs", 0},
        {u"Opt_ToneTip", 15}, {u"APRS", 28},
    };
    for (const Count& c : counts)
        EXPECT_EQ(children(t, top(t, c.node)).size(), c.children) << std::string(c.node.begin(), c.node.end());
    std::int32_t tone5 = top(t, u"5Tone");
    // Index 15 is the first child after the opening group of 15, so UncodeTones starts the second
    // group.
    EXPECT_EQ(t.name(children(t, tone5)[15]), u"UncodeTones");
    EXPECT_EQ(child(t, top(t, u"Option"), u"StartChUse"), None);
    EXPECT_EQ(child(t, top(t, u"Option"), u"BookOwnId"), None);
    std::int32_t aprs = top(t, u"APRS");
    EXPECT_EQ(t.name(children(t, aprs).front()), u"AprsUpDate");
    EXPECT_EQ(t.name(children(t, aprs).back()), u"AprsPrewave");
    EXPECT_EQ(child(t, aprs, u"DigiUpId"), None);
}

TEST_F(PlWq7Tree, FlagBytesSplitIntoTheirNodes)
{
    // Both flag bytes are split into separate Option children; values above 1, such as KeyVoiceSet
    // 15, come from fields several bits wide, since 15 needs four set bits.
    body->Option.LockFlags = 0xC5;
    body->Option.DisplayFlags = 0xFF;
    build();
    const std::pair<std::u16string_view, std::u16string_view> expected[] = {
        {u"ForcedLock", u"1"}, {u"CallSignRedDis", u"0"}, {u"DisUnitSet", u"1"},    {u"Knob_Lock", u"0"},
        {u"Keyboard_Lock", u"0"}, {u"SideKey_Lock", u"0"}, {u"AutoRepeaterB", u"3"}, {u"TxLastCallDis", u"1"},
        {u"SmsFormat", u"1"},  {u"KeyVoiceSet", u"15"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(optionValue(name), value) << std::string(name.begin(), name.end());
}

TEST_F(PlWq7Tree, ListsOfThePlWq7)
{
    // Only the last index is marked valid, so exactly one RX_Contact appears; its value is the
    // index 159999 while its ID child holds the stored 160000.
    body->RxContacts[159'999].ID = 160'000;
    body->RxContacts[159'999].Valid = 1;
    body->RxContacts[3].Valid = 0;
    body->RoamChannels[4].Valid = 1;
    body->RoamChannels[4].RX_Freq = 439.5;
    // A Valid of -1 does not list the entry: only entry 4 appears under Wander_CHs.
    body->RoamChannels[5].Valid = -1;
    // AutoRepFreqs lists all 250 entries whatever they hold, each named by its index, and entry
    // 249 takes its value 5 from RepFreq.
    body->AutoRepFreqs[249].RepFreq = 5;
    body->AutoRepFreqs[249].DeCtcSet = 9;
    // Marks one channel valid so that Channel has a CH child to inspect.
    body->Channels[0].Valid = 1;
    const StandardTree& t = build();

    std::vector<std::int32_t> received = children(t, top(t, u"RX_Contacts"));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(t.name(received[0]), u"RX_Contact");
    EXPECT_EQ(t.value(received[0]), u"159999");
    EXPECT_EQ(t.value(child(t, received[0], u"ID")), u"160000");

    std::vector<std::int32_t> roaming = children(t, top(t, u"Wander_CHs"));
    ASSERT_EQ(roaming.size(), 1u);
    EXPECT_EQ(t.value(roaming[0]), u"4");
    EXPECT_EQ(namesOf(t, children(t, roaming[0])),
              (std::vector<std::u16string>{u"Valid", u"RX_Freq", u"TX_Freq", u"CC", u"Slot", u"WCName"}));
    EXPECT_EQ(t.value(child(t, roaming[0], u"RX_Freq")), u"439.5");

    std::vector<std::int32_t> offsets = children(t, top(t, u"AutoRepFreqs"));
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        // Names are the decimal index widened digit by digit, 0 to 249.
        std::string digits = std::to_string(i);
        EXPECT_EQ(t.name(offsets[i]), std::u16string(digits.begin(), digits.end()));
    }
    EXPECT_EQ(t.value(offsets[249]), u"5");

    std::int32_t channel = child(t, top(t, u"Channel"), u"CH");
    EXPECT_EQ(t.name(children(t, channel).back()), u"simplex");
    EXPECT_EQ(child(t, channel, u"DigiAprsUpDate"), None);
}

} // namespace
} // namespace qm::pl_wq7
