// The K414RXMK tree: an empty body's groups, the in-use rule and item
// values, member lists, text and number values, flag bits and the stored
// talker-alias name.

#include "import/k414rxmk/k414rxmk_family.h"
#include "support/tree_nodes.h"

#include <gtest/gtest.h>

#include <memory>

namespace qm::k414rxmk {
namespace {

using namespace test::tree_nodes;

// Fixture: each test first sets fields on a fresh Body through body, then calls build(), which
// fills tree from that body through the family's table.
class K414RxmkTree : public ::testing::Test {
protected:
    // Reads body at the time of the call, so fields set after build() do not show. The returned
    // reference is the fixture's own tree.
    const StandardTree& build()
    {
        engine::buildTree(tree, familyRow, treeTable(), *body);
        return tree;
    }

    std::unique_ptr<Body> body = std::make_unique<Body>();
    StandardTree tree;
};

TEST_F(K414RxmkTree, AnEmptyBodyKeepsItsFixedItems)
{
    const StandardTree& t = build();
    // An empty body still yields all 27 top-level groups, in this order.
    EXPECT_EQ(namesOf(t, topLevel(t)),
              (std::vector<std::u16string>{u"Model", u"Band", u"Version", u"5Tone", u"DTMF", u"2Tone", u"Option",
                                           u"Alert", u"OneKey", u"Channel", u"Person", u"Zones", u"Scans", u"CBs",
                                           u"Contacts", u"RX_Contacts", u"PreSMSs", u"FMDadas", u"GCall_List",
                                           u"EMG_Codes", u"AutoRepFreqs", u"Tone2_Decodes", u"Opt_ToneTip",
                                           u"GpsExampleText", u"Wander_CHs", u"RomaZones", u"APRS"}));
    // These groups list only records in use, so with nothing valid they have no items.
    for (std::u16string_view empty : {u"Channel", u"Person", u"Zones", u"Contacts", u"RX_Contacts"})
        EXPECT_TRUE(children(t, top(t, empty)).empty()) << std::string(empty.begin(), empty.end());
    // Fixed lists keep every item whatever the body holds: 32 emergency codes, 250 repeater
    // frequencies and 15 tone tips.
    EXPECT_EQ(children(t, top(t, u"EMG_Codes")).size(), 32u);
    EXPECT_EQ(children(t, top(t, u"AutoRepFreqs")).size(), 250u);
    EXPECT_EQ(children(t, top(t, u"Opt_ToneTip")).size(), 15u);
    std::int32_t tone5 = top(t, u"5Tone");
    // InfoCode items show their index plus one: index 15 reads "16" and index 16 does not exist,
    // so there are 16 of them. Info holds 100 the same way.
    EXPECT_EQ(t.value(child(t, tone5, u"InfoCode")), u"1");
    EXPECT_EQ(t.value(child(t, tone5, u"InfoCode", 15)), u"16");
    EXPECT_EQ(child(t, tone5, u"InfoCode", 16), None);
    EXPECT_EQ(t.value(child(t, tone5, u"Info", 99)), u"100");
    EXPECT_EQ(child(t, tone5, u"Info", 100), None);
    // AutoRepFreqs items are named by their index from 0, so the last of 250 is "249".
    EXPECT_EQ(t.name(children(t, top(t, u"AutoRepFreqs"))[249]), u"249");
}

TEST_F(K414RxmkTree, RecordsInUseWithTheirFields)
{
    // Only Valid == 1 counts as in use: channel 18 (0) and channel 19 (-1) are left out, so the
    // group has one item, and its value is its slot number 17.
    body->Channels[17].Valid = 1;
    body->Channels[17].RX_Fre = 146.52;
    body->Channels[17].Offset_Fre = 438;
    // Seven characters with NULs and spaces after "ABC". The Name value reads "ABC", cut before
    // the NULs and padding.
    body->Channels[17].Name.assign(std::u16string(u"ABC\0\0  ", 7));
    body->Channels[18].Valid = 0;
    body->Channels[19].Valid = -1;
    body->Zones[4].Valid = 1;
    body->Zones[4].CHs = 3;
    body->Zones[4].CH_Index[0] = 9;
    body->Zones[4].CH_Index[1] = 2;
    body->Zones[4].CH_Index[2] = 7;
    body->ScanLists[1].Valid = 1;
    body->ScanLists[1].CHs = 1;
    body->ScanLists[1].CH_Index[0] = 5;
    body->ScanLists[1].Zone_Index[0] = 3;
    const StandardTree& t = build();

    std::vector<std::int32_t> channels = children(t, top(t, u"Channel"));
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(t.value(channels[0]), u"17");
    std::vector<std::int32_t> fields = children(t, channels[0]);
    // Each channel item has 54 fields, and the last five come in this order.
    ASSERT_EQ(fields.size(), 54u);
    EXPECT_EQ(namesOf(t, {fields.end() - 5, fields.end()}),
              (std::vector<std::u16string>{u"roam_forbid", u"set_tdma_item_en", u"NormalEmgCode", u"mul_emg",
                                           u"random_emg"}));
    EXPECT_EQ(t.value(child(t, channels[0], u"RX_Fre")), u"146.52");
    EXPECT_EQ(t.value(child(t, channels[0], u"Offset_Fre")), u"438");
    EXPECT_EQ(t.value(child(t, channels[0], u"Name")), u"ABC");

    // Zone 4 is the only zone in use, so it is the first item. Its CHs node shows the member count
    // 3 and has one child per CH_Index entry in order, so the third reads 7.
    std::int32_t members = child(t, children(t, top(t, u"Zones"))[0], u"CHs");
    EXPECT_EQ(t.value(members), u"3");
    std::vector<std::int32_t> zoneMembers = children(t, members);
    ASSERT_EQ(zoneMembers.size(), 3u);
    EXPECT_EQ(t.value(zoneMembers[2]), u"7");

    // Each scan-list member gives two children, a channel index and a zone index. Here the second
    // reads Zone_Index[0] = 3.
    std::int32_t scanMembers = child(t, children(t, top(t, u"Scans"))[0], u"CHs");
    EXPECT_EQ(namesOf(t, children(t, scanMembers)), (std::vector<std::u16string>{u"CH_Index", u"Zone_Index"}));
    EXPECT_EQ(t.value(children(t, scanMembers)[1]), u"3");
}

TEST_F(K414RxmkTree, FlagBitsAndTheStoredAliasName)
{
    // 0xA5 read from bit 0 up is 1,0,1,0,0,1,0,1, the eight lock and display flags in the order
    // below. In 0x5E, bit 0 is 0 (TxLastCallDis), bit 1 is 1 (SmsFormat), and 0x5E >> 4 = 5 gives
    // KeyVoiceSet.
    body->Option.LockFlags = 0xA5;
    body->Option.DisplayFlags = 0x5E;
    // This name is stored with its NUL. Its value keeps the NUL and the padding: "Me", the NUL and
    // 24 spaces, 27 characters in all, unlike a channel Name, which is cut.
    body->TxAlias.ExTxTalkAliasName.assignWithNul(u"Me");
    const StandardTree& t = build();
    std::int32_t option = top(t, u"Option");
    const std::pair<std::u16string_view, std::u16string_view> expected[] = {
        {u"ForcedLock", u"1"},    {u"CallSignRedDis", u"0"}, {u"DisUnitSet", u"1"},        {u"Knob_Lock", u"0"},
        {u"Keyboard_Lock", u"0"}, {u"SideKey_Lock", u"1"},   {u"WorkCharDisColour", u"0"}, {u"WorkBackPic", u"1"},
        {u"TxLastCallDis", u"0"}, {u"SmsFormat", u"1"},      {u"KeyVoiceSet", u"5"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(t.value(child(t, option, name)), value) << std::string(name.begin(), name.end());
    std::u16string alias(t.value(child(t, option, u"ExTxTalkAliasName")));
    EXPECT_EQ(alias.size(), 27u);
    EXPECT_EQ(alias, std::u16string(u"Me") + u'\0' + std::u16string(24, u' '));
    // Checks the order of Option's children at positions 16 and 25.
    EXPECT_EQ(t.name(children(t, option)[16]), u"PF1_S");
    EXPECT_EQ(t.name(children(t, option)[25]), u"P2_L");
}

} // namespace
} // namespace qm::k414rxmk
