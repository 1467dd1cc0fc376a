// The K212RX tree: its shape, node for node in the tables' order, the
// records it leaves out, member lists, band texts and key names, and the
// parts a record file does not carry.

#include "import/engine/load_road.h"
#include "import/k212rx/k212rx_family.h"

#include <gtest/gtest.h>

#include <memory>

namespace qm::k212rx {
namespace {

using engine::CarriesAll;
using engine::CarriesExtras;
using engine::CarriesLists;

constexpr std::int32_t None = StandardTree::None;

// Walks the firstChild link and then each nextSibling until None, so the children come back in
// tree order; a node without children gives an empty vector.
std::vector<std::int32_t> children(const StandardTree& t, std::int32_t node)
{
    std::vector<std::int32_t> out;
    for (std::int32_t c = t.node(node).firstChild; c != None; c = t.node(c).nextSibling)
        out.push_back(c);
    return out;
}

// Node 0 is taken as the first top-level node and its siblings follow it; an empty tree (count 0)
// starts at None and gives nothing.
std::vector<std::int32_t> topLevel(const StandardTree& t)
{
    std::vector<std::int32_t> out;
    for (std::int32_t n = t.count() > 0 ? 0 : None; n != None; n = t.node(n).nextSibling)
        out.push_back(n);
    return out;
}

// Returns the nth child (counting from 0) that has the given name, or None if there are fewer;
// e.g. "Info" with nth 99 skips 99 matching children and returns the hundredth.
std::int32_t child(const StandardTree& t, std::int32_t node, std::u16string_view name, int nth = 0)
{
    for (std::int32_t c : children(t, node)) {
        // Because && short-circuits, nth is counted down only on a name match, so children with
        // other names do not use up the count.
        if (t.name(c) == name && nth-- == 0)
            return c;
    }
    return None;
}

// Returns the first top-level node with the name, or None.
std::int32_t top(const StandardTree& t, std::u16string_view name)
{
    for (std::int32_t n : topLevel(t)) {
        if (t.name(n) == name)
            return n;
    }
    return None;
}

// Names are copied in the order of the given nodes, so a whole sequence can be compared in one
// EXPECT_EQ.
std::vector<std::u16string> namesOf(const StandardTree& t, const std::vector<std::int32_t>& nodes)
{
    std::vector<std::u16string> names;
    for (std::int32_t n : nodes)
        names.emplace_back(t.name(n));
    return names;
}

// Each build fills the fixture's one tree from familyRow, treeTable() and the current body, so a
// test can change the body and build again; every reference returned by build names that same
// tree.
class K212RxTree : public ::testing::Test {
protected:
    // carried is a mask of the engine's Carries flags; CarriesAll builds the full tree.
    const StandardTree& build(std::uint8_t carried = CarriesAll)
    {
        engine::buildTree(tree, familyRow, treeTable(), *body, carried);
        return tree;
    }

