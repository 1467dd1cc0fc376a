// What the list grid cells show for the records behind their rows, and the
// value formatters they use.

#include "codeplug/grid_cells.h"

#include "codeplug/list_type.h"
#include "support/numbered_texts.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

using namespace std::literals;
using test::NumberedTexts;
using test::T;

class GridCells : public ::testing::Test {
protected:
    // Builds the cell context from the fixture's data, the numbered texts, the page and the
    // position zone format, then asks for one cell. Row 0 is the title row and row n shows record
    // n-1.
    std::u16string cell(int listType, long row, int column, int page = 0, std::uint8_t format = 0)
    {
        return gridCellText({*data, texts, page, format}, listType, row, column);
    }

    // Marks a channel in use and names it; the grid row for channel index i is i+1.
    ChannelData& channel(int index, std::u16string_view name)
    {
        ChannelData& ch = data->Channels[index];
        ch.Valid = 1;
        ch.Name.assignWithNul(name);
        return ch;
    }

    std::unique_ptr<DataSet> data = makeDataSet();
    NumberedTexts texts;
};

TEST_F(GridCells, UnusedRowsShowNothingAndRowsOutsideTheGridAreEmpty)
{
    // Without Valid set, no column of the row shows anything, even where data stands behind it.
    data->Channels[0].RX_Fre = 438.5;  // not in use
    for (int column = 1; column <= 12; ++column)
        EXPECT_EQ(cell(LtChannels, 1, column), u"") << column;

    channel(0, u"CH1");
    EXPECT_EQ(cell(LtChannels, 1, 8), u"CH1");
    EXPECT_EQ(cell(LtChannels, 1, 12), u"");     // the last column is always empty
    EXPECT_EQ(cell(LtChannels, 0, 8), u"");      // the title row
    EXPECT_EQ(cell(LtChannels, 4003, 8), u"");   // past the VFO rows
    EXPECT_EQ(cell(LtNone, 1, 1), u"");
    // List type 21 gives empty cells, as LtNone does.
    EXPECT_EQ(cell(21, 1, 1), u"");
    EXPECT_EQ(cell(LtRxContacts, 1, 1, 10), u"");  // a page past the list
}

TEST_F(GridCells, ChannelRow)
{
    // Channel 4000 sits at grid row 4001.
    ChannelData& ch = channel(4000, u"VFO");
    ch.RX_Fre = 438.5;
    ch.Dup = 2;
    ch.Offset_Fre = 5;
    ch.Type = 0;
    ch.Power = 2;
    ch.WN = 1;
    ch.Dec_Type = 1;
    ch.Dec_CTCSS = 51;
    ch.Define_CTCSS = 1318;
    ch.Enc_Type = 2;
    ch.Enc_DCS = 0x2A5;
    ch.RPGA = 1;
    data->Contacts[7] = {};
    data->Contacts[7].Valid = 1;
    data->Contacts[7].Name.assignWithNul(u"Group 7");
    ch.Call_ID = 7;
    data->RadioIDs[3].Valid = 1;
    data->RadioIDs[3].Name.assignWithNul(u"Me");
    ch.Own_ID = 3;

    // Dup 2 subtracts the offset, so 438.5 minus 5 shows 433.5. Define_CTCSS 1318 in tenths shows
    // 131.8 for the receive tone. Enc_DCS 0x2A5 shows D245I: 0xA5 is 165, which is octal 245, and
    // the 0x200 bit turns N into I, as 0x13 and 0x213 show in the formatter checks.
    const std::u16string expected[] = {u"438.50000", u"433.50000", T(10053), T(10059), T(10062), u"131.8",
                                       u"D245I",     u"VFO",       u"Group 7", u"Me",   T(10064)};
    for (int column = 1; column <= 11; ++column)
        EXPECT_EQ(cell(LtChannels, 4001, column), expected[column - 1]) << column;

    // With Dec_CTCSS 0 the receive tone shows 62.5 instead of the defined tone.
    ch.Dec_CTCSS = 0;
    ch.Dup = 3;  // unknown direction: the grid shows the receive frequency
    EXPECT_EQ(cell(LtChannels, 4001, 6), u"62.5");
    EXPECT_EQ(cell(LtChannels, 4001, 2), u"438.50000");
    // getTxFreVar gives 0.00000 for that direction rather than the receive frequency.
    EXPECT_EQ(getTxFreVar(ch), u"0.00000");
}

