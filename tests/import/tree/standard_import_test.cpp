// The Standard-tree import: lists cleared and filled by record number,
// member lists, flag bytes, entries, the nodes with rules of their own, a
// node error that ends only its own top-level node, and the band.

#include "codeplug/band_table.h"
#include "import/tree/standard_import.h"

#include <gtest/gtest.h>

#include <memory>

namespace qm {
namespace {

// A node and its children, written as a literal.
struct N {
    std::u16string name;
    std::u16string value;
    // Children default to none, so a field node can be written as {name, value}.
    std::vector<N> children = {};
};

// Adds n under parent and then its children depth-first, so each node's children follow it in the
// order written; a negative parent makes a top-level node.
void add(StandardTree& t, std::int32_t parent, const N& n)
{
    std::int32_t i = t.add(n.name, n.value, parent < 0 ? u"" : u"Child", parent);
    for (const N& c : n.children)
        add(t, i, c);
}

StandardTree treeOf(const std::vector<N>& top)
{
    StandardTree t;
    for (const N& n : top)
        add(t, -1, n);
    return t;
}

// A tree that keeps the band: every channel is fitted to UHF 400-480 MHz.
const N UhfBand{u"Band", u"UHF{400 - 480 MHz}", {}};

// Every test starts from channels that each hold an ID one above their index and 440 MHz, inside
// the UHF range the import prepends, so a channel set in use keeps that state through the band
// fitting.
class StandardImport : public ::testing::Test {
protected:
    StandardImport()
    {
        selectBand(band, 0);
        for (std::size_t i = 0; i < data->Channels.size(); ++i) {
            data->Channels[i].ID = static_cast<std::int16_t>(i + 1);
            data->Channels[i].RX_Fre = 440.0;
        }
        defaultChannel.RX_Fre = 430.0;
    }

    ImportResult import(std::vector<N> top)
    {
        // The Band node goes first, so every import below is fitted to UHF 400-480 MHz and the 440
        // MHz channels stay.
        top.insert(top.begin(), UhfBand);
        return dataFromStandard(treeOf(top), *data, band, defaultChannel);
    }

