// Cells stored into the import copy, column by column: the edge cases of
// every list kind's columns, one table row each. A row stores its cells in
// order into record 1 of a freshly cleared copy; the last cell's store
// succeeds or fails as the row says.

#include "csv/import_refs.h"
#include "csv_test_support.h"
#include "platform/number_text.h"
#include "platform/utf8.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qm::csv::test {
namespace {

using Check = std::function<void(const DataSet&, const ImportRefs&)>;

// One row: the list kind, the cells stored in order, whether the last store succeeds, and a check
// run afterwards on the copy and the reference records.
struct StoreCase {
    const char* what;
    int kind;
    std::vector<std::pair<int, std::u16string>> cells;  // column id, cell
    bool stored;
    Check expect;
    // Turns on the import's same-name option for this row.
    bool sameName = false;
    bool extended = false;  // the receive group lists' extended header
};

class ColumnStore : public CsvTest {
protected:
    // Runs each row on record 1 of a freshly cleared list. Every cell but the last must store, and
    // the last must match stored, so a row can end on a failing cell.
    void runCases(const std::vector<StoreCase>& cases)
    {
        for (const StoreCase& c : cases) {
            SCOPED_TRACE(c.what);
            // The option is set for every row, so a row without it switches it off again after a
            // row that had it.
            run.sameName = c.sameName;
            // Clearing first keeps a row from seeing the previous row's cells. The cleared values
            // are also what the expectations compare against when a cell is left empty.
            run.clearList(c.kind);
            for (std::size_t i = 0; i < c.cells.size(); ++i) {
                bool last = i + 1 == c.cells.size();
                EXPECT_EQ(store(c.kind, c.cells[i].first, c.cells[i].second, 0, c.extended), last ? c.stored : true)
                    << "cell " << i;
            }
            c.expect(run.copies(), run.refs);
        }
    }
};

// Record 1 of the list is index 0.
const ChannelData& channel(const DataSet& d) { return d.Channels[0]; }

// Failing rows: empty no-roaming and 2-tone decode cells cannot be converted, 256 does not fit a
// byte, 32768 does not fit a signed 16-bit field, and 4294967296 is beyond 32 bits. Those rows
// check nothing afterwards. An empty alias cell after "1" gives 0 rather than keeping 1.
TEST_F(ColumnStore, Channels)
{
    // 20 characters, so the cut to 16 shows.
    const std::u16string name20 = u"Twenty characters ok";
    runCases({
        {"a name marks the channel in use, cut to 16", KindChannels, {{1, name20}}, true,
         [&](const DataSet& d, const ImportRefs&) {
             EXPECT_EQ(channel(d).Valid, 1);
             EXPECT_EQ(channel(d).Name.text(), name20.substr(0, 16));
         }},
        {"an empty name leaves it unused, frequencies or not", KindChannels, {{2, u"438.5"}, {1, u""}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // The name alone decides use: the frequency is stored, yet the channel stays out of
             // use.
             EXPECT_EQ(channel(d).Valid, 0);
             EXPECT_EQ(channel(d).RX_Fre, 438.5);
         }},
        {"an empty receive frequency keeps the cleared one", KindChannels, {{2, u""}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(channel(d).RX_Fre, 440.0); }},
        {"transmit below receive", KindChannels, {{2, u"438.50000"}, {3, u"433.50000"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // Receive 438.5 and transmit 433.5 give Dup 2, with the difference, 5.0, as offset.
             EXPECT_EQ(channel(d).Dup, 2);
             EXPECT_EQ(channel(d).Offset_Fre, 5.0);
         }},
        {"transmit equal to receive", KindChannels, {{2, u"438.5"}, {3, u"438.50000"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // Trailing zeros do not matter: equal frequencies give Dup 0 and no offset.
             EXPECT_EQ(channel(d).Dup, 0);
             EXPECT_EQ(channel(d).Offset_Fre, 0.0);
         }},
        {"transmit before receive: against the cleared frequency", KindChannels, {{3, u"445"}, {2, u"430"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // The transmit cell comes first and is compared with the cleared 440, so 445 - 440
             // gives Dup 1 and offset 5. The later receive cell, 430, does not recompute them;
             // otherwise the offset would be 15.
             EXPECT_EQ(channel(d).Dup, 1);
             EXPECT_EQ(channel(d).Offset_Fre, 5.0);
             EXPECT_EQ(channel(d).RX_Fre, 430.0);
         }},
        {"an empty type gives 1, an empty power and bandwidth 0", KindChannels, {{4, u""}, {5, u""}, {6, u""}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // An empty type falls back to 1, and an empty power or bandwidth to 0.
             EXPECT_EQ(channel(d).Type, 1);
             EXPECT_EQ(channel(d).Power, 0);
             EXPECT_EQ(channel(d).WN, 0);
         }},
        {"a digital transmit permit on an analog channel", KindChannels, {{4, T(20053)}, {11, T(20083)}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // The analog type text gives 0, yet a digital permit text still reads as 1.
             EXPECT_EQ(channel(d).Type, 0);
             EXPECT_EQ(channel(d).RepLock, 1);
         }},
        {"custom tones: the last cell wins, an empty one gives 251.1 Hz", KindChannels,
         {{7, u"91.4"}, {8, u"123.4"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // 91.4 Hz is not in the tone list, so both tone indexes become 51, one past the last
             // tone. The custom tone is kept in tenths, so 123.4 gives 1234 and replaces 91.4. An
             // empty custom tone cell gives 2511, that is, 251.1 Hz.
             EXPECT_EQ(channel(d).Dec_CTCSS, 51);
             EXPECT_EQ(channel(d).Enc_CTCSS, 51);
             EXPECT_EQ(channel(d).Define_CTCSS, 1234);
         }},
        {"a custom tone cell after the tones", KindChannels, {{7, u"91.4"}, {31, u"77.7"}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(channel(d).Define_CTCSS, 777); }},
        {"an empty custom tone cell", KindChannels, {{31, u""}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(channel(d).Define_CTCSS, 2511); }},
        {"DMR mode 2 sets simplex and TDMA over earlier cells", KindChannels,
         {{36, T(20050)}, {24, T(20050)}, {46, u"2"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // Both cells chose the off text, and mode 2 still sets both to 1.
             EXPECT_EQ(channel(d).DmrMode, 2);
             EXPECT_EQ(channel(d).simplex, 1);
             EXPECT_EQ(channel(d).TDMA, 1);
         }},
        {"DMR mode 5 leaves simplex and TDMA", KindChannels, {{36, T(20085)}, {24, T(20085)}, {46, u"5"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // The cells already set both to 1 with the on text, and mode 5 does not clear them.
             EXPECT_EQ(channel(d).DmrMode, 5);
             EXPECT_EQ(channel(d).simplex, 1);
             EXPECT_EQ(channel(d).TDMA, 1);
         }},
        {"an empty no-roaming cell cannot be converted", KindChannels, {{45, u""}}, false,
         [](const DataSet&, const ImportRefs&) {}},
        {"an empty 2-tone decode cell cannot be converted", KindChannels, {{33, u""}}, false,
         [](const DataSet&, const ImportRefs&) {}},
        {"a byte above 255", KindChannels, {{47, u"256"}}, false, [](const DataSet&, const ImportRefs&) {}},
        {"a 16-bit number above 32767", KindChannels, {{18, u"32768"}}, false,
         [](const DataSet&, const ImportRefs&) {}},
        {"an empty channel alias cell gives 0", KindChannels, {{52, u"1"}, {52, u""}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(channel(d).TalkAliasEn, 0); }},
        {"list entries are written from 1", KindChannels, {{14, u"3"}, {15, u"x"}, {16, u"2.5"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // Each stored entry is one less than its cell: 3 gives 2 and 2.5 gives 1, while the
             // text x gives 0.
             EXPECT_EQ(channel(d).DTMFCode, 2);
             EXPECT_EQ(channel(d).RPGRCODE_2T, 0);
             EXPECT_EQ(channel(d).RPGRCODE_5T, 1);
         }},
        {"an encryption key of none", KindChannels, {{27, u"4"}, {27, T(20050)}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(channel(d).EMG_Key, 0); }},
        {"references are kept as read", KindChannels,
         {{9, u"Bob"}, {34, T(20551)}, {32, u"1234567"}, {10, u"Me"}, {20, u"Scan 1"}, {21, u"Group"}, {43, u"Roam"}},
         true, [](const DataSet&, const ImportRefs& r) {
             // These cells are not resolved here. Names and the contact ID wait in the pending
             // references, while the call type text T(20551) is already turned into 1.
             EXPECT_EQ(r.channels[0], (PendingChannelRefs{u"Bob", 1, 1234567, u"Me", u"Scan 1", u"Group", u"Roam"}));
         }},
        {"an unknown call type and a contact ID that is no number", KindChannels, {{34, u"Private"}, {32, u"x"}},
         true, [](const DataSet&, const ImportRefs& r) {
             // Neither unknown text fails the store; both wait as -1. By contrast, a contact ID
             // beyond 32 bits, in the next row, fails.
             EXPECT_EQ(r.channels[0].PendingContactCallType, -1);
             EXPECT_EQ(r.channels[0].PendingContactId, -1);
         }},
        {"a contact ID beyond 32 bits", KindChannels, {{32, u"4294967296"}}, false,
         [](const DataSet&, const ImportRefs&) {}},
    });
}

TEST_F(ColumnStore, ChannelNumbers)
{
    // The APRS report channel (41, written from 1) and the frequency
    // correction (42, written in tenths).
    struct Case {
        int column;
        std::u16string cell;
        int expected;
    };
    // Column 41: 1 and 8 store 0 and 7, while 9 and 0 fall back to 0. Column 42: 120 gives 12 and
    // -125 gives -12, while 12510 and x fall back to 0.
    const Case cases[] = {
        {41, u"1", 0},   {41, u"8", 7},    {41, u"9", 0},      {41, u"0", 0},
        {42, u"120", 12}, {42, u"-125", -12}, {42, u"12510", 0}, {42, u"x", 0},
    };
    for (const Case& c : cases) {
        run.clearList(KindChannels);
        ASSERT_TRUE(store(KindChannels, c.column, c.cell));
        const ChannelData& ch = run.copies().Channels[0];
        // The column decides which field is checked, so one expectation serves both columns.
        EXPECT_EQ(c.column == 41 ? ch.DigiAprsUpNum : ch.Offset_Fre_Ex, c.expected) << c.column << " " << toUtf8(c.cell);
    }
}

TEST_F(ColumnStore, ToneCells)
{
    struct Case {
        std::u16string cell;
        int type, ctcss, dcs;
    };
    // CTCSS cells are matched by value, not by text: 88.5 and 88.50 both give index 9, 100 gives
    // 13 (the entry 100.0), and 91.4, absent from the list, gives 51. DCS cells give type 2; D023I
    // gives 531, which is 512 more than D023N's 19, and D08N keeps type 2 with code 0. Lower case,
    // an empty cell and None all leave type 0.
    const Case cases[] = {
        {u"88.5", 1, 9, 0},   {u"88.50", 1, 9, 0},  {u"100", 1, 13, 0},   {u"91.4", 1, 51, 0},
        {u"D023N", 2, 0, 19}, {u"D023I", 2, 0, 531}, {u"d023n", 0, 0, 0}, {u"D08N", 2, 0, 0},
        {u"", 0, 0, 0},       {u"None", 0, 0, 0},
    };
    for (const Case& c : cases) {
        run.clearList(KindChannels);
        ASSERT_TRUE(store(KindChannels, 8, c.cell));
        const ChannelData& ch = run.copies().Channels[0];
        EXPECT_EQ(ch.Enc_Type, c.type) << toUtf8(c.cell);
        EXPECT_EQ(ch.Enc_CTCSS, c.ctcss) << toUtf8(c.cell);
        EXPECT_EQ(ch.Enc_DCS, c.dcs) << toUtf8(c.cell);
    }
}

TEST_F(ColumnStore, ZonesAndScanLists)
{
    // Fifty-one bar-separated items, C0 to C50, which the scan list row below rejects.
    const std::u16string fiftyOne = [] {
        std::u16string cell;
        for (int i = 0; i < 51; ++i)
            cell += (i ? u"|C" : u"C") + decimalText(i);
        return cell;
    }();
    // Scan times are stored in tenths of a second: 1.25 gives 12, 25.5 gives 255, and 25.6, which
    // would be 256 tenths, fails. Zone hide stores 2 for 2.5, keeps its earlier 1 when the cell is
    // no number, and rejects 256.
    runCases({
        {"blank items and a trailing bar are skipped", KindZones, {{1, u"Z"}, {2, u"A| |B|"}}, true,
         [](const DataSet& d, const ImportRefs& r) {
             // "A| |B|" holds two names: the blank item and the empty one after the last bar add
             // none, so slot 2 stays empty.
             EXPECT_EQ(d.Zones[0].Valid, 1);
             EXPECT_EQ(d.Zones[0].CHs, 2);
             EXPECT_EQ(r.zones[0].MemberNames[0], u"A");
             EXPECT_EQ(r.zones[0].MemberNames[1], u"B");
             EXPECT_EQ(r.zones[0].MemberNames[2], u"");
         }},
        {"an empty name leaves a zone with members unused", KindZones, {{2, u"A"}, {1, u""}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.Zones[0].Valid, 0); }},
        {"an empty member cell", KindZones, {{2, u""}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.Zones[0].CHs, 0); }},
        {"frequencies keep their numeric items and leave the count", KindZones,
         {{2, u"A|B"}, {5, u"438.5|x|439"}, {6, u"433.5"}}, true,
         [](const DataSet& d, const ImportRefs& r) {
             // x is dropped, so 439 moves up to slot 1 and slot 2 holds -1.0. The member count
             // still comes from the two names.
             EXPECT_EQ(d.Zones[0].CHs, 2);
             EXPECT_EQ(r.zones[0].MemberRx[0], 438.5);
             EXPECT_EQ(r.zones[0].MemberRx[1], 439.0);
             EXPECT_EQ(r.zones[0].MemberRx[2], -1.0);
             EXPECT_EQ(r.zones[0].MemberTx[0], 433.5);
         }},
        {"current channels", KindZones, {{3, u"A"}, {7, u"438.5"}, {8, u"x"}, {4, u"B"}}, true,
         [](const DataSet&, const ImportRefs& r) {
             // Current channels go to the references by name and frequency; a transmit cell that
             // is no number becomes -1.0.
             EXPECT_EQ(r.zones[0].ChannelA, u"A");
             EXPECT_EQ(r.zones[0].ChannelB, u"B");
             EXPECT_EQ(r.zones[0].ChannelARx, 438.5);
             EXPECT_EQ(r.zones[0].ChannelATx, -1.0);
         }},
        {"zone hide 2.5", KindZones, {{11, u"2.5"}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.Zones[0].ZoneHide, 2); }},
        {"zone hide that is no number", KindZones, {{11, u"1"}, {11, u"x"}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.Zones[0].ZoneHide, 1); }},
        {"zone hide 256", KindZones, {{11, u"256"}}, false, [](const DataSet&, const ImportRefs&) {}},
        {"scan time 1.25 s", KindScanLists, {{8, u"1.25"}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.ScanLists[0].Set.Scn_LookBackTimeA, 12); }},
        {"scan time 25.5 s", KindScanLists, {{11, u"25.5"}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.ScanLists[0].Set.Scn_DwellTime, 255); }},
        {"scan time 25.6 s", KindScanLists, {{9, u"25.6"}}, false, [](const DataSet&, const ImportRefs&) {}},
        {"51 scan list members", KindScanLists, {{2, fiftyOne}}, false, [](const DataSet&, const ImportRefs&) {}},
        {"priority texts read back", KindScanLists, {{4, T(2403) + u"1 + " + T(2403) + u"2"}, {7, T(2432)}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // The composite priority text reads as 3, and the first revert text as 0; an unknown
             // revert text after T(2434) also ends at 0.
             EXPECT_EQ(d.ScanLists[0].Set.Scn_PriorityCh, 3);
             EXPECT_EQ(d.ScanLists[0].Set.Scn_RevertCh, 0);
         }},
        {"an unknown revert text", KindScanLists, {{7, T(2434)}, {7, u"x"}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.ScanLists[0].Set.Scn_RevertCh, 0); }},
        {"priority channels", KindScanLists, {{5, T(10320)}, {16, u"145.25"}}, true,
         [](const DataSet&, const ImportRefs& r) {
             // Priority channel names and frequencies are kept in the references, not in the
             // record.
             EXPECT_EQ(r.scanLists[0].PriorityCh1, T(10320));
             EXPECT_EQ(r.scanLists[0].PriorityCh2Rx, 145.25);
         }},
    });
}

TEST_F(ColumnStore, GroupListsRoamingAndOffsets)
{
    // Repeater offsets carry a unit: "600.00 KHz" gives 0.6 MHz and "5.00000 MHz" gives 5.0. A
    // number that is no number keeps the earlier value, while a lower-case kHz or a missing unit
    // fails the store.
    runCases({
        {"members count without the same-name option", KindRxGroupLists, {{1, u"G"}, {2, u"A|B"}}, true,
         [](const DataSet& d, const ImportRefs& r) {
             EXPECT_EQ(d.GroupLists[0].Valid, 1);
             // Without the option, the count is the number of names.
             EXPECT_EQ(d.GroupLists[0].G_Count, 2);
             EXPECT_EQ(r.groupLists[0].MemberNames[1], u"B");
         }},
        {"a name without members stays unused", KindRxGroupLists, {{1, u"G"}, {2, u""}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.GroupLists[0].Valid, 0); }},
        {"a bar alone makes the list used without names", KindRxGroupLists, {{2, u"|"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // A lone bar marks the list in use even though it adds no name.
             EXPECT_EQ(d.GroupLists[0].Valid, 1);
             EXPECT_EQ(d.GroupLists[0].G_Count, 0);
         }},
        {"with the same-name option the count is left to the re-link", KindRxGroupLists,
         {{2, u"A|B"}, {3, u"100| |200"}}, true,
         [](const DataSet& d, const ImportRefs& r) {
             // With the option, the count stays 0. The blank ID is skipped, so 200 fills slot 1
             // and slot 2 holds -1.
             EXPECT_EQ(d.GroupLists[0].G_Count, 0);
             EXPECT_EQ(r.groupLists[0].MemberIds[0], 100);
             EXPECT_EQ(r.groupLists[0].MemberIds[1], 200);
             EXPECT_EQ(r.groupLists[0].MemberIds[2], -1);
         },
         true},
        {"member IDs are read only with the same-name option", KindRxGroupLists, {{3, u"abc"}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.GroupLists[0].Valid, 0); }},
        {"a member ID that is no number", KindRxGroupLists, {{3, u"100|abc"}}, false,
         [](const DataSet&, const ImportRefs&) {}, true},
        {"extended header: members keep their column's slot", KindRxGroupLists,
         {{2, u"A"}, {3, u""}, {4, u"C"}, {16, u"7"}}, true,
         [](const DataSet& d, const ImportRefs& r) {
             // In the extended header, columns 2, 3 and 4 are member slots 0, 1 and 2, so the
             // empty column 3 leaves a gap and the count of 2 counts only the names. The ID in
             // column 16 is not read without the option.
             EXPECT_EQ(d.GroupLists[0].G_Count, 2);
             EXPECT_EQ(r.groupLists[0].MemberNames[0], u"A");
             EXPECT_EQ(r.groupLists[0].MemberNames[1], u"");
             EXPECT_EQ(r.groupLists[0].MemberNames[2], u"C");
             EXPECT_EQ(r.groupLists[0].MemberIds[0], -1) << "IDs only with the same-name option";
         },
         false, true},
        {"extended header with the same-name option", KindRxGroupLists, {{2, u"A"}, {16, u"7"}, {17, u"x"}}, true,
         [](const DataSet& d, const ImportRefs& r) {
             // With the option, column 16 gives the first ID, 7. The non-numeric column 17 becomes
             // -1 instead of failing the way "100|abc" does in the plain header.
             EXPECT_EQ(d.GroupLists[0].G_Count, 0);
             EXPECT_EQ(r.groupLists[0].MemberIds[0], 7);
             EXPECT_EQ(r.groupLists[0].MemberIds[1], -1);
         },
         true, true},
        {"roaming zone members", KindRoamingZones, {{1, u"R"}, {2, u"W1|W2"}}, true,
         [](const DataSet& d, const ImportRefs& r) {
             EXPECT_EQ(d.RoamZones[0].Valid, 1);
             // Roaming zone members are counted the same way as group list names.
             EXPECT_EQ(d.RoamZones[0].RomaCH_Count, 2);
             EXPECT_EQ(r.roamZones[0].MemberNames[1], u"W2");
         }},
        {"an offset in kHz", KindRepeaterOffsets, {{1, u"600.00 KHz"}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.AutoRepFreqs[0], 0.6); }},
        {"an offset in MHz", KindRepeaterOffsets, {{1, u"5.00000 MHz"}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.AutoRepFreqs[0], 5.0); }},
        {"an offset number that is no number", KindRepeaterOffsets, {{1, u"5 MHz"}, {1, u"x MHz"}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.AutoRepFreqs[0], 5.0); }},
        {"a lower-case kHz", KindRepeaterOffsets, {{1, u"600.00 kHz"}}, false,
         [](const DataSet&, const ImportRefs&) {}},
        {"an offset without unit", KindRepeaterOffsets, {{1, u"1.5"}}, false,
         [](const DataSet&, const ImportRefs&) {}},
        {"a roaming channel without a receive number stays unused", KindRoamingChannels,
         {{5, u"  Roam"}, {1, u"x"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // x is no receive number, so the channel stays out of use, and its name keeps its
             // leading blanks.
             EXPECT_EQ(d.RoamChannels[0].Valid, 0);
             EXPECT_EQ(d.RoamChannels[0].WCName.text(), u"  Roam") << "leading blanks stay";
         }},
        {"colour codes and slots", KindRoamingChannels, {{1, u"438.5"}, {3, T(11912)}, {4, T(11912)}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // The same text stands for colour code 16 and for slot 2, each read by its own
             // column.
             EXPECT_EQ(d.RoamChannels[0].Valid, 1);
             EXPECT_EQ(d.RoamChannels[0].CC, 16);
             EXPECT_EQ(d.RoamChannels[0].Slot, 2);
         }},
        {"a colour code of 200 is kept; an unknown slot text keeps the slot", KindRoamingChannels,
         {{3, u"200"}, {4, T(11910)}, {4, u"x"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // 200 is accepted as a number. The text x leaves the slot at the 0 set by the first
             // slot cell, while 300 fails in the next row.
             EXPECT_EQ(d.RoamChannels[0].CC, 200);
             EXPECT_EQ(d.RoamChannels[0].Slot, 0);
         }},
        {"a colour code of 300", KindRoamingChannels, {{3, u"300"}}, false, [](const DataSet&, const ImportRefs&) {}},
    });
}