TEST_F(GridCells, ChannelReferencesOutsideTheirListsShowNothing)
{
    // Contact numbers -1, 10000 and 20000 and radio ID numbers -1, 250 and 4000 all show empty
    // cells, as does a negative receive tone index.
    ChannelData& ch = channel(0, u"A");
    const std::pair<std::int32_t, std::int16_t> refs[] = {{-1, -1}, {10000, 250}, {20000, 4000}};
    for (auto [contact, radioId] : refs) {
        ch.Call_ID = contact;
        ch.Own_ID = radioId;
        EXPECT_EQ(cell(LtChannels, 1, 9), u"") << contact;
        EXPECT_EQ(cell(LtChannels, 1, 10), u"") << radioId;
    }
    ch.Dec_Type = 1;
    ch.Dec_CTCSS = -3;
    EXPECT_EQ(cell(LtChannels, 1, 6), u"");
}

TEST_F(GridCells, ChannelCellsGreyWhereTheTypeDoesNotUseThem)
{
    ChannelData& ch = channel(0, u"A");
    // Types 1 and 3 grey bandwidth and tones. Types 0 and 2 grey contact and radio ID. Type 5
    // greys contact, radio ID and the optional signal. Columns 1 to 4 and 8 stay ungreyed for all
    // five types.
    auto greyed = [&](int column) { return gridCellGreyed(*data, LtChannels, 1, column); };
    struct Case {
        int type;
        bool bandwidthAndTones, contactAndRadioId, optionalSignal;
    };
    for (Case c : {Case{0, false, true, false}, Case{1, true, false, true}, Case{2, false, true, false},
                   Case{3, true, false, true}, Case{5, false, false, true}}) {
        ch.Type = static_cast<std::int16_t>(c.type);
        for (int column : {5, 6, 7})
            EXPECT_EQ(greyed(column), c.bandwidthAndTones) << c.type << " " << column;
        for (int column : {9, 10})
            EXPECT_EQ(greyed(column), c.contactAndRadioId) << c.type << " " << column;
        EXPECT_EQ(greyed(11), c.optionalSignal) << c.type;
        for (int column : {1, 2, 3, 4, 8})
            EXPECT_FALSE(greyed(column));
    }
    // An unused row with Type 1 does not grey column 5, and neither does a roaming channel row.
    ch.Valid = 0;
    ch.Type = 1;
    EXPECT_FALSE(greyed(5));
    EXPECT_FALSE(gridCellGreyed(*data, LtRoamChannels, 1, 5));
}

// One case: a record set up, then the texts of some cells.
struct RowCase {
    const char* what;
    int listType;
    long row;
    // Fills the fresh data set before the cells are read.
    std::function<void(DataSet&)> setUp;
    std::vector<std::pair<int, std::u16string>> cells;  // column, text
    // Page handed to the cell; the received contacts list uses it.
    int page = 0;
    // Format byte for position zones; 4 shows the range in feet.
    std::uint8_t positionZoneFormat = 0;
};