    std::unique_ptr<DataSet> data = makeDataSet();
    BandState band;
    ChannelData defaultChannel{};
};

// A channel record: a CH node whose value is its index text and whose children are its fields.
N channel(std::u16string index, std::vector<N> fields) { return {u"CH", std::move(index), std::move(fields)}; }

TEST_F(StandardImport, ListsAreClearedAndFilledByRecordNumber)
{
    // Set before the import: 7 must be cleared by the Channel list, RoamChannels[3] must survive
    // Wander_CHs, and RoamZones[63] must be turned on.
    data->Channels[7].Valid = 1;
    data->RoamChannels[3].Valid = 1;
    data->RoamZones[63].Valid = 0;
    ImportResult r = import({
        {u"Channel",
         u"",
         {
             channel(u"12.5", {{u"Valid", u"1"}}),          // rounds to the even neighbour: 12
             channel(u"13.5", {{u"Valid", u"1"}}),          // 14
             channel(u"4001", {{u"Valid", u"1"}, {u"Name", u"VFO B"}}),
             channel(u"4002", {{u"Valid", u"1"}}),          // beyond the list: passed over
             channel(u"-1", {{u"Valid", u"1"}}),
             {u"Zone", u"3", {{u"Valid", u"1"}}},           // another list's record name
             channel(u"20", {{u"Valid", u"0"}, {u"Name", u"Twenty"}}),
             channel(u"21", {{u"roam_forbid", u"1"}, {u"roam_forbid", u"2"}, {u"Valid", u"1"}}),
             channel(u"22", {{u"Valid", u"1"}, {u"Call_ID", u"40000"}, {u"set_tdma_item_en", u"5"}}),
         }},
        {u"Wander_CHs", u"", {{u"Wander_CH", u"3", {{u"RX_Freq", u"438.5"}}}}},
        {u"RomaZones", u"", {{u"RomaZone", u"64", {{u"Valid", u"1"}}}, {u"RomaZone", u"63", {{u"Valid", u"1"}}}}},
    });
    // The records passed over, 4002, -1, the Zone child and RomaZone 64, are not errors.
    EXPECT_TRUE(r.ok());
    const auto& ch = data->Channels;
    // 12 and 14 come from 12.5 and 13.5; 21 is in use though Valid comes after two roam_forbid
    // fields; 22 is in use with a Call_ID beyond 16 bits.
    for (int i : {12, 14, VfoB, 21, 22})
        EXPECT_EQ(ch[i].Valid, 1) << i;
    // 7 was cleared, 13 and 3 are never named by a channel record, and 20 was given Valid 0.
    for (int i : {7, 13, 3, 20})
        EXPECT_EQ(ch[i].Valid, 0) << i;
    EXPECT_EQ(ch[VfoB].Name.text(), u"VFO B");
    EXPECT_EQ(ch[20].Name.text(), u"Twenty");  // written, though out of use
    // Of two roam_forbid fields in one record, the later one wins.
    EXPECT_EQ(ch[21].roam_forbid, 2);
    EXPECT_EQ(ch[22].Call_ID, 40000);  // a 32-bit field takes any 32-bit number
    EXPECT_EQ(data->RoamChannels[3].Valid, 1);  // not cleared: keeps its state
    EXPECT_DOUBLE_EQ(data->RoamChannels[3].RX_Freq, 438.5);
    EXPECT_EQ(data->RoamZones[63].Valid, 1);
}

// The second Person node clears the list again, so PC 0 from the first is gone and only PC 1
// stays.
TEST_F(StandardImport, AListNodeTwiceKeepsOnlyTheSecondsRecords)
{
    import({{u"Person", u"", {{u"PC", u"0", {{u"Valid", u"1"}}}}},
            {u"Person", u"", {{u"PC", u"1", {{u"Valid", u"1"}, {u"Code", u"16777215"}}}}}});
    EXPECT_EQ(data->RadioIDs[0].Valid, 0);
    EXPECT_EQ(data->RadioIDs[1].Valid, 1);
    EXPECT_EQ(data->RadioIDs[1].Code, 16777215);
}

TEST_F(StandardImport, MemberListsCountTheirOwnChildren)
{
    // Members that name channels in use, which the closing repair keeps.
    data->Zones[1].CH_Index[3] = 4;
    // Zone 1 gets only three members from the file, so these two stay as set here.
    data->Zones[1].CH_Index[4] = 5;
    data->Zones[2].CH_Index.fill(VfoA);
    // In zone 0 the Other child between the second and third CH_Index takes no slot, so the five
    // CH_Index values go to elements 0 to 4 while CHs stays 3.
    ImportResult r = import({
        {u"Channel", u"", {channel(u"1", {{u"Valid", u"1"}}), channel(u"2", {{u"Valid", u"1"}}),
                           channel(u"3", {{u"Valid", u"1"}}), channel(u"4", {{u"Valid", u"1"}}),
                           channel(u"5", {{u"Valid", u"1"}})}},
        {u"Zones",
         u"",
         {{u"Zone",
           u"0",
           {{u"Valid", u"1"},
            {u"CHs", u"3", {{u"CH_Index", u"1"}, {u"CH_Index", u"2"}, {u"Other", u"9"}, {u"CH_Index", u"3"},
                            {u"CH_Index", u"4"}, {u"CH_Index", u"5"}}}}},
          {u"Zone", u"1", {{u"Valid", u"1"}, {u"CHs", u"5", {{u"CH_Index", u"1"}, {u"CH_Index", u"2"}, {u"CH_Index", u"3"}}}}},
          {u"Zone", u"2", {{u"Valid", u"1"}, {u"CHs", u"300", {{u"CH_Index", u"1"}}}}},
          {u"Zone", u"3", {{u"Valid", u"1"}, {u"CHs", u"-4", {{u"CH_Index", u"1"}}}}}}},
        {u"Scans",
         u"",
         {{u"Scan",
           u"0",
           {{u"Valid", u"1"},
            {u"CHs", u"2", {{u"Zone_Index", u"7"}, {u"CH_Index", u"1"}, {u"Zone_Index", u"8"}, {u"CH_Index", u"2"}}}}}}},
        {u"GCall_List",
         u"",
         {{u"GCall", u"249", {{u"Valid", u"1"}, {u"G_Count", u"2", {{u"ContactID", u"5"}, {u"ContactID", u"6"}, {u"ContactID", u"7"}}}}},
          {u"GCall", u"250", {{u"Valid", u"1"}}}}},
    });
    EXPECT_TRUE(r.ok());
    const ZoneData& z0 = data->Zones[0];
    EXPECT_EQ(z0.CHs, 3);  // the count as the node says, whatever number of members follows
    EXPECT_EQ(z0.CH_Index[3], 4);
    EXPECT_EQ(z0.CH_Index[4], 5);
    const ZoneData& z1 = data->Zones[1];
    EXPECT_EQ(z1.CH_Index[2], 3);
    EXPECT_EQ(z1.CHs, 5);
    EXPECT_EQ(z1.CH_Index[3], 4);  // members behind the last child keep their values
    EXPECT_EQ(data->Zones[2].CHs, 250);  // kept within the member table
    // A negative count becomes 0.
    EXPECT_EQ(data->Zones[3].CHs, 0);
    const ScanData& s = data->ScanLists[0];
    // Zone_Index and CH_Index children each fill their own array in the order met, however they
    // interleave: 7, 8 and 1, 2.
    EXPECT_EQ(s.Zone_Index[0], 7);
    EXPECT_EQ(s.Zone_Index[1], 8);
    EXPECT_EQ(s.CH_Index[0], 1);
    EXPECT_EQ(s.CH_Index[1], 2);
    // G_Count 2 with three ContactID children: the count stays 2, yet the third value still lands
    // in ContactID[2]. GCall 250 is passed over without an error.
    const GCallData& g = data->GroupLists[249];
    EXPECT_EQ(g.G_Count, 2);
    EXPECT_EQ(g.ContactID[2], 7);
}

TEST_F(StandardImport, ANodeErrorEndsOnlyItsOwnTopLevelNode)
{
    std::vector<N> zones;
    // 251 members, one over the zone limit, so the error names the 251st CH_Index and its value 0.
    std::vector<N> members(251, N{u"CH_Index", u"0", {}});
    struct Case {
        const char* what;
        N node;
        std::u16string field;
        std::u16string value;
    };
    const Case cases[] = {
        {"letters for a number", {u"Person", u"", {{u"PC", u"0", {{u"Valid", u"1"}, {u"ID", u"abc"}}}, {u"PC", u"1", {{u"Valid", u"1"}}}}},
         u"ID", u"abc"},
        {"an empty number", {u"Option", u"", {{u"TOT", u"3"}, {u"Step", u""}, {u"TOT", u"5"}}}, u"Step", u""},
        {"a 16-bit field beyond its range", {u"Person", u"", {{u"PC", u"0", {{u"Valid", u"1"}, {u"ID", u"32768"}}}}}, u"ID",
         u"32768"},
        {"a byte beyond its range", {u"Contacts", u"", {{u"Contact", u"0", {{u"Valid", u"1"}, {u"MyFriend", u"256"}}}}},
         u"MyFriend", u"256"},
        {"the 251st zone member", {u"Zones", u"", {{u"Zone", u"0", {{u"Valid", u"1"}, {u"CHs", u"251", members}}}}},
         u"CH_Index", u"0"},
        {"a flag beyond its byte", {u"Option", u"", {{u"WorkBackPic", u"2"}}}, u"WorkBackPic", u"2"},
        {"an offset index beyond its table", {u"AutoRepFreqs", u"", {{u"249", u"1.5"}, {u"250", u"1"}}}, u"250", u"1"},
        {"a tone tip beyond its tune", {u"Opt_ToneTip", u"", {{u"E", u"5"}}}, u"E", u"5"},
        {"a tone tip of another name and no number", {u"Opt_ToneTip", u"", {{u"X", u"abc"}}}, u"X", u"abc"},
        {"an entry number of letters", {u"5Tone", u"", {{u"Info", u"abc"}}}, u"Info", u"abc"},
        {"a byte of 300", {u"2Tone", u"", {{u"Beep", u"300"}}}, u"Beep", u"300"},
    };
    // Each case runs on a fresh data set with one bad node followed by an FMDadas node; exactly
    // one error must name the bad top-level node, its field and its value.
    for (const Case& c : cases) {
        data = makeDataSet();
        data->Globe.Option.TOT = 1;
        ImportResult r = import({c.node, {u"FMDadas", u"", {{u"FM", u"0", {{u"Valid", u"1"}}}}}});
        ASSERT_EQ(r.errors.size(), 1u) << c.what;
        EXPECT_EQ(r.errors[0].node, c.node.name) << c.what;
        EXPECT_EQ(r.errors[0].field, c.field) << c.what;
        EXPECT_EQ(r.errors[0].value, c.value) << c.what;
        EXPECT_EQ(data->FM[0].Valid, 1) << c.what << ": the next top-level node is still imported";
    }
    // What stays: fields before the error, the next records out of use.
    // The record the error came in is as it was before its node: none is
    // left half from the file, half from before.
    data = makeDataSet();
    data->RadioIDs[0].Code = 7;
    data->RoamChannels[2].Valid = 1;
    data->RoamChannels[2].RX_Freq = 430.0;
    import({cases[0].node, cases[1].node,
            {u"Wander_CHs", u"", {{u"Wander_CH", u"2", {{u"RX_Freq", u"431"}, {u"TX_Freq", u"x"}}}}}});
    // PC 0 fails at ID "abc": the record goes back to its state before the node, Valid 0 and Code
    // 7, and PC 1 after it is never read.
    EXPECT_EQ(data->RadioIDs[0].Valid, 0);
    EXPECT_EQ(data->RadioIDs[0].Code, 7);
    EXPECT_EQ(data->RadioIDs[1].Valid, 0);
    // Option takes TOT 3, fails at Step "" and never reaches TOT 5.
    EXPECT_EQ(data->Globe.Option.TOT, 3);
    // Wander_CH 2 takes RX_Freq 431, fails at TX_Freq "x", and goes back to Valid 1 and 430 MHz.
    EXPECT_EQ(data->RoamChannels[2].Valid, 1);
    EXPECT_EQ(data->RoamChannels[2].RX_Freq, 430.0);
}

TEST_F(StandardImport, OptionFieldsAndFlagBytes)
{
    OptionData& o = data->Globe.Option;
    // Starting at 3, the check of 51 shows KeyVoiceSet 3 landing in the top four bits (3 << 4 =
    // 48) while the low bits stay.
    o.DisplayFlags = 3;
    ImportResult r = import({{u"Option",
                              u"",
                              {{u"Beep", u"2.5"},
                               {u"beep", u"9"},  // another letter case is another name
                               {u"MsgRing", u"3.5"},
                               {u"Knob_Lock", u"1"},
                               {u"ForcedLock", u"2"},  // not masked: adds into the next bit
                               {u"KeyVoiceSet", u"3"},
                               {u"Start_Char", u"ABC"},
                               {u"Start_Char2", u"12345678901234567890"},
                               {u"VfoScanFreq2", u"438.1234"},
                               {u"AutoRepFreq3", u"480"},
                               {u"ExTxTalkAliasName", u"My alias"},
                               {u"TOT", u"7", {{u"TOT", u"9"}}}}}});
    EXPECT_TRUE(r.ok());
    // Halves round to the even neighbour: 2.5 to 2, 3.5 to 4.
    EXPECT_EQ(o.Beep, 2);
    EXPECT_EQ(o.MsgRing, 4);
    // Knob_Lock 1 gives bit 3, 8; ForcedLock 2 sets the bit above bit 0, 2.
    EXPECT_EQ(o.LockFlags, 8 + 2);
    EXPECT_EQ(o.DisplayFlags, 51);
    // Texts are padded with blanks to 14 units, or cut to 14.
    EXPECT_EQ(o.Start_Char.raw(), u"ABC           ");
    EXPECT_EQ(o.Start_Char2.raw(), u"12345678901234");
    EXPECT_FLOAT_EQ(o.VfoScanFreq2, 438.1234f);
    // AutoRepFreq3 under Option goes into OptionEx, as ExTxTalkAliasName goes into TxAlias.
    EXPECT_DOUBLE_EQ(data->OptionEx.AutoRepFreq3, 480);
    EXPECT_EQ(data->TxAlias.ExTxTalkAliasName.text(), u"My alias");
    EXPECT_EQ(o.TOT, 7);  // a field node's children are never looked at

    import({{u"Option", u"", {{u"Knob_Lock", u"0"}, {u"MenuLowPower", u"256"}}}});
    // Knob_Lock 0 clears bit 3 of 10, leaving 2.
    EXPECT_EQ(o.LockFlags, 2);
}

TEST_F(StandardImport, SignallingEntries)
{
    Tone2Data& t2 = data->Globe.Tone2;
    t2.Inf[2].SecondTone = 77;
    ImportResult r = import({
        {u"2Tone",
         u"",
         {{u"Inf", u"0", {{u"ID", u"99"}}},
          {u"Inf", u"25", {{u"ID", u"99"}}},
          {u"Inf", u"3", {{u"ID", u"3"}, {u"Valid", u"1"}, {u"FirstTone", u"1000.5"}, {u"ToneShow", u"123456789012"}}}}},
        {u"DTMF",
         u"",
         {{u"EncInfo", u"16", {{u"Length", u"5"}}},
          {u"EncInfo", u"0", {{u"Length", u"2"}, {u"Code", u"12"}}},
          {u"EncStart", u"whatever", {{u"Length", u"3"}, {u"Code", u"ABC"}}},
          {u"Beep", u"300"}}},
        {u"5Tone",
         u"",
         {{u"Beep", u"300"},
          {u"Speed", u"4"},
          {u"UncodeTones", u"1234567"},
          {u"UncodeTones2", u"12"},
          {u"InfoCode", u"16", {{u"Tones", u"ABC"}}},
          {u"InfoCode", u"17", {{u"Tones", u"XYZ"}}},
          {u"DefineTS", u"", [] {
               std::vector<N> codes;
               for (int k = 1; k <= 18; ++k)
                   codes.push_back({k == 2 ? u"Other" : u"Code", std::u16string(1, static_cast<char16_t>(u'0' + k % 10)), {}});
               return codes;
           }()}}},
    });
    EXPECT_TRUE(r.ok());
    // Inf entries are numbered from 1: Inf 0 and Inf 25 are passed over, and Inf 3 fills Inf[2].
    for (int i : {0, 1, 3, 23})
        EXPECT_NE(t2.Inf[i].ID, 99) << i;
    EXPECT_EQ(t2.Inf[2].ID, 3);
    EXPECT_DOUBLE_EQ(t2.Inf[2].FirstTone, 1000.5);
    // SecondTone is not in the node, so the 77 set before stays: an entry is written field by
    // field, not cleared.
    EXPECT_DOUBLE_EQ(t2.Inf[2].SecondTone, 77);
    // ToneShow is cut to 8 units.
    EXPECT_EQ(t2.Inf[2].ToneShow.raw(), u"12345678");
    const DTMFData& d = data->Globe.DTMF;
    // EncInfo is numbered from 0: 16 is passed over and 0 fills EncInfo[0].
    EXPECT_EQ(d.EncInfo[0].Length, 2);
    // EncStart is filled whatever its node's value.
    EXPECT_EQ(d.EncStart.Code.text(), u"ABC");
    // DTMF's and 5Tone's Beep take 300, where 2Tone's Beep of 300 is an error in
    // ANodeErrorEndsOnlyItsOwnTopLevelNode.
    EXPECT_EQ(d.Beep, 300);
    const Tone5Data& t5 = data->Globe.Tone5;
    EXPECT_EQ(t5.Beep, 300);
    // After UncodeTones2 "12", UncodeTones holds "12" padded to 7 units, not the earlier
    // "1234567".
    EXPECT_EQ(t5.UncodeTones.raw(), u"12     ");
    // InfoCode 16 fills InfoCode[15]; 17 is beyond the 16 entries and passed over.
    EXPECT_EQ(t5.InfoCode[15].Tones.text(), u"ABC");
    // "Code" children 1, 3, 4, ... fill the 16 elements; the one named otherwise uses none.
    EXPECT_EQ(t5.DefineTS[0], 1);
    EXPECT_EQ(t5.DefineTS[1], 3);
    // k runs over 1 and 3 to 18 for the Code children, so element 15 gets k = 17, whose text is 7;
    // k = 18 finds no element left.
    EXPECT_EQ(t5.DefineTS[15], 7);
}

TEST_F(StandardImport, OneKeyAprsAndTheNodesOfTheirOwn)
{
    APRSData& a = data->Aprs;
    a.DigiAprsSlot = {1, 2, 3, 4, 5, 6, 7, 8};
    ImportResult r = import({
        {u"OneKey",
         u"",
         {{u"Q_Call", u"4", {{u"Kind", u"9"}}},
          {u"Q_Call", u"3", {{u"Kind", u"2"}}},
          {u"OneKeys", u"18", {{u"Kind", u"9"}}},
          {u"OneKeys", u"17", {{u"Kind", u"5"}, {u"CallList", u"40000"}}},
          {u"S_Content", u"31", {{u"Content", u"1234567890123456789012345678901234567890"}}},
          {u"PF1_S", u"3"}}},
        {u"APRS", u"", {{u"DigiAprsSlot3", u"1"}, {u"DigiAprsSlot", u"5"}, {u"DestAdd", u"ABCDEFGHI"}, {u"GpsTable", u""},
                        {u"DigiUpChan8", u"7"}}},
        {u"AutoRepFreq", u"", {{u"x", u"1"}, {u"2", u"410.5"}}},
        {u"GpsExampleText", u"1234567890123456789012345678901234567890"},
        {u"Opt_ToneTip", u"", {{u"S", u"2", {{u"Freq", u"1000"}, {u"Time", u"200"}}}, {u"X", u"7"}}},
    });
    EXPECT_TRUE(r.ok());
    const OneKeyData& k = data->Globe.OneKey;
    // Q_Call and OneKeys are numbered from 0: 4 and 18 are passed over, 3 and 17 filled.
    EXPECT_EQ(k.Q_Call[3].Kind, 2);
    EXPECT_EQ(k.OneKeys[17].Kind, 5);
    EXPECT_EQ(k.OneKeys[17].CallList, 40000);
    // Content is cut to 32 units, like GpsExampleText below.
    EXPECT_EQ(k.S_Content[31].Content.raw(), u"12345678901234567890123456789012");
    // The bare DigiAprsSlot name sets slot 0 and zeroes the other seven, undoing DigiAprsSlot3 = 1
    // met before it.
    EXPECT_EQ(a.DigiAprsSlot, (std::array<std::uint8_t, 8>{5, 0, 0, 0, 0, 0, 0, 0}));
    // DestAdd is cut to 6 units; an empty GpsTable becomes one blank.
    EXPECT_EQ(a.DestAdd.raw(), u"ABCDEF");
    EXPECT_EQ(a.GpsTable.raw(), u" ");
    // Under the top-level AutoRepFreq node the child named 2 sets AutoRepFreq2, and x, not a
    // number, is passed over.
    EXPECT_DOUBLE_EQ(data->OptionEx.AutoRepFreq2, 410.5);
    EXPECT_EQ(data->GpsExampleText.raw(), u"12345678901234567890123456789012");
    // Tone tip S 2 takes its Freq and Time from its children; the X child is passed over without
    // an error.
    EXPECT_EQ(data->ToneTips.S[2].Freq, 1000);
    EXPECT_EQ(data->ToneTips.S[2].Time, 200);

    import({{u"APRS", u"", {{u"DigiAprsSlot", u"5"}, {u"DigiAprsSlot3", u"1"}}}});
    // In the other order DigiAprsSlot3 comes after the reset and keeps its 1.
    EXPECT_EQ(a.DigiAprsSlot, (std::array<std::uint8_t, 8>{5, 0, 0, 1, 0, 0, 0, 0}));
}

// The band's code is the first of the program's bands in the Band text, and
// every channel is fitted to every range of that text; a text that names
// none keeps the band in force.
TEST_F(StandardImport, TheBandTextNamesTheBandAndFitsTheChannels)
{
    struct Case {
        const char* what;
        std::optional<std::u16string> text;
        std::int16_t code;
        bool selected;
        std::vector<int> inUse;  // of channels 0 (435 MHz), 1 (145 MHz), 2 (300 MHz)
    };
    const Case cases[] = {
        {"one band", u"VHF{136 - 174 MHz}", 32, true, {1}},
        {"the first band in the text", u"VHF{136 - 174 MHz} UHF{400 - 480 MHz}", 32, true, {0, 1}},
        {"a band named by its second part", u"UHF{434 - 438 MHz} VHF{144 - 146 MHz}", 33, true, {0, 1}},
        {"no band of the program's, fitted to its own ranges",
         u"UHF {Rx(400 - 480MHz) Tx(430-440MHz)} VHF {Rx(136-174MHz) Tx(144-146 MHz)}", 0, false, {0, 1}},
        {"no band and no range: the band in force", u"K212RX band", 0, false, {0}},
        {"no Band node: the band in force", std::nullopt, 0, false, {0}},
    };
    // Each case starts from a fresh data set with channels 0, 1 and 2 in use, and calls
    // dataFromStandard directly, so no UHF Band node is added.
    for (const Case& c : cases) {
        data = makeDataSet();
        double mhz[] = {435, 145, 300};
        for (int i = 0; i < 3; ++i) {
            data->Channels[i].Valid = 1;
            data->Channels[i].RX_Fre = mhz[i];
        }
        std::vector<N> top;
        if (c.text)
            top.push_back({u"Band", *c.text, {}});
        ImportResult r = dataFromStandard(treeOf(top), *data, band, defaultChannel);
        // The code is 0 and selectedBandText empty when no band is selected.
        EXPECT_EQ(r.bandCode, c.code) << c.what;
        EXPECT_EQ(data->Globe.Head.Band, c.code) << c.what;
        EXPECT_EQ(r.selectedBandText, c.selected ? *c.text : u"") << c.what;
        for (int i = 0; i < 3; ++i) {
            // A channel stays in use only when its frequency lies in a range of the text, or of
            // the band in force when the text has none: 300 MHz fits no case, and the fixture's
            // band keeps only 435 MHz.
            bool expected = std::find(c.inUse.begin(), c.inUse.end(), i) != c.inUse.end();
            EXPECT_EQ(data->Channels[i].Valid, expected ? 1 : 0) << c.what << ", channel " << i;
        }
    }
}

// The closing repair mends what the import left: a zone member naming a
// channel not in use goes.
TEST_F(StandardImport, TheClosingRepairRuns)
{
    import({{u"Channel", u"", {channel(u"9", {{u"Valid", u"1"}})}},
            {u"Zones",
             u"",
             {{u"Zone",
               u"0",
               {{u"Valid", u"1"},
                {u"CHs", u"3", {{u"CH_Index", u"3"}, {u"CH_Index", u"4"}, {u"CH_Index", u"9"}}},
                {u"CurWorkCH", u"3"},
                {u"CurWorkCH_Sub", u"4"}}}}}});
    // Only channel 9 is in use, so members 3 and 4 go, CHs drops from 3 to 1 with 9 moved to
    // element 0, and both working channels, 3 and 4, become 9.
    const ZoneData& z = data->Zones[0];
    EXPECT_EQ(z.Valid, 1);
    EXPECT_EQ(z.CHs, 1);
    EXPECT_EQ(z.CH_Index[0], 9);
    EXPECT_EQ(z.CurWorkCH, 9);
    EXPECT_EQ(z.CurWorkCH_Sub, 9);
}

TEST(ImportErrorText, OneLinePerNode)
{
    std::vector<ImportError> errors = {{u"Person", u"ID", u"abc", "the value is not a number"},
                                       {u"Channel", u"", u"", "the entry number is beyond its table"}};
    // Each error reads node, field "value": message, the field part dropped when empty; lines are
    // joined by CR LF with none after the last.
    EXPECT_EQ(importErrorText(errors), u"Person, ID \"abc\": the value is not a number\r\n"
                                       u"Channel: the entry number is beyond its table");
}

} // namespace
} // namespace qm
