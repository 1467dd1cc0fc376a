// What the export writes: the header line of each kind with the options
// that widen it, which records get a line, and the texts of coded values
// and references.

#include "csv/csv_export.h"
#include "csv/csv_line.h"
#include "csv_test_support.h"
#include "platform/number_text.h"
#include "platform/utf8.h"

#include <functional>
#include <string>
#include <vector>

namespace qm::csv::test {
namespace {

using Line = std::vector<std::u16string>;

// Fixture whose export reads the working data set and the two option fields below; source() is
// rebuilt on every export, so a test can change sameName or contactColumns between calls and the
// next file reflects them.
class ColumnWrite : public CsvTest {
protected:
    ExportSource source() const
    {
        return ExportSource{*ctx.working, texts, 1252, sameName, contactColumns};
    }

    // The file of a kind, line by line, split into cells.
    std::vector<Line> file(int kind) const
    {
        // Each call runs a full export of the current data, so changes made through d() since the
        // last call are always seen.
        std::u16string text = listFileContent(source(), kind);
        // The whole text must end in CRLF, so the last line is terminated like the others.
        EXPECT_TRUE(text.ends_with(u"\r\n"));
        std::vector<Line> lines;
        TextInMemory pieces(text);
        LineReader reader(pieces);
        // A line that fails to split is reported, but its partly filled cells are still kept, so
        // later size checks still have a line to look at.
        for (std::u16string line; reader.next(line);) {
            lines.emplace_back();
            EXPECT_TRUE(splitCsvLine(line, lines.back()));
        }
        return lines;
    }

    // The data line of a kind whose first cell is its record number.
    Line lineOf(int kind, int record) const
    {
        for (const Line& line : file(kind)) {
            if (line.front() == decimalText(record))
                return line;
        }
        return {};
    }

    // Mutable access to the same data set that source() exports.
    DataSet& d() { return *ctx.working; }