TEST_F(GridCells, RowsOfEveryList)
{
    // Row numbers here are one above the record index. Received contacts add 20000 per page, so
    // page 3, row 5 is 3 × 20000 + 5 - 1 = 60004.
    const RowCase cases[] = {
        {"radio ID", LtRadioIds, 2,
         [](DataSet& d) {
             d.RadioIDs[1].Valid = 1;
             d.RadioIDs[1].Code = 1234567;
             d.RadioIDs[1].Name.assignWithNul(u"Base");
         },
         {{1, u"1234567"}, {2, u""}, {3, u"Base"}}},
        {"zone, current channels as stored even unused, or none outside the list", LtZones, 1,
         [](DataSet& d) {
             d.Zones[0].Valid = 1;
             d.Zones[0].ZoneName.assignWithNul(u"Town");
             d.Zones[0].CHs = 2;
             // CurWorkCH shows the name of Channels[3] although that channel is not in use.
             // CurWorkCH_Sub 5000 shows nothing.
             d.Zones[0].CurWorkCH = 3;
             d.Zones[0].CurWorkCH_Sub = 5000;
             d.Channels[3].Name.assignWithNul(u"Old");
         },
         {{1, u""}, {3, u"Town"}, {4, u"2"}, {5, u"Old"}, {6, u""}}},
        {"zone without members", LtZones, 1,
         [](DataSet& d) {
             d.Zones[0].Valid = 1;
             // With CHs 0 the current channel shows nothing, even though Channels[3] is in use.
             d.Zones[0].CHs = 0;
             d.Zones[0].CurWorkCH = 3;
             d.Channels[3].Valid = 1;
             d.Channels[3].Name.assignWithNul(u"Old");
         },
         {{4, u"0"}, {5, u""}, {6, u""}}},
        {"scan list", LtScanLists, 250,
         [](DataSet& d) {
             ScanData& s = d.ScanLists[249];
             s.Valid = 1;
             s.Name.assignWithNul(u"Scan");
             s.CHs = 4;
             s.Set.Scn_Mode = 1;
             s.Set.Scn_PriorityCH1 = 1;
             // A PriorityCH2 of 12 shows Channels[10], two below the stored number.
             s.Set.Scn_PriorityCH2 = 12;
             // These four times are in tenths shown with one decimal: 15 is 1.5, 0 is 0.0, 255 is
             // 25.5 and 7 is 0.7.
             s.Set.Scn_LookBackTimeA = 15;
             s.Set.Scn_LookBackTimeB = 0;
             s.Set.Scn_DropoutDelay = 255;
             s.Set.Scn_DwellTime = 7;
             d.Channels[10].Valid = 1;
             d.Channels[10].Name.assignWithNul(u"Eleven");
         },
         {{1, u"Scan"}, {2, u"4"}, {3, T(2431)}, {4, T(10320)}, {5, u"Eleven"}, {6, u"1.5"}, {7, u"0.0"},
          {8, u"25.5"}, {9, u"0.7"}}},
        {"scan list priorities none and an unused channel", LtScanLists, 1,
         [](DataSet& d) {
             d.ScanLists[0].Valid = 1;
             d.ScanLists[0].Set.Scn_PriorityCH1 = 0;
             // A PriorityCH2 of 4100 names no channel in use, so column 5 is empty.
             d.ScanLists[0].Set.Scn_PriorityCH2 = 4100;
         },
         {{4, T(2430)}, {5, u""}}},
        {"address book number cut to its length", LtAddressBook, 1,
         [](DataSet& d) {
             d.AddressBook[0].Valid = 1;
             d.AddressBook[0].CallID.assignWithNul(u"12345");
             // Num limits the shown number, here to the first 3 of its 5 digits.
             d.AddressBook[0].Num = 3;
             d.AddressBook[0].CBName.assignWithNul(u"Home");
         },
         {{1, u"123"}, {2, u"Home"}}},
        {"digital contact", LtContacts, 1,
         [](DataSet& d) {
             ContactData& c = d.Contacts[0];
             c.Valid = 1;
             c.Code = 91;
             c.Ring = 1;
             c.Name.assignWithNul(u"World");
             c.City.assignWithNul(u"Bonn");
             c.Call_Type = 1;
             c.CallSign.assignWithNul(u"DL1AA");
             c.Prov.assignWithNul(u"NRW");
             c.Country.assignWithNul(u"DE");
             c.Remarks.assignWithNul(u"hi");
         },
         {{1, u"91"}, {2, T(10554)}, {3, u"World"}, {4, u"Bonn"}, {5, T(10551)}, {6, u"DL1AA"}, {7, u"NRW"},
          {8, u"DE"}, {9, u"hi"}, {10, u""}}},
        {"call alert online, for a friend", LtContacts, 1,
         [](DataSet& d) {
             d.Contacts[0].Valid = 1;
             // Ring 2 shows a different text for a contact marked as friend than for one that is
             // not.
             d.Contacts[0].Ring = 2;
             d.Contacts[0].MyFriend = 1;
         },
         {{2, T(20558)}}},
        {"call alert online", LtContacts, 1,
         [](DataSet& d) {
             d.Contacts[0].Valid = 1;
             d.Contacts[0].Ring = 2;
         },
         {{2, T(20557)}}},
        {"call alert none for unknown values", LtContacts, 1,
         [](DataSet& d) {
             d.Contacts[0].Valid = 1;
             // Ring 3 shows the same text as Ring 0.
             d.Contacts[0].Ring = 3;
         },
         {{2, T(10553)}}},
        {"received contact on page 3", LtRxContacts, 5,
         [](DataSet& d) {
             d.RxContacts[60004].Valid = 1;
             d.RxContacts[60004].Code = 60004;
         },
         {{1, u"60004"}},
         3},
        {"roaming zone", LtRoamZones, 64,
         [](DataSet& d) {
             d.RoamZones[63].Valid = 1;
             d.RoamZones[63].Name.assignWithNul(u"Roam");
             d.RoamZones[63].RomaCH_Count = 12;
         },
         {{1, u"Roam"}, {2, u"12"}}},
        {"position zone in metres, every row shown", LtPositionZones, 2,
         [](DataSet& d) {
             // Position zones need no Valid flag; every row shows what its record holds.
             ZoneBarsData& z = d.PositionZones[1];
             z.BarKind = 1;
             z.BarItem = 1;
             z.LatiDegree = 52;
             z.LatiMinInt = 30;
             z.LatiMinMark = 5;
             z.LatiKind = 1;
             z.LongtiDegree = 13;
             z.LongtiMinInt = 24;
             z.LongtiMinMark = 99;
             z.LongtiKind = 0;
             // BarRange 1000 shows as 1000 in metres. In feet, with format 4, it is 1000 × 3.28084
             // = 3280.84, rounded to 3281.
             z.BarRange = 1000;
             // The name shows with its trailing spaces, 16 characters in all.
             d.Zones[1].ZoneName.assign(u"Zone B");  // as stored, whether in use or not
         },
         {{1, T(299979)}, {2, u"Zone B          "}, {3, u"52"}, {4, u"30"}, {5, u"5"}, {6, T(22041)}, {7, u"13"},
          {8, u"24"}, {9, u"99"}, {10, T(22042)}, {11, u"1000"}}},
        {"position zone in feet", LtPositionZones, 2, [](DataSet& d) { d.PositionZones[1].BarRange = 1000; },
         {{11, u"3281"}},
         0,
         4},
        {"position zone linked to no zone", LtPositionZones, 1, [](DataSet& d) { d.PositionZones[0].BarItem = 255; },
         {{1, T(299978)}, {2, u"Off"}, {11, u"0"}}},
        {"position zone past the zones", LtPositionZones, 1, [](DataSet& d) { d.PositionZones[0].BarItem = 250; },
         {{2, u""}}},
        {"ARC4 key without number shows off, whatever is set", LtArc4Keys, 1,
         [](DataSet& d) {
             // With KeyNo 0 the key shows the same text as auto-repeater index 0 and no digits,
             // even though KeySet is 1.
             d.Arc4Keys[0].KeySet = 1;
             d.Arc4Keys[0].KeyText.assign(u"0123456789");
         },
         {{1, T(39006)}, {2, u""}}},
        {"ARC4 key entered, its digits hidden", LtArc4Keys, 255,
         [](DataSet& d) {
             // A key with a number shows that number, and its text is replaced by eight x
             // characters, here for a ten-digit key.
             d.Arc4Keys[254].KeyNo = 9;
             d.Arc4Keys[254].KeySet = 1;
             d.Arc4Keys[254].KeyText.assign(u"0123456789");
         },
         {{1, u"9"}, {2, u"xxxxxxxx"}}},
        {"AES key hidden", LtAesKeys, 1,
         [](DataSet& d) {
             d.AesKeys[0].KeyNo = 2;
             // The AES key text is hidden the same way even with KeySet 0.
             d.AesKeys[0].KeySet = 0;
         },
         {{1, u"2"}, {2, u"xxxxxxxx"}}},
        {"first message list, two lines joined", LtSms1, 1,
         [](DataSet& d) {
             PreSMSData& m = d.Sms[0][0];
             m.Valid = 1;
             m.SmsNumber = 1234;
             m.SmsAttr2 = 1;
             m.SmsKind = 0;
             // Each CR LF pair becomes a bar, so the message fits one cell.
             m.Context.assignWithNul(u"line one\r\nline two");
         },
         {{1, u"1234"}, {2, T(10951)}, {3, T(10952)}, {4, u"line one|line two"}}},
        {"second message list", LtSms2, 1,
         [](DataSet& d) {
             d.Sms[1][0].Valid = 1;
             d.Sms[1][0].SmsKind = 1;
         },
         {{2, T(11050)}, {3, T(11053)}}},
        {"third message list has no state", LtSms3, 1,
         [](DataSet& d) {
             // The third list leaves column 2 empty although SmsAttr2 is set.
             d.Sms[2][0].Valid = 1;
             d.Sms[2][0].SmsAttr2 = 1;
         },
         {{2, u""}, {3, T(11150)}}},
        {"prepared messages", LtSms4, 100,
         [](DataSet& d) {
             d.Sms[3][99].Valid = 1;
             d.Sms[3][99].SmsKind = 1;
             d.Sms[3][99].Context.assignWithNul(u"QRV?");
         },
         {{2, u""}, {3, T(11251)}, {4, u"QRV?"}}},
        {"FM channel", LtFmChannels, 101,
         [](DataSet& d) {
             // FM frequencies show with two decimals.
             d.FM[100].Valid = 1;
             d.FM[100].RxFre = 87.5;
             d.FM[100].Scan = 1;
         },
         {{1, u"87.50"}, {2, T(11351)}}},
        {"receive group list with an unused member", LtGroupLists, 1,
         [](DataSet& d) {
             GCallData& g = d.GroupLists[0];
             g.Valid = 1;
             g.G_Name.assignWithNul(u"Groups");
             g.G_Count = 3;
             // Contacts[1] is not in use, so its place stays empty between the bars.
             g.ContactID = {0, 1, 2};
             for (int i : {0, 2}) {
                 d.Contacts[i].Valid = 1;
                 d.Contacts[i].Name.assignWithNul(i == 0 ? u"A" : u"C");
             }
         },
         {{1, u"Groups"}, {2, u"3"}, {3, u"A||C"}}},
        {"receive group list without members", LtGroupLists, 1,
         [](DataSet& d) {
             d.GroupLists[0].Valid = 1;
             // With G_Count 0 no member is listed, even though ContactID[0] names a contact in
             // use.
             d.GroupLists[0].ContactID[0] = 0;
             d.Contacts[0].Valid = 1;
             d.Contacts[0].Name.assignWithNul(u"A");
         },
         {{2, u"0"}, {3, u""}}},
        {"auto-repeater offsets, every row", LtAutoRepOffsets, 250, [](DataSet& d) { d.AutoRepFreqs[249] = 0.6; },
         {{1, u"600.00 KHz"}, {2, u""}}},
        {"roaming channel", LtRoamChannels, 1,
         [](DataSet& d) {
             Wander_CHData& w = d.RoamChannels[0];
             w.Valid = 1;
             w.RX_Freq = 439.1;
             w.TX_Freq = 431.5;
             // CC 16 and Slot 5 both take T(11912), the same text getCCText gives for 16 and
             // getSlotText for 2 and 200.
             w.CC = 16;
             w.Slot = 5;
             w.WCName.assignWithNul(u"Rep");
         },
         {{1, u"439.10000"}, {2, u"431.50000"}, {3, T(11912)}, {4, T(11912)}, {5, u"Rep"}}},
        {"code pairs, every row", LtCodePairs, 32,
         [](DataSet& d) {
             // Code pairs show as four hex digits: 65535 is FFFF and 0x1A is 001A.
             d.CodePairs[31].Code_N = 65535;
             d.CodePairs[31].Code_E = 0x1A;
         },
         {{1, u"FFFF"}, {2, u"001A"}}},
    };
    for (const RowCase& c : cases) {
        // A fresh data set per case keeps one case's records out of the next case's cells.
        data = makeDataSet();
        c.setUp(*data);
        for (const auto& [column, text] : c.cells)
            EXPECT_EQ(cell(c.listType, c.row, column, c.page, c.positionZoneFormat), text) << c.what << ", column " << column;
    }
}