    std::unique_ptr<Body> body = std::make_unique<Body>();
    StandardTree tree;
};

TEST_F(K212RxTree, TopLevelNodesInOrder)
{
    body->Head.Model.assign(u"K212RXP");
    body->Head.Version.assign(u"V102");
    const StandardTree& t = build();
    EXPECT_EQ(namesOf(t, topLevel(t)),
              (std::vector<std::u16string>{u"Model", u"Band", u"Version", u"5Tone", u"DTMF", u"2Tone", u"Option",
                                           u"Alert", u"OneKey", u"Channel", u"Person", u"Zones", u"Scans", u"CBs",
                                           u"Contacts", u"PreSMSs", u"FMDadas", u"GCall_List", u"EMG_Codes",
                                           u"AutoRepFreqs", u"Tone2_Decodes", u"Opt_ToneTip", u"GpsExampleText",
                                           u"AutoRepFreq", u"APRS"}));
    // Model is node 0 and Version node 2 in the asserted order, so their values are read by index.
    EXPECT_EQ(t.value(0), u"K212RXP");
    EXPECT_EQ(t.value(2), u"V102");
}

// With no list record in use, only the lists and blocks that are emitted
// whatever their content have children.
TEST_F(K212RxTree, AnEmptyBodyGivesEveryListNode)
{
    const StandardTree& t = build();
    struct Count {
        std::u16string_view node;
        std::size_t children;
    };
    // Each count is the sum of the blocks under that node, e.g. 5Tone 15 + 1 + 16 + 2 + 100 + 1 =
    // 135; list nodes such as Channel stay at 0 because no record is in use.
    const Count counts[] = {
        {u"5Tone", 15 + 1 + 16 + 2 + 100 + 1}, {u"DTMF", 16 + 4 + 13}, {u"2Tone", 10 + 24}, {u"Option", 117},
        {u"Alert", 22}, {u"OneKey", 4 + 32 + 18}, {u"Channel", 0}, {u"Person", 0}, {u"Zones", 0}, {u"Scans", 0},
        {u"CBs", 0}, {u"Contacts", 0}, {u"PreSMSs", 0}, {u"FMDadas", 0}, {u"GCall_List", 0}, {u"EMG_Codes", 32},
        {u"AutoRepFreqs", 250}, {u"Tone2_Decodes", 0}, {u"Opt_ToneTip", 15}, {u"GpsExampleText", 0},
        {u"AutoRepFreq", 4}, {u"APRS", 23},
    };
    // The node name is narrowed char by char only to label a failing count.
    for (const Count& c : counts)
        EXPECT_EQ(children(t, top(t, c.node)).size(), c.children) << std::string(c.node.begin(), c.node.end());

    // Record values: lists from 0, the 5-tone and 2-tone entries from 1.
    std::int32_t tone5 = top(t, u"5Tone");
    EXPECT_EQ(t.value(child(t, tone5, u"InfoCode")), u"1");
    // The hundredth "Info" holds "100" because 5-tone entries count from 1, while EMG_Code 31
    // holds "31".
    EXPECT_EQ(t.value(child(t, tone5, u"Info", 99)), u"100");
    EXPECT_EQ(t.value(child(t, top(t, u"2Tone"), u"Inf")), u"1");
    EXPECT_EQ(t.value(child(t, top(t, u"EMG_Codes"), u"EMG_Code", 31)), u"31");
    std::int32_t freqs = top(t, u"AutoRepFreqs");
    // The 250 AutoRepFreqs children are named 0 to 249.
    EXPECT_EQ(t.name(children(t, freqs).back()), u"249");
    EXPECT_EQ(namesOf(t, children(t, child(t, tone5, u"DefineTS"))), std::vector<std::u16string>(16, u"Code"));
    EXPECT_EQ(namesOf(t, children(t, top(t, u"AutoRepFreq"))),
              (std::vector<std::u16string>{u"0", u"1", u"2", u"3"}));
}

TEST_F(K212RxTree, RecordsInUseAndTheirFields)
{
    body->Channels[0].Valid = 1;
    // A Valid of -1 does not count as in use: only Channels[0] and VfoB give nodes.
    body->Channels[1].Valid = -1;
    body->Channels[VfoB].Valid = 1;
    body->Channels[VfoB].RX_Fre = 430;
    // Own_ID -1 and rec_only 255 check that signed and unsigned fields are written as "-1" and
    // "255".
    body->Channels[VfoB].Own_ID = -1;
    body->Channels[VfoB].rec_only = 255;
    body->Option.VfoScanFreq1 = 438.125f;
    // Start_Char holds "AB  " followed by ten NULs and comes back as "AB  " with its spaces, while
    // Password_Char "AB    " with no NUL comes back as "AB".
    body->Option.Start_Char.assign(std::u16string(u"AB  \0\0\0\0\0\0\0\0\0\0", 14));
    body->Option.Password_Char.assign(u"AB    ");
    const StandardTree& t = build();

    std::vector<std::int32_t> channels = children(t, top(t, u"Channel"));
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(t.value(channels[0]), u"0");
    // A channel node's value is its slot: "0" for Channels[0], and the test expects "4001" for
    // VfoB.
    EXPECT_EQ(t.value(channels[1]), u"4001");
    std::vector<std::int32_t> fields = children(t, channels[1]);
    EXPECT_EQ(fields.size(), 45u);
    EXPECT_EQ(t.name(fields.front()), u"ID");
    EXPECT_EQ(t.name(fields.back()), u"rec_only");
    EXPECT_EQ(t.value(fields.back()), u"255");
    EXPECT_EQ(t.value(child(t, channels[1], u"RX_Fre")), u"430");
    EXPECT_EQ(t.value(child(t, channels[1], u"Own_ID")), u"-1");

    std::int32_t option = top(t, u"Option");
    EXPECT_EQ(t.value(child(t, option, u"VfoScanFreq1")), u"438.125");
    EXPECT_EQ(t.value(child(t, option, u"Start_Char")), u"AB  ");
    EXPECT_EQ(t.value(child(t, option, u"Password_Char")), u"AB");
    // Option children 16 to 25 are the side keys, named by keyName 0 to 9.
    EXPECT_EQ(t.name(children(t, option)[16]), u"PF1_S");  // the first side key, by the key names
    EXPECT_EQ(t.name(children(t, option)[25]), u"P2_L");
}

TEST_F(K212RxTree, MemberLists)
{
    ZoneData& z0 = body->Zones[0];
    z0.Valid = 1;
    z0.CHs = 0;
    ZoneData& z1 = body->Zones[1];
    z1.Valid = 1;
    z1.CHs = -32767;
    ScanData& s = body->ScanLists[0];
    s.Valid = 1;
    s.CHs = 3;
    s.CH_Index = {10, 11, 12};
    s.Zone_Index = {20, 21, 22};
    const StandardTree& t = build();

    // A zone with CHs 0 and one with CHs -32767 both give an empty CHs node and the same six
    // fields.
    for (std::int32_t zone : children(t, top(t, u"Zones"))) {
        std::int32_t chs = child(t, zone, u"CHs");
        EXPECT_TRUE(children(t, chs).empty());
        EXPECT_EQ(namesOf(t, children(t, zone)), (std::vector<std::u16string>{u"ID", u"Valid", u"CHs", u"CurWorkCH",
                                                                              u"CurWorkCH_Sub", u"ZoneName"}));
    }
    EXPECT_EQ(t.value(child(t, child(t, top(t, u"Zones"), u"Zone", 1), u"CHs")), u"-32767");

    std::int32_t chs = child(t, child(t, top(t, u"Scans"), u"Scan"), u"CHs");
    std::vector<std::int32_t> members = children(t, chs);
    // Three members give six children, with CH_Index and Zone_Index taking turns, so members[4]
    // and [5] are the third pair, 12 and 22.
    EXPECT_EQ(namesOf(t, members), (std::vector<std::u16string>{u"CH_Index", u"Zone_Index", u"CH_Index", u"Zone_Index",
                                                                u"CH_Index", u"Zone_Index"}));
    EXPECT_EQ(t.value(members[4]), u"12");
    EXPECT_EQ(t.value(members[5]), u"22");

    // A count beyond the members a record holds cannot be emitted.
    body->Zones[2].Valid = 1;
    body->Zones[2].CHs = 251;
    // With CHs 251 the build has more members to emit than the record holds, and it throws
    // TreeBuildError.
    EXPECT_THROW(build(), engine::TreeBuildError);
}

TEST_F(K212RxTree, BandTextsAndKeyNames)
{
    struct Case {
        std::int16_t code;
        std::u16string_view text;
    };
    // Codes 9 and -1 give the same text as code 0; codes 1 and 3 differ only in the spacing of the
    // first range.
    const Case cases[] = {
        {0, u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}"},
        {1, u"UHF {Rx(400 - 480MHz) Tx(430-440MHz)} VHF {Rx(136-174MHz) Tx(144-146 MHz)}"},
        {3, u"UHF {Rx(400-480MHz) Tx(430-440MHz)} VHF {Rx(136-174MHz) Tx(144-146 MHz)}"},
        {8, u"UHF{400-520MHz} MHF{222-225MHz} VHF{136-174MHz}"},
        {9, u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}"},
        {-1, u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}"},
    };
    for (const Case& c : cases) {
        body->Head.Band = c.code;
        EXPECT_EQ(build().value(1), c.text) << c.code;
    }
    EXPECT_EQ(engine::keyName(familyRow, 0), u"PF1_S");
    EXPECT_EQ(engine::keyName(familyRow, 9), u"P2_L");
    // Key names exist for 0 to 9; 10 and -1 both give an empty name.
    EXPECT_EQ(engine::keyName(familyRow, 10), u"");
    EXPECT_EQ(engine::keyName(familyRow, -1), u"");
}

// A record file carries its lists, and the count form the tone tips, the
// GPS text, the auto-repeater ranges, the APRS and start-up settings.
TEST_F(K212RxTree, WhatARecordFileCarries)
{
    const StandardTree& lists = build(CarriesLists);
    // CarriesLists alone keeps Model, Band and Version and the list nodes, and drops the settings
    // blocks and the four trailing blocks.
    EXPECT_EQ(namesOf(lists, topLevel(lists)),
              (std::vector<std::u16string>{u"Model", u"Band", u"Version", u"Channel", u"Person", u"Zones", u"Scans",
                                           u"CBs", u"Contacts", u"PreSMSs", u"FMDadas", u"GCall_List", u"EMG_Codes",
                                           u"AutoRepFreqs", u"Tone2_Decodes"}));
    // This rebuilds the same tree that lists refers to. Adding CarriesExtras brings back Option,
    // with only its six start-up settings, and the four trailing blocks, but not 5Tone.
    const StandardTree& counted = build(CarriesLists | CarriesExtras);
    EXPECT_EQ(namesOf(counted, children(counted, top(counted, u"Option"))),
              (std::vector<std::u16string>{u"StartChUse", u"StartZone1", u"StartZone2", u"StartCurChan1",
                                           u"StartCurChan2", u"LastHeardChanSet"}));
    for (auto name : {u"Opt_ToneTip", u"GpsExampleText", u"AutoRepFreq", u"APRS"})
        EXPECT_NE(top(counted, name), None);
    EXPECT_EQ(top(counted, u"5Tone"), None);
}

} // namespace
} // namespace qm::k212rx