    bool sameName = false;
    // In the header table, the contacts file grows from 5 to 10 cells when all five flags are set.
    std::array<bool, 5> contactColumns{};
};

// Header widths per kind, first with the options off and then widened. For example, channels go
// from 54 to 55 cells with sameName, and zones go from 6 to 12.
TEST_F(ColumnWrite, HeaderLinesFollowTheOptions)
{
    struct Case {
        int kind;
        bool sameName;
        bool contactColumns;
        std::size_t cells;
    };
    const Case cases[] = {
        {KindChannels, false, false, 54},   {KindChannels, true, false, 55},  {KindZones, false, false, 6},
        {KindZones, true, false, 12},       {KindScanLists, false, false, 12}, {KindScanLists, true, false, 18},
        {KindRxGroupLists, false, false, 3}, {KindRxGroupLists, true, false, 4}, {KindOneTouchKeys, false, false, 8},
        {KindOneTouchKeys, true, false, 9}, {KindContacts, false, false, 5},   {KindContacts, false, true, 10},
        {KindIdDatabase, false, false, 10}, {KindRoamingZones, true, false, 3}, {KindAprs, false, false, 176},
        {KindPositionZones, false, false, 11}, {KindAesKeys, false, false, 3},  {KindArc4Keys, false, false, 2},
    };
    for (const Case& c : cases) {
        sameName = c.sameName;
        // All five contact flags are set together, and both options are reset on every case, so no
        // case inherits the previous case's options.
        contactColumns.fill(c.contactColumns);
        EXPECT_EQ(file(c.kind).front().size(), c.cells) << "kind " << c.kind << " same name " << c.sameName;
    }

    // The checks below all run with sameName on, so the cell positions are those of the widened
    // header.
    sameName = true;
    Line channels = file(KindChannels).front();
    EXPECT_EQ(channels[10], T(20025) + u" " + T(20521));
    EXPECT_EQ(channels[11], T(20025) + u" " + T(20510)) << "the contact ID follows the call type";
    EXPECT_EQ(channels[13], T(20027) + u"/" + T(20081));
    EXPECT_EQ(channels.back(), u"ex_emg_kind");
    // The expected text shows that the header is written with a trailing blank, and that splitting
    // drops it.
    EXPECT_EQ(file(KindZones).front().back(), u"Zone Hide") << "written with a trailing blank, split without";
    EXPECT_EQ(file(KindPositionZones).front().back(), T(22010) + u"(" + T(2999735) + u")");
    EXPECT_EQ(file(KindAesKeys).front(), (Line{u"id", u"num", u"aeskey"}));
    EXPECT_EQ(file(KindArc4Keys).front(), (Line{u"id", u"aeskey"}));

    // The analog frequencies' numbers stand outside the quotes.
    std::u16string aprs = listFileContent(source(), KindAprs);
    // The raw text is checked here because splitting removes the quotes. The digit must follow the
    // closing quote rather than sit inside it.
    EXPECT_NE(aprs.find(u",\"" + T(29917) + u"\"0,\"" + T(29917) + u"\"1,"), std::u16string::npos);
    // After splitting, the quoted text and the digit that follows it end up in one cell.
    EXPECT_EQ(file(KindAprs).front()[168], T(29917) + u"0");
}

TEST_F(ColumnWrite, RecordsInUseGetALine)
{
    // A record's first cell is its index plus one, so index 2 is written as "3". VFO A is written
    // as "4001", giving a header and two data lines.
    d().Channels[2].Valid = 1;
    d().Channels[VfoA].Valid = 1;
    std::vector<Line> channels = file(KindChannels);
    ASSERT_EQ(channels.size(), 3u);
    EXPECT_EQ(channels[1].front(), u"3");
    EXPECT_EQ(channels[2].front(), u"4001") << "VFO A";

    // A key is filled in, yet the key file still holds only its header.
    d().AesKeys[0].KeyNo = 1;
    d().AesKeys[0].KeyText.assign(u"00112233");
    EXPECT_EQ(file(KindAesKeys).size(), 1u) << "keys are never written";
    // Quick calls and one-touch keys get a line whether set or not: 1 header plus 4 lines, and 1
    // header plus 18 lines.
    EXPECT_EQ(file(KindQuickCalls).size(), 5u) << "all four quick calls";
    EXPECT_EQ(file(KindOneTouchKeys).size(), 19u) << "all 18 keys";
    EXPECT_EQ(file(KindAprs).size(), 2u);

    // All 32 position zones are written even when unset. Unset zones show zeros, and their four
    // coordinates show "00.00".
    std::vector<Line> zones = file(KindPositionZones);
    ASSERT_EQ(zones.size(), 33u);
    EXPECT_EQ(zones[32], (Line{u"0", u"0", u"0", u"0", u"0", u"0", u"00.00", u"00.00", u"00.00", u"00.00", u"0"}));
    d().PositionZones[0].LatiMinInt = 7;
    // A value of 7 is padded to two digits before the fraction.
    EXPECT_EQ(file(KindPositionZones)[1][6], u"07.00");

    // Only some entries get a line. Index 0 holds 0.6, which is written as "600.00 KHz" with two
    // decimals. Index 2 holds 5.0, which is written as "5.00000 MHz" with five decimals. Index 3
    // holds 0.0009 and, like the unset index 1, gets no line.
    d().AutoRepFreqs[0] = 0.6;
    d().AutoRepFreqs[2] = 5.0;
    d().AutoRepFreqs[3] = 0.0009;
    EXPECT_EQ(file(KindRepeaterOffsets),
              (std::vector<Line>{{T(11800), T(11801)}, {u"1", u"600.00 KHz"}, {u"3", u"5.00000 MHz"}}));

    // The stored code is cut to its length: "123456" with length 3 gives "123". It appears under
    // record "2" because its index is 1.
    d().Globe.DTMF.EncInfo[1].Code.assign(u"123456");
    d().Globe.DTMF.EncInfo[1].Length = 3;
    EXPECT_EQ(file(KindDtmfIds), (std::vector<Line>{{T(20030), T(1602)}, {u"2", u"123"}}));
}

// Each case resets channel 0 to defaults, marks it in use, applies one change and reads one cell
// of record 1 with sameName off. Worked values: Define_CTCSS 914 gives "91.4", Offset_Fre_Ex -12
// gives "-120", and DigiAprsUpNum 7 gives "8".
TEST_F(ColumnWrite, ChannelCells)
{
    struct Case {
        const char* what;
        std::function<void(ChannelData&)> set;
        int cell;  // position in the line (SameName off)
        std::u16string text;
    };
    // For DCS, 19 gives "D023N" while 531 gives the same code marked "I". For slots, only 1 gives
    // "2", and 5 falls back to "1". Transmit below with Dup 2 gives 438.5 - 5 = "433.50000". A
    // name with a quote and a comma must come back unchanged after quoting and splitting.
    const Case cases[] = {
        {"no tone", [](ChannelData& ch) { ch.Dec_Type = 0; }, 7, T(10050)},
        {"a CTCSS tone", [](ChannelData& ch) { ch.Dec_Type = 1; ch.Dec_CTCSS = 9; }, 7, u"88.5"},
        {"a custom tone", [](ChannelData& ch) { ch.Enc_Type = 1; ch.Enc_CTCSS = 51; ch.Define_CTCSS = 914; }, 8,
         u"91.4"},
        {"a DCS code", [](ChannelData& ch) { ch.Enc_Type = 2; ch.Enc_DCS = 19; }, 8, u"D023N"},
        {"an inverted DCS code", [](ChannelData& ch) { ch.Enc_Type = 2; ch.Enc_DCS = 531; }, 8, u"D023I"},
        {"an analog transmit permit", [](ChannelData& ch) { ch.Type = 0; ch.RepLock = 0; }, 12, T(20050)},
        {"a digital transmit permit", [](ChannelData& ch) { ch.Type = 1; ch.RepLock = 0; }, 12, T(20082)},
        {"a digital-only permit on an analog channel", [](ChannelData& ch) { ch.Type = 2; ch.RepLock = 3; }, 12,
         T(20050)},
        {"digital permit 3", [](ChannelData& ch) { ch.Type = 3; ch.RepLock = 3; }, 12, T(20088)},
        {"a type beyond the texts", [](ChannelData& ch) { ch.Type = 7; }, 4, T(20054)},
        {"slot 2", [](ChannelData& ch) { ch.Slot = 1; }, 20, u"2"},
        {"slot 1", [](ChannelData& ch) { ch.Slot = 5; }, 20, u"1"},
        {"no encryption key", [](ChannelData& ch) { ch.EMG_Key = 0; }, 28, T(20050)},
        {"encryption key 5", [](ChannelData& ch) { ch.EMG_Key = 5; }, 28, u"5"},
        {"the custom tone", [](ChannelData& ch) { ch.Define_CTCSS = 2511; }, 32, u"251.1"},
        {"a DTMF ID", [](ChannelData& ch) { ch.DTMFCode = 0; }, 15, u"1"},
        {"the report channel", [](ChannelData& ch) { ch.DigiAprsUpNum = 7; }, 40, u"8"},
        {"the frequency correction", [](ChannelData& ch) { ch.Offset_Fre_Ex = -12; }, 41, u"-120"},
        {"transmit below", [](ChannelData& ch) { ch.RX_Fre = 438.5; ch.Dup = 2; ch.Offset_Fre = 5; }, 3,
         u"433.50000"},
        {"a name with a quote and a comma", [](ChannelData& ch) { ch.Name.assign(u"Bob \"B\", 1"); }, 1,
         u"Bob \"B\", 1"},
    };
    for (const Case& c : cases) {
        ChannelData& ch = d().Channels[0];
        ch = ChannelData{};
        ch.Valid = 1;
        c.set(ch);
        // at() throws when the record is missing or the line is short, so such a case fails
        // instead of reading past the line.
        EXPECT_EQ(lineOf(KindChannels, 1).at(static_cast<std::size_t>(c.cell)), c.text) << c.what;
    }
}

// Channel references to contacts and scan lists, zone and scan list member texts, and group list
// members, all written with sameName on.
TEST_F(ColumnWrite, References)
{
    sameName = true;
    d().Contacts[4] = ContactData{};
    d().Contacts[4].Valid = 1;
    d().Contacts[4].Name.assign(u"Bob");
    d().Contacts[4].Call_Type = 1;
    d().Contacts[4].Code = 1234;
    ChannelData& ch = d().Channels[0];
    ch.Valid = 1;
    ch.Call_ID = 4;
    ch.ScanList = 255;
    // Contact index 4 is named, so its name, type and code fill three cells. A scan list value of
    // 255 gives the no-scan-list text.
    Line line = lineOf(KindChannels, 1);
    EXPECT_EQ(line[9], u"Bob");
    EXPECT_EQ(line[10], T(20551));
    EXPECT_EQ(line[11], u"1234");
    EXPECT_EQ(line[22], T(20089)) << "no scan list";
    ch.Call_ID = 5;
    line = lineOf(KindChannels, 1);
    // A reference to an unused contact writes an empty name, an empty type and "-1" as the ID.
    EXPECT_EQ((Line{line[9], line[10], line[11]}), (Line{u"", u"", u"-1"})) << "a contact not in use";

    // A zone whose middle member is not in use; a scan list whose priority
    // channel is the selected one.
    for (int i : {0, 2}) {
        d().Channels[i].Name.assign(i == 0 ? u"A" : u"C");
        d().Channels[i].Valid = 1;
        d().Channels[i].RX_Fre = 438.5 + i;
    }
    ZoneData& zone = d().Zones[0];
    zone.Valid = 1;
    zone.ZoneName.assign(u"Z");
    zone.CHs = 3;
    zone.CH_Index[0] = 0;
    zone.CH_Index[1] = 1;
    zone.CH_Index[2] = 2;
    zone.CurWorkCH = 2;
    zone.CurWorkCH_Sub = 1;
    EXPECT_EQ(lineOf(KindZones, 1), (Line{u"1", u"Z", u"A||C", u"438.50000||440.50000", u"438.50000||440.50000", u"C",
                                           u"440.50000", u"440.50000", u"", u"", u"", u"0"}));
    ScanData& scan = d().ScanLists[0];
    scan.Valid = 1;
    scan.Set.Scn_PriorityCH1 = 1;
    scan.Set.Scn_PriorityCH2 = 4;
    scan.Set.Scn_PriorityCh = 3;
    scan.Set.Scn_RevertCh = 9;
    // A dwell time of 12 is written in tenths as "1.2".
    scan.Set.Scn_DwellTime = 12;
    Line scanLine = lineOf(KindScanLists, 1);
    EXPECT_EQ((Line{scanLine[6], scanLine[7], scanLine[8], scanLine[9], scanLine[10], scanLine[11]}),
              (Line{T(2403) + u"1 + " + T(2403) + u"2", T(10320), u"", u"", u"C", u"440.50000"}));
    EXPECT_EQ(scanLine[13], T(2432));
    EXPECT_EQ(scanLine.back(), u"1.2");

    GCallData& group = d().GroupLists[0];
    group.Valid = 1;
    group.G_Count = 2;
    group.ContactID[0] = 4;
    group.ContactID[1] = 7;
    // Member 7 is unused, so it adds an empty name after the separator and "-1" as its ID.
    EXPECT_EQ(lineOf(KindRxGroupLists, 1), (Line{u"1", u"", u"Bob|", u"1234|-1"}));
}

TEST_F(ColumnWrite, ContactAndKeyCells)
{
    ContactData& c = d().Contacts[0];
    // sameName is off here, so a contact line has 5 cells until a column flag is set. With flag 0
    // set, the city appears in cell 3.
    c.Valid = 1;
    c.Ring = 2;
    c.MyFriend = 1;
    EXPECT_EQ(lineOf(KindContacts, 1).back(), T(20558));
    c.MyFriend = 0;
    EXPECT_EQ(lineOf(KindContacts, 1).back(), T(20557));
    EXPECT_EQ(lineOf(KindContacts, 1).size(), 5u);
    c.City.assign(u"Zürich");
    contactColumns[0] = true;
    EXPECT_EQ(lineOf(KindContacts, 1)[3], u"Zürich");

    sameName = true;
    d().Contacts[2].Valid = 1;
    d().Contacts[2].Name.assign(u"Ann");
    d().Contacts[2].Code = 77;
    struct Case {
        OneKeyEntry key;
        Line cells;  // menu, call target, target, call type, ID
    };
    const Case cases[] = {
        {{1, 14, 1, 3, 0, 0, 0, 0}, {T(30384), T(30356), u"QuickCall 3", u"", u""}},
        {{1, 13, 2, 3, 0, 0, 0, 0}, {T(30382), T(30357), u"Ann", T(20550), u"77"}},
        {{1, 0, 2, 9, 0, 0, 0, 0}, {T(30350), T(30357), u"", u"", u"-1"}},
        {{1, 15, 1, 0, 0, 0, 0, 0}, {T(30350), T(30356), T(30350), u"", u""}},
    };
    // Each case replaces one-touch key 0 and compares cells 2 to 6 of record 1. Contact 2 ("Ann",
    // code 77) is the only named contact target here.
    for (const Case& k : cases) {
        d().Globe.OneKey.OneKeys[0] = k.key;
        Line line = lineOf(KindOneTouchKeys, 1);
        EXPECT_EQ((Line{line[2], line[3], line[4], line[5], line[6]}), k.cells);
    }

    // Scaled APRS cells: 25 × 10 gives "250", and 2000 × 20 gives "40000". 144.39 is written as
    // is, and one third is written with 15 significant digits.
    d().Aprs.AprsPrewave = 25;
    d().Aprs.AprsTxDelay = 2000;
    d().Aprs.AprsTxFreq = 144.39;
    d().Aprs.AnaAprsFreq[0] = 1.0 / 3;
    Line aprs = file(KindAprs)[1];
    EXPECT_EQ(aprs[61], u"250");
    EXPECT_EQ(aprs[57], u"40000") << "times 20 without overflow";
    EXPECT_EQ(aprs[56], u"144.39");
    EXPECT_EQ(aprs[168], u"0.333333333333333") << "15 significant digits";
}

} // namespace
} // namespace qm::csv::test