TEST_F(ColumnStore, IdsContactsAndMessages)
{
    // Among rows without checks of their own: lower-case "online tips" after T(20554) gives ring
    // 0, "EIA " with its trailing blank gives 14, "zvei2" after ZVEI2 gives 0, and T(3102) gives
    // 15. A quick call number of 40000 fails, beyond 16 bits.
    runCases({
        {"a radio ID of letters leaves the record unused", KindRadioIds, {{2, u"Me"}, {1, u"abc"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // Letters make no radio ID, so the record is unused with code 0, while the name is
             // still stored.
             EXPECT_EQ(d.RadioIDs[0].Valid, 0);
             EXPECT_EQ(d.RadioIDs[0].Code, 0);
             EXPECT_EQ(d.RadioIDs[0].Name.text(), u"Me");
         }},
        {"an address book number of 20 characters", KindAddressBook, {{1, u"12345678901234567890"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             EXPECT_EQ(d.AddressBook[0].Valid, 1);
             // Only 14 of the 20 digits fit, and Num counts the digits kept.
             EXPECT_EQ(d.AddressBook[0].Num, 14);
             EXPECT_EQ(d.AddressBook[0].CallID.text(), u"12345678901234");
         }},
        {"an empty address book number", KindAddressBook, {{2, u"Bob"}, {1, u""}}, true,
         [](const DataSet& d, const ImportRefs&) {
             EXPECT_EQ(d.AddressBook[0].Valid, 0);
             // An empty number leaves the entry unused with Num 0, but its name stays.
             EXPECT_EQ(d.AddressBook[0].Num, 0);
             EXPECT_EQ(d.AddressBook[0].CBName.text(), u"Bob");
         }},
        {"contact names: a short one with its terminator, a long one without", KindContacts,
         {{3, u"Bob"}, {4, u"Sixteen or more!!"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // Name is 16 units: Bob, its NUL, then twelve blanks. City keeps 15 of the 17
             // characters, with no NUL.
             EXPECT_EQ(d.Contacts[0].Name.raw(), std::u16string(u"Bob\0            ", 16));
             EXPECT_EQ(d.Contacts[0].City.raw(), u"Sixteen or more");
         }},
        {"a contact ID above 24 bits", KindContacts, {{1, u"16777216"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             EXPECT_EQ(d.Contacts[0].Valid, 1);
             // 16777216 is 2 to the 24th and is still stored, whereas 2 to the 32nd fails in the
             // ID database row.
             EXPECT_EQ(d.Contacts[0].Code, 16777216);
         }},
        {"a contact ID beyond 32 bits", KindIdDatabase, {{1, u"4294967296"}}, false,
         [](const DataSet&, const ImportRefs&) {}},
        {"call alerts: online tips", KindIdDatabase, {{9, u"Online Tips"}, {8, T(20552)}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // The literal "Online Tips" reads as ring 2, and T(20552) as call type 2.
             EXPECT_EQ(d.RxContacts[0].Ring, 2);
             EXPECT_EQ(d.RxContacts[0].Call_Type, 2);
         }},
        {"call alerts: lower case is no text of the column", KindContacts, {{9, T(20554)}, {9, u"online tips"}},
         true, [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.Contacts[0].Ring, 0); }},
        {"an SMS of 210 characters", KindSms, {{1, std::u16string(210, u'x')}}, true,
         [](const DataSet& d, const ImportRefs&) {
             EXPECT_EQ(d.preparedSms()[0].Valid, 1);
             // 210 characters are cut to 200.
             EXPECT_EQ(d.preparedSms()[0].Context.raw(), std::u16string(200, u'x'));
         }},
        {"an empty SMS", KindSms, {{1, u"x"}, {1, u""}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.preparedSms()[0].Valid, 0); }},
        {"an FM frequency of 200", KindFmChannels, {{1, u"200"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // 200 is stored as given.
             EXPECT_EQ(d.FM[0].Valid, 1);
             EXPECT_EQ(d.FM[0].RxFre, 200.0);
         }},
        {"an empty FM frequency", KindFmChannels, {{1, u"98.5"}, {1, u""}, {2, u""}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // An empty frequency puts the channel out of use but keeps 98.5, and the empty scan
             // cell gives 1.
             EXPECT_EQ(d.FM[0].Valid, 0);
             EXPECT_EQ(d.FM[0].RxFre, 98.5);
             EXPECT_EQ(d.FM[0].Scan, 1) << "any text but the off text scans";
         }},
        {"a 5-tone code of 45 characters", KindFiveToneIds, {{1, std::u16string(45, u'1')}}, true,
         [](const DataSet& d, const ImportRefs&) {
             EXPECT_EQ(d.Globe.Tone5.Info[0].Valid, 1);
             // 45 characters give a count of 40.
             EXPECT_EQ(d.Globe.Tone5.Info[0].ToneCount, 40);
         }},
        {"5-tone standards: a trailing blank, lower case", KindFiveToneIds, {{2, u"EIA "}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.Globe.Tone5.Info[0].ToneSet, 14); }},
        {"5-tone standards: lower case", KindFiveToneIds, {{2, u"ZVEI2"}, {2, u"zvei2"}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.Globe.Tone5.Info[0].ToneSet, 0); }},
        {"5-tone standard 15 is a language text", KindFiveToneIds, {{2, T(3102)}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.Globe.Tone5.Info[0].ToneSet, 15); }},
        {"a 2-tone above the range", KindTwoToneIds, {{1, u"5000"}, {2, u"x"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             EXPECT_EQ(d.Globe.Tone2.Inf[0].Valid, 1);
             // 5000 is brought down to 3106.0, and the non-numeric second tone becomes 0.0.
             EXPECT_EQ(d.Globe.Tone2.Inf[0].FirstTone, 3106.0);
             EXPECT_EQ(d.Globe.Tone2.Inf[0].SecondTone, 0.0);
         }},
        {"a DTMF code of 20 characters", KindDtmfIds, {{1, u"12345678901234567890"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // 20 digits are cut to 16, and Length follows the cut.
             EXPECT_EQ(d.Globe.DTMF.EncInfo[0].Length, 16);
             EXPECT_EQ(d.Globe.DTMF.EncInfo[0].Code.text(), u"1234567890123456");
         }},
        {"a quick call of no system", KindQuickCalls, {{1, T(30351)}, {1, T(30350)}, {2, T(30350)}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // The no-system text returns kind and Call_ID to 0 after the first cell had set
             // another kind.
             EXPECT_EQ(d.Globe.OneKey.Q_Call[0].Kind, 0);
             EXPECT_EQ(d.Globe.OneKey.Q_Call[0].Call_ID, 0);
         }},
        {"a quick call number beyond 16 bits", KindQuickCalls, {{2, u"40000"}}, false,
         [](const DataSet&, const ImportRefs&) {}},
        {"state texts", KindStateTexts, {{1, u"Busy"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             EXPECT_EQ(d.Globe.OneKey.S_Content[0].Valid, 1);
             EXPECT_EQ(d.Globe.OneKey.S_Content[0].Content.text(), u"Busy");
         }},
    });
}

TEST_F(ColumnStore, ToneLengths)
{
    // 12 is raised to 30 and 250 lowered to 100. 70.5 gives 70 and 71.5 gives 72, halves going to
    // even, and the empty cell gives 70.
    const std::pair<std::u16string, int> cases[] = {{u"12", 30}, {u"250", 100}, {u"70.5", 70}, {u"71.5", 72}, {u"", 70}};
    for (const auto& [cell, expected] : cases) {
        run.clearList(KindFiveToneIds);
        // The cell 40 is stored first, so the empty case shows that 70 comes from the fallback,
        // not from a value left in place.
        ASSERT_TRUE(store(KindFiveToneIds, 3, u"40"));
        ASSERT_TRUE(store(KindFiveToneIds, 3, cell));
        EXPECT_EQ(run.copies().Globe.Tone5.Info[0].ToneLong, expected) << toUtf8(cell);
    }
}

TEST_F(ColumnStore, OneTouchKeys)
{
    // In the target row, the name stays as read, T(20550) becomes call type 0 and abc becomes -1.
    // An empty key kind after T(30354) gives 1, and a message number of 70000 fails.
    runCases({
        {"an empty key kind gives 1", KindOneTouchKeys, {{1, T(30354)}, {1, u""}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.Globe.OneKey.OneKeys[0].Kind, 1); }},
        {"menus 13 and 14", KindOneTouchKeys, {{2, T(30382)}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.Globe.OneKey.OneKeys[0].MenuType, 13); }},
        {"menu 14", KindOneTouchKeys, {{2, T(30384)}, {5, T(30383)}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // T(30384) is menu 14, and T(30383), a text of the call kind column, gives call kind
             // 3 there.
             EXPECT_EQ(d.Globe.OneKey.OneKeys[0].MenuType, 14);
             EXPECT_EQ(d.Globe.OneKey.OneKeys[0].CallKind, 3);
         }},
        {"the target as read", KindOneTouchKeys, {{4, u"QuickCall 3"}, {8, T(20550)}, {7, u"abc"}}, true,
         [](const DataSet&, const ImportRefs& r) { EXPECT_EQ(r.keys[0], (KeyImportRefs{u"QuickCall 3", 0, -1})); }},
        {"a message number beyond 16 bits", KindOneTouchKeys, {{6, u"70000"}}, false,
         [](const DataSet&, const ImportRefs&) {}},
    });
}

TEST_F(ColumnStore, AprsPositionZonesAndKeys)
{
    // Only the transmit power is set, to a field no APRS cell below names, so the last check can
    // tell whether untouched fields come from the working set.
    const APRSData before = [] {
        APRSData a{};
        a.AprsTxPower = 3;
        return a;
    }();
    ctx.working->Aprs = before;
    // Resetting the copies after changing the working set makes the copy start from it.
    run.resetCopies();
    struct Case {
        int column;
        std::u16string cell;
        bool stored;
        std::function<void(const APRSData&)> expect;
    };
    // The delay cases fit division by 20 with halves to even: 30, 50 and 70 give 1.5, 2.5 and 3.5,
    // stored as 2, 2 and 4. Spacing 1.5 and 2.5 both give 2, while an empty spacing or a delay of
    // 700000 fails. Long texts are cut: 25 gateway characters to 20, and the callsign to 6.
    const Case aprs[] = {
        {62, u"255", true, [](const APRSData& a) { EXPECT_EQ(a.AprsPrewave, 26); }},
        {58, u"30", true, [](const APRSData& a) { EXPECT_EQ(a.AprsTxDelay, 2); }},
        {58, u"50", true, [](const APRSData& a) { EXPECT_EQ(a.AprsTxDelay, 2); }},
        {58, u"70", true, [](const APRSData& a) { EXPECT_EQ(a.AprsTxDelay, 4); }},
        {58, u"40000", true, [](const APRSData& a) { EXPECT_EQ(a.AprsTxDelay, 2000) << "read in 32 bits"; }},
        {58, u"700000", false, [](const APRSData&) {}},
        {1, u"1.5", true, [](const APRSData& a) { EXPECT_EQ(a.AprsTxSpace, 2); }},
        {1, u"2.5", true, [](const APRSData& a) { EXPECT_EQ(a.AprsTxSpace, 2); }},
        {1, u"", false, [](const APRSData&) {}},
        {55, std::u16string(25, u'P'), true, [](const APRSData& a) { EXPECT_EQ(a.GateAdd.text(), std::u16string(20, u'P')); }},
        {65, u"DL1ABCDE", true, [](const APRSData& a) { EXPECT_EQ(a.AprsCallList[0].CallSign.text(), u"DL1ABC"); }},
        {68, u"OE3XYZ", true, [](const APRSData& a) { EXPECT_EQ(a.AprsCallList[1].CallSign.text(), u"OE3XYZ"); }},
        {176, u"145.825", true, [](const APRSData& a) { EXPECT_EQ(a.AnaAprsFreq[7], 145.825); }},
        {5, u"47", true, [](const APRSData& a) { EXPECT_EQ(a.LatiDegree, 47); }},
    };
    // The APRS cases share one copy with no clearing between them, and each checks only its own
    // field.
    for (const Case& c : aprs) {
        EXPECT_EQ(store(KindAprs, c.column, c.cell), c.stored) << c.column << " " << toUtf8(c.cell);
        c.expect(run.copies().Aprs);
    }
    EXPECT_EQ(run.copies().Aprs.AprsTxPower, 3) << "fields no cell names keep the working set's";

    runCases({
        {"minutes round half to even", KindPositionZones, {{7, u"7.5"}, {8, u"6.5"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // Halves go to even: 7.5 gives 8, and 6.5 gives 6.
             EXPECT_EQ(d.PositionZones[0].LatiMinInt, 8);
             EXPECT_EQ(d.PositionZones[0].LatiMinMark, 6);
         }},
        {"fallbacks of the columns with a numeric test", KindPositionZones, {{1, u"x"}, {2, u""}, {3, u"x"}}, true,
         [](const DataSet& d, const ImportRefs&) {
             // A non-number gives 0 in columns 1 and 3, while the empty column 2 gives 255.
             EXPECT_EQ(d.PositionZones[0].BarKind, 0);
             EXPECT_EQ(d.PositionZones[0].BarItem, 255);
             EXPECT_EQ(d.PositionZones[0].LatiDegree, 0);
         }},
        {"an empty hemisphere", KindPositionZones, {{4, u""}}, false, [](const DataSet&, const ImportRefs&) {}},
        {"a zone of 300", KindPositionZones, {{2, u"300"}}, false, [](const DataSet&, const ImportRefs&) {}},
        {"an AES key of 70 digits keeps 64", KindAesKeys, {{1, u"1"}, {2, u"x"}, {3, std::u16string(70, u'A')}},
         true,
         [](const DataSet& d, const ImportRefs&) {
             // The key number is 1, the unknown option text gives 0, and 70 characters are cut to
             // 64. Non-hexadecimal text and key number 256 fail, and an ARC4 key keeps 10 of its
             // 12 characters.
             EXPECT_EQ(d.AesKeys[0].KeyNo, 1);
             EXPECT_EQ(d.AesKeys[0].KeyOpt, 0);
             EXPECT_EQ(d.AesKeys[0].KeyText.text(), std::u16string(64, u'A'));
         }},
        {"a key that is not hexadecimal", KindAesKeys, {{3, u"12G4"}}, false, [](const DataSet&, const ImportRefs&) {}},
        {"an AES key number of 256", KindAesKeys, {{1, u"256"}}, false, [](const DataSet&, const ImportRefs&) {}},
        {"an ARC4 key of 12 digits keeps 10", KindArc4Keys, {{2, u"0123456789AB"}}, true,
         [](const DataSet& d, const ImportRefs&) { EXPECT_EQ(d.Arc4Keys[0].KeyText.text(), u"0123456789"); }},
    });
}

} // namespace
} // namespace qm::csv::test
