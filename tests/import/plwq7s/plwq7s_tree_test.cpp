// The PLWQ7S tree: an empty body's groups and the Option children, the
// in-use rule and item values, the channel's last bytes, member lists and
// their limits, the APRS slots after AnaAprsBusy, flag bits, the stored
// talker-alias name, and the node total of a full body.

#include "import/plwq7s/plwq7s_family.h"
#include "support/plwq7s_files.h"
#include "support/tree_nodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace qm::plwq7s {
namespace {

using namespace test::tree_nodes;

// Each UTF-16 code unit becomes one char, enough to show the plain ASCII node names of these tests
// in trace and failure messages.
std::string narrow(std::u16string_view s) { return {s.begin(), s.end()}; }

// Each test sets fields on the fixture's Body and then calls build(), so a value set after build()
// never reaches the tree.
class Plwq7sTree : public ::testing::Test {
protected:
    const StandardTree& build()
    {
        // Builds into the fixture's tree from the family row and tree table; the node names, order
        // and counts checked below all come from that table applied to the body.
        engine::buildTree(tree, familyRow, treeTable(), *body);
        return tree;
    }

    // The body is reached through a pointer; MemberListsAndTheirLimits copies it whole with
    // make_unique<Body>(*body) for each failing case.
    std::unique_ptr<Body> body = std::make_unique<Body>();
    StandardTree tree;
};

TEST_F(Plwq7sTree, AnEmptyBodyKeepsItsFixedItems)
{
    const StandardTree& t = build();
    // 27 top-level groups in a fixed order, present even when no list has a record in use.
    EXPECT_EQ(namesOf(t, topLevel(t)),
              (std::vector<std::u16string>{u"Model", u"Band", u"Version", u"5Tone", u"DTMF", u"2Tone", u"Option",
                                           u"Alert", u"OneKey", u"Channel", u"Person", u"Zones", u"Scans", u"CBs",
                                           u"Contacts", u"RX_Contacts", u"PreSMSs", u"FMDadas", u"GCall_List",
                                           u"EMG_Codes", u"AutoRepFreqs", u"Tone2_Decodes", u"Opt_ToneTip",
                                           u"GpsExampleText", u"Wander_CHs", u"RomaZones", u"APRS"}));
    // One repeated item: its group, its child name, how many of the group's children carry that
    // name, and the value of the one child() finds.
    struct Items {
        std::u16string_view group;
        std::u16string_view item;
        std::size_t count;
        std::u16string_view first;
    };
    const Items items[] = {
        {u"5Tone", u"InfoCode", 16, u"1"},  {u"5Tone", u"Info", 100, u"1"},  {u"DTMF", u"EncInfo", 16, u"0"},
        {u"2Tone", u"Inf", 24, u"1"},       {u"OneKey", u"Q_Call", 4, u"0"}, {u"OneKey", u"S_Content", 32, u"0"},
        {u"OneKey", u"OneKeys", 18, u"0"},  {u"EMG_Codes", u"EMG_Code", 32, u"0"},
    };
    for (const Items& i : items) {
        SCOPED_TRACE(narrow(i.item));
        std::int32_t group = top(t, i.group);
        std::size_t n = 0;
        // Only children with exactly this name count, so other items in the same group, such as
        // DefineTS beside Info, leave n alone.
        for (std::int32_t c : children(t, group))
            n += t.name(c) == i.item ? 1 : 0;
        EXPECT_EQ(n, i.count);
        EXPECT_EQ(t.value(child(t, group, i.item)), i.first);
    }
    EXPECT_EQ(children(t, child(t, top(t, u"5Tone"), u"DefineTS")).size(), 16u);
    // A list group gets a child only for a record in use, so with an empty body these have none.
    for (std::u16string_view empty : {u"Channel", u"Person", u"Zones", u"Contacts", u"RX_Contacts", u"RomaZones"})
        EXPECT_TRUE(children(t, top(t, empty)).empty()) << narrow(empty);
    // The offset table is written out whole even for an empty body: 250 children named 0 through
    // 249.
    EXPECT_EQ(children(t, top(t, u"AutoRepFreqs")).size(), 250u);
    EXPECT_EQ(t.name(children(t, top(t, u"AutoRepFreqs"))[249]), u"249");
    EXPECT_EQ(children(t, top(t, u"Opt_ToneTip")).size(), 15u);
}

// 153 children: the side keys right after MicLevel, the scan frequencies
// right after DateDisKind, the talker alias last; no standby picture.
TEST_F(Plwq7sTree, OptionChildren)
{
    const StandardTree& t = build();
    std::vector<std::u16string> names = namesOf(t, children(t, top(t, u"Option")));
    // ASSERT, not EXPECT: the positions below index names and would read past its end if the list
    // were shorter.
    ASSERT_EQ(names.size(), 153u);
    // Returns the position of name, or names.size() (153) when it is absent; the last two checks
    // use this to show bkpic and OutNoteTimes are not there.
    auto at = [&](std::u16string_view name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_EQ(at(u"MicLevel"), 15);
    // Positions 16 to 25 hold the ten side-key entries, the _S names and then the _L names.
    EXPECT_EQ((std::vector<std::u16string>(names.begin() + 16, names.begin() + 26)),
              (std::vector<std::u16string>{u"PF1_S", u"PF2_S", u"PF3_S", u"P1_S", u"P2_S", u"PF1_L", u"PF2_L",
                                           u"PF3_L", u"P1_L", u"P2_L"}));
    // Only the first and last scan frequency are placed: VfoScanFreq0 one after DateDisKind and
    // VfoScanFreq3 four after it.
    EXPECT_EQ(at(u"VfoScanFreq0"), at(u"DateDisKind") + 1);
    EXPECT_EQ(at(u"VfoScanFreq3"), at(u"DateDisKind") + 4);
    EXPECT_EQ(at(u"AutoRepeaterB"), at(u"KeyVoiceSet") + 1);
    EXPECT_EQ(at(u"SctTxTalkAliasEn"), at(u"ComVersion") + 1);
    EXPECT_EQ(names.back(), u"ExTxTalkAliasName");
    EXPECT_EQ(at(u"bkpic"), 153);
    EXPECT_EQ(at(u"OutNoteTimes"), 153);
}

TEST_F(Plwq7sTree, ChannelsInUseWithTheirLastBytes)
{
    // Only records with Valid 1 become Channel children; 17 with Valid -1 and every untouched
    // record stay out.
    body->Channels[0].Valid = 1;
    body->Channels[4001].Valid = 1;
    body->Channels[4001].RX_Fre = 438.125;
    body->Channels[4001].roam_forbid = 1;
    body->Channels[4001].set_tdma_item_en = 2;
    body->Channels[4001].NormalEmgCode = 3;
    body->Channels[4001].rec_only = 4;
    body->Channels[17].Valid = -1;
    body->RxContacts[199'999].Valid = 1;
    const StandardTree& t = build();

    std::vector<std::int32_t> channels = children(t, top(t, u"Channel"));
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(t.value(channels[0]), u"0");
    EXPECT_EQ(t.value(channels[1]), u"4001");
    std::vector<std::int32_t> fields = children(t, channels[1]);
    ASSERT_EQ(fields.size(), 53u);
    std::vector<std::int32_t> last(fields.end() - 7, fields.end());
    EXPECT_EQ(namesOf(t, last), (std::vector<std::u16string>{u"Offset_Fre_Ex", u"CurRoamZone", u"Response",
                                                             u"roam_forbid", u"set_tdma_item_en", u"NormalEmgCode",
                                                             u"rec_only"}));
    // last[3] is roam_forbid (1) and last[6] is rec_only (4), so each value lands on its own field
    // name.
    EXPECT_EQ(t.value(last[3]), u"1");
    EXPECT_EQ(t.value(last[6]), u"4");
    EXPECT_EQ(t.value(child(t, channels[1], u"RX_Fre")), u"438.125");

    std::vector<std::int32_t> received = children(t, top(t, u"RX_Contacts"));
    ASSERT_EQ(received.size(), 1u);
    // Record 199999 of RxContacts is found and named by its number, like the channels.
    EXPECT_EQ(t.value(received[0]), u"199999");
}

TEST_F(Plwq7sTree, MemberListsAndTheirLimits)
{
    body->Zones[4].Valid = 1;
    body->Zones[4].CHs = 3;
    body->Zones[4].CH_Index[2] = 7;
    body->ScanLists[1].Valid = 1;
    body->ScanLists[1].CHs = 2;
    body->ScanLists[1].CH_Index[1] = 5;
    body->ScanLists[1].Zone_Index[1] = 3;
    body->GroupLists[0].Valid = 1;
    body->GroupLists[0].G_Count = 64;
    body->RoamZones[63].Valid = 1;
    body->RoamZones[63].RomaCH_Count = 0;
    const StandardTree& t = build();

    std::int32_t zone = children(t, top(t, u"Zones"))[0];
    EXPECT_EQ(namesOf(t, children(t, zone)),
              (std::vector<std::u16string>{u"ID", u"Valid", u"CHs", u"CurWorkCH", u"CurWorkCH_Sub", u"ZoneName"}));
    std::int32_t zoneMembers = child(t, zone, u"CHs");
    EXPECT_EQ(t.value(zoneMembers), u"3");
    // CHs 3 gives exactly three member children, and the third carries CH_Index[2] = 7.
    ASSERT_EQ(children(t, zoneMembers).size(), 3u);
    EXPECT_EQ(t.value(children(t, zoneMembers)[2]), u"7");

    std::int32_t scanMembers = child(t, children(t, top(t, u"Scans"))[0], u"CHs");
    // Each scan member is a CH_Index, Zone_Index pair, so CHs 2 yields four children and member 1
    // sits at positions 2 and 3, carrying 5 and 3.
    EXPECT_EQ(namesOf(t, children(t, scanMembers)),
              (std::vector<std::u16string>{u"CH_Index", u"Zone_Index", u"CH_Index", u"Zone_Index"}));
    EXPECT_EQ(t.value(children(t, scanMembers)[2]), u"5");
    EXPECT_EQ(t.value(children(t, scanMembers)[3]), u"3");
    EXPECT_EQ(children(t, child(t, children(t, top(t, u"GCall_List"))[0], u"G_Count")).size(), 64u);
    std::int32_t roamZone = children(t, top(t, u"RomaZones"))[0];
    EXPECT_EQ(t.value(roamZone), u"63");
    // A roaming zone with a count of 0 has no member children.
    EXPECT_TRUE(children(t, child(t, roamZone, u"RomaCH_Count")).empty());

    // A count beyond its members ends the build.
    const std::pair<const char*, std::function<void(Body&)>> beyond[] = {
        {"251 zone members", [](Body& b) { b.Zones[4].CHs = 251; }},
        {"51 scan members", [](Body& b) { b.ScanLists[1].CHs = 51; }},
        {"65 group members", [](Body& b) { b.GroupLists[0].G_Count = 65; }},
        {"65 roaming zone members", [](Body& b) { b.RoamZones[63].RomaCH_Count = 65; }},
    };
    // Each count is one above its largest accepted value (250, 50, 64 and 64 members), and each
    // must throw TreeBuildError.
    for (const auto& [what, change] : beyond) {
        // A fresh copy per case, so one case's change doesn't carry into the next; the build
        // writes into its own tree.
        auto changed = std::make_unique<Body>(*body);
        change(*changed);
        StandardTree failed;
        EXPECT_THROW(engine::buildTree(failed, familyRow, treeTable(), *changed), engine::TreeBuildError) << what;
    }
}

TEST_F(Plwq7sTree, AprsSlotsComeAfterAnaAprsBusy)
{
    body->Aprs.AprsBsEnWait = 1;
    body->Aprs.AprsCheckFlag = 2;
    body->Aprs.DigiAprsSlot = {3, 4, 5, 6, 7, 8, 9, 10};
    const StandardTree& t = build();
    std::vector<std::int32_t> aprs = children(t, top(t, u"APRS"));
    ASSERT_EQ(aprs.size(), 52u);
    std::vector<std::int32_t> last(aprs.end() - 12, aprs.end());
    EXPECT_EQ(namesOf(t, last),
              (std::vector<std::u16string>{u"DigiUpAttr", u"AprsRoamSet", u"AprsBsEnWait", u"AnaAprsBusy",
                                           u"DigiAprsSlot0", u"DigiAprsSlot1", u"DigiAprsSlot2", u"DigiAprsSlot3",
                                           u"DigiAprsSlot4", u"DigiAprsSlot5", u"DigiAprsSlot6", u"DigiAprsSlot7"}));
    // last[3] is AnaAprsBusy yet shows 2, the value set in AprsCheckFlag: the node under that name
    // carries that field.
    EXPECT_EQ(t.value(last[3]), u"2");
    // The eight-element DigiAprsSlot array becomes DigiAprsSlot0 to DigiAprsSlot7, the last
    // holding 10.
    EXPECT_EQ(t.value(last[11]), u"10");
}

TEST_F(Plwq7sTree, TextsNumbersAndFlagBits)
{
    // Eight units with NULs after "PL ": the node text stops at the first NUL but keeps the blank
    // before it.
    body->Head.Model.assign(std::u16string(u"PL \0\0\0\0\0", 8));
    body->Option.LockFlags = 0xA5;
    body->Option.DisplayFlags = 0xF3;
    body->Option.VfoScanFreq0 = 145.5f;
    body->Option.Beep = -1;
    body->OptionEx.ComVersion = 255;
    body->TxAlias.ExTxTalkAliasName.assignWithNul(u"Me");
    const StandardTree& t = build();
    EXPECT_EQ(t.value(top(t, u"Model")), u"PL ");
    std::int32_t option = top(t, u"Option");
    // LockFlags 0xA5 is 10100101; from bit 0 up it gives ForcedLock 1, CallSignRedDis 0,
    // DisUnitSet 1, Knob_Lock 0, Keyboard_Lock 0, SideKey_Lock 1, WorkCharDisColour 0, WorkBackPic
    // 1. DisplayFlags 0xF3 gives TxLastCallDis and SmsFormat 1 from its two low bits and
    // KeyVoiceSet 15 from its top four. ComVersion from OptionEx also sits under Option.
    const std::pair<std::u16string_view, std::u16string_view> expected[] = {
        {u"ForcedLock", u"1"},    {u"CallSignRedDis", u"0"}, {u"DisUnitSet", u"1"},        {u"Knob_Lock", u"0"},
        {u"Keyboard_Lock", u"0"}, {u"SideKey_Lock", u"1"},   {u"WorkCharDisColour", u"0"}, {u"WorkBackPic", u"1"},
        {u"TxLastCallDis", u"1"}, {u"SmsFormat", u"1"},      {u"KeyVoiceSet", u"15"},      {u"VfoScanFreq0", u"145.5"},
        {u"Beep", u"-1"},         {u"ComVersion", u"255"},   {u"AprsTxFreq", u"0"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(t.value(child(t, option, name)), value) << narrow(name);
    // Unlike Model, the talker-alias name is shown whole: "Me", its NUL and 24 blanks, 27 units in
    // all.
    EXPECT_EQ(t.value(child(t, option, u"ExTxTalkAliasName")),
              std::u16string(u"Me") + u'\0' + std::u16string(24, u' '));
}

// Every list full and every member list at its largest: 3,067,994 nodes.
TEST(Plwq7sFullTree, NodeTotal)
{
    // fullPlwq7sBody fills every list and member list, so any node added to or dropped from the
    // tree table changes this total.
    auto body = test::fullPlwq7sBody();
    StandardTree tree;
    engine::buildTree(tree, familyRow, treeTable(), *body);
    EXPECT_EQ(tree.count(), 3'067'994);
}

} // namespace
} // namespace qm::plwq7s
