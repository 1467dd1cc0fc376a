// Coded cells: every code of every coded column, written out by hand with
// the text it stands for. Each code must be exported as its text, and each
// text imported as its code. The program keeps one table per column for
// both directions, so two texts swapped in it would still survive a round
// trip. This list is kept apart from those tables. Texts show their key
// ("T20053").

#include "csv/import_refs.h"
#include "csv_test_support.h"
#include "platform/utf8.h"

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace qm::csv::test {
namespace {

// A code no column has: an import that keeps the field leaves it there.
constexpr int Kept = 99;

// One pair of a coded column: the code in the record and the cell text. way picks whether the
// export, the import or both are checked for the pair.
struct Code {
    enum Way { Both, Written, Read };  // Written: by the export only; Read: by the import only
    int code;
    std::u16string text;
    Way way = Both;
    int extra = 0;  // the field that chooses among the texts, for a column that has one
};

// Where a column's code lies: set in a data set before its export, read
// from the import copy and its reference records after the import.
struct Field {
    // set writes the code into a data set, and the extra through the column's choosing field. get
    // reads the result back after an import, from the copy or from the reference records.
    std::function<void(DataSet&, int code, int extra)> set;
    std::function<int(const DataSet&, const ImportRefs&)> get;
};

// A field of record 1 reached by at(data set), with the field that chooses
// the texts reached by extraAt.
template <class At, class ExtraAt>
Field field(At at, ExtraAt extraAt)
{
    // The cast turns the int code into the field's own type, whatever its width. The choosing
    // field is set after it, so both are in place before the export reads them.
    return {[at, extraAt](DataSet& d, int code, int extra) {
                auto& f = at(d);
                f = static_cast<std::remove_reference_t<decltype(f)>>(code);
                extraAt(d, extra);
            },
            [at](const DataSet& d, const ImportRefs&) { return static_cast<int>(at(d)); }};
}

// Overload for a column with no choosing field: the extra is dropped.
template <class At>
Field field(At at)
{
    return field(at, [](DataSet&, int) {});
}

// A call type travels as the text of the contact a record refers to, and
// comes back in the record's reference record.
template <class Refer, class Pending>
Field callTypeOfContact(Refer refer, Pending pending)
{
    // The export side puts the call type on contact 0, marks the contact in use and lets refer
    // point the record at it. The import side never reads the data set, because the type waits in
    // the reference records.
    return {[refer](DataSet& d, int code, int) {
                d.Contacts[0].Valid = 1;
                d.Contacts[0].Call_Type = static_cast<std::int16_t>(code);
                refer(d);
            },
            [pending](const DataSet&, const ImportRefs& refs) { return static_cast<int>(pending(refs)); }};
}

// kind and id find the column, field tells where its code lives, and codes lists every pair to
// try.
struct CodedColumn {
    int kind;
    int id;
    Field field;
    std::vector<Code> codes;
};

// The lambda returns a reference deduced from its argument, so one AT serves both the non-const
// set in set and the const set in get.
#define AT(path) [](auto& d) -> auto& { return d.path; }

ChannelData& channel(DataSet& d) { return d.Channels[0]; }

std::vector<Code> onOff()
{
    // Code 2 has no text of its own and is written as code 0's text. An unknown text reads as 0.
    return {{0, T(20050)}, {1, T(20085)}, {2, T(20050), Code::Written}, {0, u"x", Code::Read}};
}

std::vector<Code> callTypes()
{
    // Here an unknown text reads as -1, and no code is written under another code's text.
    return {{0, T(20550)}, {1, T(20551)}, {2, T(20552)}, {-1, u"x", Code::Read}};
}

std::vector<Code> contactCallTypes()
{
    // Code 5 is written as code 0's text, and an unknown text reads as 0.
    return {{0, T(20550)}, {1, T(20551)}, {2, T(20552)}, {5, T(20550), Code::Written}, {0, u"x", Code::Read}};
}

// Call alerts; the extra is the friend mark.
std::vector<Code> callAlerts()
{
    // Code 2 has two texts, chosen by the mark: 0 gives one, and 1 or 7 give the other. The
    // literal "Online Tips" also reads as 2, but its lower-case form falls back to 0.
    return {{0, T(20553)},
            {1, T(20554)},
            {2, T(20557), Code::Both, 0},
            {2, T(20558), Code::Both, 1},
            {2, T(20558), Code::Written, 7},
            {2, u"Online Tips", Code::Read},
            {5, T(20553), Code::Written},
            {0, u"online tips", Code::Read}};
}

// The CTCSS tones by their index in the tone list.
std::vector<Code> ctcssTones()
{
    const char16_t* tones[] = {
        u"62.5",  u"67.0",  u"69.3",  u"71.9",  u"74.4",  u"77.0",  u"79.7",  u"82.5",  u"85.4",  u"88.5",  u"91.5",
        u"94.8",  u"97.4",  u"100.0", u"103.5", u"107.2", u"110.9", u"114.8", u"118.8", u"123.0", u"127.3", u"131.8",
        u"136.5", u"141.3", u"146.2", u"151.4", u"156.7", u"159.8", u"162.2", u"165.5", u"167.9", u"171.3", u"173.8",
        u"177.3", u"179.9", u"183.5", u"186.2", u"189.9", u"192.8", u"196.6", u"199.5", u"203.5", u"206.5", u"210.7",
        u"218.1", u"225.7", u"229.1", u"233.6", u"241.8", u"250.3", u"254.1"};
    std::vector<Code> codes;
    for (const char16_t* tone : tones)
        codes.push_back({static_cast<int>(codes.size()), tone});
    return codes;
}

// Rows worth tracing: the five-tone row writes code 16 as an empty cell and reads "zvei2" as 0.
// The one-touch menu row writes -1 as code 0's text, skips T(30383) for code 14, and reads
// T(30383), a call kind text, as 0. The scan revert row has no code 8, and code 9 is written as
// code 0's text.
const std::vector<CodedColumn>& codedColumns()
{
    // Builds a channel column that reaches member through the pointer and uses the on/off pairs.
    auto onOffColumn = []<class M>(int id, M ChannelData::*member) {
        return CodedColumn{KindChannels, id,
                           field([member](auto& d) -> auto& { return d.Channels[0].*member; }), onOff()};
    };
    // The priority prefix; the scan list rows join it with "1", "2" and " + " to build their
    // composite texts.
    const std::u16string prio = T(2403);
    // Built once, on the first call, and shared by both tests. The receive tone rows first set
    // Dec_Type to 1. Column 39 also reads two column 38 texts as 1. Column 11 takes the channel
    // type as extra, and T(20083) still reads as 1 under type 0. Roaming colour codes 0 to 15 are
    // plain numbers, while 16 and 200 export as one text. The cell "200" reads back as 200, and
    // "x" leaves Kept in place.
    static const std::vector<CodedColumn> all = {
        {KindChannels, 4, field(AT(Channels[0].Type)),
         {{0, T(20053)}, {1, T(20054)}, {2, T(20055)}, {3, T(20056)}, {7, T(20054), Code::Written},
          {1, u"x", Code::Read}}},
        {KindChannels, 5, field(AT(Channels[0].Power)),
         {{0, T(20057)}, {1, T(20058)}, {2, T(20059)}, {3, T(20060)}, {4, T(20057), Code::Written},
          {0, u"x", Code::Read}}},
        {KindChannels, 6, field(AT(Channels[0].WN)),
         {{0, T(20061)}, {1, T(20062)}, {2, T(20061), Code::Written}, {0, u"x", Code::Read}}},
        // The receive tone; the transmit tone reads the same list.
        {KindChannels, 7, field(AT(Channels[0].Dec_CTCSS), [](DataSet& d, int) { channel(d).Dec_Type = 1; }),
         ctcssTones()},
        // Transmit permits: the texts of digital channels (type bit 0 set)
        // differ; the import reads both sets whatever the type.
        {KindChannels, 11,
         field(AT(Channels[0].RepLock), [](DataSet& d, int type) { channel(d).Type = std::int16_t(type); }),
         {{0, T(20050), Code::Both, 0}, {1, T(20066), Code::Both, 2}, {2, T(20067), Code::Both, 0},
          {3, T(20050), Code::Written, 2}, {0, T(20082), Code::Both, 1}, {1, T(20083), Code::Both, 3},
          {2, T(20084), Code::Both, 1}, {3, T(20088), Code::Both, 3}, {4, T(20082), Code::Written, 1},
          {1, T(20083), Code::Read, 0}, {0, u"x", Code::Read}}},
        {KindChannels, 12, field(AT(Channels[0].SQLCON)),
         {{0, T(20068)}, {1, T(20069)}, {2, T(20070)}, {3, T(20071)}, {4, T(20072)}, {5, T(20068), Code::Written},
          {0, u"x", Code::Read}}},
        {KindChannels, 13, field(AT(Channels[0].RPGA)),
         {{0, T(20050)}, {1, T(20063)}, {2, T(20064)}, {3, T(20065)}, {4, T(20050), Code::Written},
          {0, u"x", Code::Read}}},
        {KindChannels, 17, field(AT(Channels[0].Ptt_ID)),
         {{0, T(20050)}, {1, T(20073)}, {2, T(20074)}, {3, T(20075)}, {4, T(20050), Code::Written},
          {0, u"x", Code::Read}}},
        {KindChannels, 19, field(AT(Channels[0].Slot)),
         {{0, u"1"}, {1, u"2"}, {2, u"1", Code::Written}, {0, u"x", Code::Read}}},
        onOffColumn(22, &ChannelData::OVIE),
        onOffColumn(23, &ChannelData::Invert),
        onOffColumn(24, &ChannelData::TDMA),
        onOffColumn(25, &ChannelData::TRUNK),
        {KindChannels, 26, field(AT(Channels[0].EMG_Kind)),
         {{0, T(20086)}, {1, T(20087)}, {2, T(20086), Code::Written}, {0, u"x", Code::Read}}},
        {KindChannels, 27, field(AT(Channels[0].EMG_Key)), {{0, T(20050)}, {5, u"5"}, {0, u"x", Code::Read}}},
        onOffColumn(28, &ChannelData::OacsuSet),
        onOffColumn(29, &ChannelData::TalkAround),
        onOffColumn(30, &ChannelData::Alone),
        {KindChannels, 34,
         callTypeOfContact([](DataSet& d) { channel(d).Call_ID = 0; },
                           [](const ImportRefs& r) { return r.channels[0].PendingContactCallType; }),
         callTypes()},
        onOffColumn(35, &ChannelData::link_measure),
        onOffColumn(36, &ChannelData::simplex),
        onOffColumn(37, &ChannelData::BS_Mode),
        {KindChannels, 38, field(AT(Channels[0].AprsUpDate)),
         {{0, T(29980)}, {1, T(29981)}, {2, T(29982)}, {3, T(29980), Code::Written}, {0, u"x", Code::Read}}},
        {KindChannels, 39, field(AT(Channels[0].DigiAprsUpDate)),
         {{0, T(29980)}, {1, T(29985)}, {2, T(29980), Code::Written}, {1, T(29981), Code::Read},
          {1, T(29982), Code::Read}, {0, u"x", Code::Read}}},
        {KindChannels, 40, field(AT(Channels[0].AprsUpKind)),
         {{0, T(29980)}, {1, T(29992)}, {2, T(29993)}, {3, T(29980), Code::Written}, {0, u"x", Code::Read}}},
        onOffColumn(44, &ChannelData::Response),
        {KindScanLists, 3, field(AT(ScanLists[0].Set.Scn_Mode)),
         {{0, T(2430)}, {1, T(2431)}, {2, T(2430), Code::Written}, {0, u"x", Code::Read}}},
        {KindScanLists, 4, field(AT(ScanLists[0].Set.Scn_PriorityCh)),
         {{0, T(2430)}, {1, prio + u"1"}, {2, prio + u"2"}, {3, prio + u"1 + " + prio + u"2"},
          {4, T(2430), Code::Written}, {0, u"x", Code::Read}}},
        {KindScanLists, 7, field(AT(ScanLists[0].Set.Scn_RevertCh)),
         {{0, T(2432)}, {1, T(2432) + u" + " + T(2433)}, {2, prio + u"1"}, {3, prio + u"2"}, {4, T(2434)},
          {5, T(2435)}, {6, prio + u"1 + " + T(2433)}, {7, prio + u"2 + " + T(2433)}, {9, T(2432), Code::Written},
          {0, u"x", Code::Read}}},
        {KindContacts, 8, field(AT(Contacts[0].Call_Type)), contactCallTypes()},
        {KindContacts, 9,
         field(AT(Contacts[0].Ring), [](DataSet& d, int mark) { d.Contacts[0].MyFriend = std::uint8_t(mark); }),
         callAlerts()},
        {KindIdDatabase, 8, field(AT(RxContacts[0].Call_Type)), contactCallTypes()},
        {KindIdDatabase, 9,
         field(AT(RxContacts[0].Ring), [](DataSet& d, int mark) { d.RxContacts[0].MyFriend = std::uint8_t(mark); }),
         callAlerts()},
        {KindFmChannels, 2, field(AT(FM[0].Scan)),
         {{0, T(21350)}, {1, T(21351)}, {2, T(21351), Code::Written}, {1, u"x", Code::Read}}},
        {KindFiveToneIds, 2, field(AT(Globe.Tone5.Info[0].ToneSet)),
         {{0, u"ZVEI1"}, {1, u"ZVEI2"}, {2, u"ZVEI3"}, {3, u"PZVEI"}, {4, u"DZVEI"}, {5, u"PDZVEI"}, {6, u"CCIR1"},
          {7, u"CCIR2"}, {8, u"PCCIR"}, {9, u"EEA"}, {10, u"EURO SIGNAL"}, {11, u"NATEL"}, {12, u"MODAT"},
          {13, u"CCITT"}, {14, u"EIA"}, {15, T(3102)}, {16, u"", Code::Written}, {0, u"zvei2", Code::Read}}},
        {KindQuickCalls, 1, field(AT(Globe.OneKey.Q_Call[0].Kind)),
         {{0, T(30350)}, {1, T(30351)}, {2, T(30352)}, {3, T(30353)}, {4, T(30350), Code::Written},
          {0, u"x", Code::Read}}},
        {KindQuickCalls, 2, field(AT(Globe.OneKey.Q_Call[0].Call_ID)),
         {{0, T(30350)}, {3, u"3"}, {0, u"x", Code::Read}}},
        {KindOneTouchKeys, 1, field(AT(Globe.OneKey.OneKeys[0].Kind)),
         {{0, T(30354)}, {1, T(30355)}, {2, T(30355), Code::Written}, {1, u"x", Code::Read}}},
        {KindOneTouchKeys, 2, field(AT(Globe.OneKey.OneKeys[0].MenuType)),
         {{0, T(30350)}, {1, T(30370)}, {2, T(30371)}, {3, T(30372)}, {4, T(30373)}, {5, T(30374)}, {6, T(30375)},
          {7, T(30376)}, {8, T(30377)}, {9, T(30378)}, {10, T(30379)}, {11, T(30380)}, {12, T(30381)},
          {13, T(30382)}, {14, T(30384)}, {-1, T(30350), Code::Written}, {0, T(30383), Code::Read},
          {0, u"x", Code::Read}}},
        {KindOneTouchKeys, 3, field(AT(Globe.OneKey.OneKeys[0].CallAttr)),
         {{0, T(30350)}, {1, T(30356)}, {2, T(30357)}, {3, T(30350), Code::Written}, {0, u"x", Code::Read}}},
        {KindOneTouchKeys, 5, field(AT(Globe.OneKey.OneKeys[0].CallKind)),
         {{0, T(30350)}, {1, T(30358)}, {2, T(30359)}, {3, T(30383)}, {4, T(30360)}, {5, T(30361)}, {6, T(30362)},
          {7, T(30350), Code::Written}, {0, u"x", Code::Read}}},
        {KindOneTouchKeys, 8,
         callTypeOfContact(
             [](DataSet& d) {
                 // CallAttr 2 and CallList 1 are the key settings under which this row expects the
                 // exported cell to be contact 0's call type text.
                 d.Globe.OneKey.OneKeys[0].CallAttr = 2;
                 d.Globe.OneKey.OneKeys[0].CallList = 1;
             },
             [](const ImportRefs& r) { return r.keys[0].CallType; }),
         callTypes()},
        {KindRoamingChannels, 3, field(AT(RoamChannels[0].CC)),
         {{0, u"0"}, {15, u"15"}, {16, T(11912)}, {200, T(11912), Code::Written}, {200, u"200", Code::Read},
          {Kept, u"x", Code::Read}}},
        {KindRoamingChannels, 4, field(AT(RoamChannels[0].Slot)),
         {{0, T(11910)}, {1, T(11911)}, {2, T(11912)}, {5, T(11912), Code::Written}, {Kept, u"x", Code::Read}}},
    };
    return all;
}

class CodedCells : public CsvTest {};

TEST_F(CodedCells, EveryCodeIsWrittenAsItsTextAndEveryTextReadAsItsCode)
{
    for (const CodedColumn& c : codedColumns()) {
        for (const Code& e : c.codes) {
            SCOPED_TRACE("kind " + std::to_string(c.kind) + " column " + std::to_string(c.id) + " code " +
                         std::to_string(e.code) + " text " + toUtf8(e.text) + " extra " + std::to_string(e.extra));
            if (e.way != Code::Read) {
                // Export side: the code goes into record 1 of the working set, and write must
                // produce exactly the pair's text.
                c.field.set(*ctx.working, e.code, e.extra);
                EXPECT_EQ(toUtf8(write(c.kind, c.id)), toUtf8(e.text));
            }
            if (e.way != Code::Written) {
                // Before the import, the copy's field is set to Kept with the pair's extra. A
                // store that leaves the field then shows 99, instead of passing by chance with the
                // expected code.
                c.field.set(run.copies(), Kept, e.extra);
                // ASSERT stops at a failed store, because reading the field back would then test
                // nothing.
                ASSERT_TRUE(store(c.kind, c.id, e.text));
                EXPECT_EQ(c.field.get(run.copies(), run.refs), e.code);
            }
        }
    }
}

// The list above holds every column that writes codes as texts.
TEST_F(CodedCells, TheListHoldsEveryCodedColumn)
{
    // Linear search of the table by list kind and column id.
    auto listed = [](int kind, int id) {
        return std::any_of(codedColumns().begin(), codedColumns().end(),
                           [&](const CodedColumn& c) { return c.kind == kind && c.id == id; });
    };
    for (int kind = 0; kind < ListKindCount; ++kind) {
        for (const Column& column : findListTable(kind)->columns) {
            const auto* number = std::get_if<NumberCell>(&column.cell);
            const auto* ref = std::get_if<RefCell>(&column.cell);
            // A column counts as coded if it is a code cell, a number cell with a value text, or a
            // reference read as a call type.
            bool coded = std::holds_alternative<CodeCell>(column.cell) || (number && !number->valueText.empty()) ||
                         (ref && ref->read == RefCell::AsCallType);
            // Each coded column of every list kind must appear in the table; uncoded columns pass
            // unchecked.
            EXPECT_TRUE(!coded || listed(kind, column.id)) << "kind " << kind << " column " << column.id;
        }
    }
}

} // namespace
} // namespace qm::csv::test