TEST(GridValueTexts, Formatters)
{
    NumberedTexts texts;
    // Offsets below 1 MHz show in kHz with two decimals, so 0.6 is 600.00 KHz; 5 shows in MHz with
    // five decimals. Zero and 0.9 kHz show nothing.
    EXPECT_EQ(getFreUnitText(0.6), u"600.00 KHz");
    EXPECT_EQ(getFreUnitText(5), u"5.00000 MHz");
    EXPECT_EQ(getFreUnitText(0), u"");
    EXPECT_EQ(getFreUnitText(0.0009), u"");

    auto data = makeDataSet();
    data->AutoRepFreqs[0] = 5;
    // Index 0 gives a fixed text and index n shows entry n-1, so index 1 shows entry 0, set to 5.
    EXPECT_EQ(getAutoRepFreText(*data, texts, 0), T(39006));
    EXPECT_EQ(getAutoRepFreText(*data, texts, 1), u"5.00000 MHz");
    EXPECT_EQ(getAutoRepFreText(*data, texts, 250), u"");  // entry 249 holds 0
    EXPECT_EQ(getAutoRepFreText(*data, texts, 251), u"");
    EXPECT_EQ(getAutoRepFreText(*data, texts, -1), u"");

    // The second argument picks the tone kind: 0 gives a fixed text, 1 a tone by index or the
    // defined tone in tenths, 2 a code with N or I, and 3 nothing.
    EXPECT_EQ(getToneText(texts, 0, 5, 5, 5), T(10050));
    EXPECT_EQ(getToneText(texts, 1, 50, 0, 0), u"254.1");
    EXPECT_EQ(getToneText(texts, 1, 60, 0, 1318), u"131.8");
    EXPECT_EQ(getToneText(texts, 2, 0, 0x13, 0), u"D023N");
    EXPECT_EQ(getToneText(texts, 2, 0, 0x213, 0), u"D023I");
    EXPECT_EQ(getToneText(texts, 3, 0, 0, 0), u"");

    // Colour codes up to 15 show as numbers, while 16 shows the same text as slots 2 and 200.
    EXPECT_EQ(getCCText(texts, 15), u"15");
    EXPECT_EQ(getCCText(texts, 16), T(11912));
    EXPECT_EQ(getSlotText(texts, 0), T(11910));
    EXPECT_EQ(getSlotText(texts, 2), T(11912));
    EXPECT_EQ(getSlotText(texts, 200), T(11912));
    EXPECT_EQ(getOptSignalText(texts, 3), T(10066));

    // CR LF becomes a bar, a lone LF stays, and the text ends at the first NUL, dropping what
    // follows it.
    EXPECT_EQ(getOneLineText(u"a\r\nb\nc\r\n\0rest  "sv), u"a|b\nc|");
    // Dup 1 adds the offset: 438.5 plus 5 is 443.5.
    EXPECT_EQ(getTxFreText(438.5, 1, 5), u"443.50000");
    // strToIntDiv10 divides by ten and truncates toward zero, so -157 gives -15; text that is not
    // a number gives 0.
    EXPECT_EQ(strToIntDiv10(u"157"), 15);
    EXPECT_EQ(strToIntDiv10(u"-157"), -15);
    EXPECT_EQ(strToIntDiv10(u"x"), 0);
    EXPECT_EQ(intToStrMul10(-3), u"-30");
}

} // namespace
} // namespace qm
