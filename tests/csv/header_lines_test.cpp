// The header line of every list kind, written out by hand cell by cell: the
// files go to and come from other programs, which find a column by its
// header text and by its place. Language texts show their section and key
// ("T20040" for OTHER 20040, "O60053" for OPTION 60053).

#include "csv/csv_export.h"
#include "csv/list_kinds.h"
#include "program/program_context.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace qm::csv {
namespace {

// Turns each key into a letter for its section and the key's number: "O" for the option section,
// "M" for the message section and "T" for any other, so OTHER 20040 becomes "T20040" and the
// expected headers can be written without any language file.
class SectionTexts final : public LangTexts {
public:
    std::u16string text(LangKey key) const override
    {
        const char* prefix = key.section() == LangSection::Option ? "O" : key.section() == LangSection::Msg ? "M" : "T";
        std::string s = prefix + std::to_string(key.number());
        // Each byte is widened to one char16_t; the text holds only an ASCII letter and digits, so
        // the widening keeps it exact.
        return {s.begin(), s.end()};
    }
};

// Widens byte by byte, so it is only meant for ASCII text such as the decimal numbers passed in
// here.
std::u16string u16(const std::string& s) { return {s.begin(), s.end()}; }
std::u16string T(int key) { return u"T" + u16(std::to_string(key)); }
std::u16string O(int key) { return u"O" + u16(std::to_string(key)); }
std::u16string n(int number) { return u16(std::to_string(number)); }

// When a header cell is written.
enum class When { Always, SameName, City, Callsign, State, Country, Remarks };

// One expected header cell: its text inside the quotes, the option that decides whether the export
// writes it, and any text written after the closing quote.
struct Cell {
    std::u16string text;
    When when = When::Always;
    std::u16string outsideQuotes{};  // written after the closing quote
};

using Cells = std::vector<Cell>;

Cells channelHeader()
{
    return {
        {T(10000)}, {T(20001)}, {T(20010)}, {T(10002)}, {T(20020)}, {T(20021)}, {T(20022)}, {T(20023)},
        {T(20024)}, {T(20025)}, {T(20025) + u" " + T(20521)}, {T(20025) + u" " + T(20510), When::SameName},
        {T(20026)}, {T(20027) + u"/" + T(20081)}, {T(20028)}, {T(20029)}, {T(20030)}, {T(20031)}, {T(20032)},
        {T(20033)}, {T(20034)}, {T(20035)}, {T(20036)}, {T(20037)},
        {T(20040)},  // OVIE
        {T(20041)},  // Invert
        {T(20042)}, {T(20043)}, {T(20039)}, {T(20045)}, {T(20046)}, {T(20047)}, {T(20048)}, {T(20002)},
        {T(20150)}, {T(20049)}, {T(19900)}, {T(20044)}, {T(20151)}, {T(20152)}, {T(20153)}, {T(20154)},
        {T(20012)},  // the roaming zone's T20155 is read, never written
        {T(19901)}, {T(20156)}, {T(20157)}, {T(19902)}, {T(20162)}, {T(20163)}, {T(19903)}, {T(19904)},
        {T(19905)}, {u"AnaAprsTxPath"}, {u"ARC4"}, {u"ex_emg_kind"},
    };
}

// A channel reference with its frequencies while names may repeat.
Cells withFrequencies(const std::u16string& text)
{
    // Gives three cells: the reference itself, then the same text with T99014 and T99015 appended,
    // and these two appear only when same names are allowed.
    return {{text}, {text + u" " + T(99014), When::SameName}, {text + u" " + T(99015), When::SameName}};
}

Cells zoneHeader()
{
    Cells cells = {{T(10200)}, {T(20211)}};
    for (int key : {20202, 20221, 20222}) {
        Cells c = withFrequencies(T(key));
        cells.insert(cells.end(), c.begin(), c.end());
    }
    // The trailing space is part of the expected text, because the lines are compared exactly.
    cells.push_back({u"Zone Hide "});
    return cells;
}

Cells scanListHeader()
{
    Cells cells = {{T(10300)}, {T(20301)}};
    Cells members = withFrequencies(T(20303));
    cells.insert(cells.end(), members.begin(), members.end());
    cells.insert(cells.end(), {{T(2402)}, {T(2403)}});
    for (int key : {2404, 2405}) {
        Cells c = withFrequencies(T(key));
        cells.insert(cells.end(), c.begin(), c.end());
    }
    cells.insert(cells.end(), {{T(2406)}, {T(2407)}, {T(2408)}, {T(2409)}, {T(2410)}});
    return cells;
}

Cells contactHeader(bool everyColumn)
{
    // For the ID database (everyColumn true) every contact column is always written; for the
    // contacts list the five optional columns each follow their own flag.
    auto flag = [&](When w) { return everyColumn ? When::Always : w; };
    return {{T(10500)},        {u"Radio ID"}, {u"Callsign", flag(When::Callsign)}, {u"Name"},
            {u"City", flag(When::City)}, {u"State", flag(When::State)}, {u"Country", flag(When::Country)},
            {u"Remarks", flag(When::Remarks)}, {T(10505)}, {T(10502)}};
}

Cells aprsHeader()
{
    Cells cells = {{T(29935)},       {T(29936)},       {T(29953)},        {T(29938)},
                   {u"LatiDegree"},  {u"LatiMinInt"},  {u"LatiMinMark"},  {T(29947)},
                   {u"LongtiDegree"}, {u"LongtiMinInt"}, {u"LongtiMinMark"}, {T(29948)}};
    // Eight groups of four cells in turn, "channel1", "slot1", "Aprs Tg1", "Call Type1", then the
    // same four for 2 up to 8.
    for (int i = 1; i <= 8; ++i)
        cells.insert(cells.end(), {{u"channel" + n(i)}, {u"slot" + n(i)}, {u"Aprs Tg" + n(i)}, {u"Call Type" + n(i)}});
    for (int key : {29916, 29952, 29954, 29937, 29906, 29943, 29907, 29944, 29909, 29910, 29908, 29911, 29905, 29931,
                    29932, 29933, 29934, 29946, 29945})
        cells.push_back({T(key)});
    // The number is appended straight onto the key's text, so for i = 1 the first cell of the
    // triple reads "T29997151".
    for (int i = 1; i <= 32; ++i)
        cells.insert(cells.end(), {{T(2999715) + n(i)}, {T(2999716) + n(i)}, {T(2999717) + n(i)}});
    for (int k = 0; k <= 8; ++k)
        cells.push_back({T(2999722 + k)});
    // Eight cells that all read "T29917" inside the quotes, with 0 to 7 written after the closing
    // quote, as in "T29917"3.
    for (int k = 0; k <= 7; ++k)
        cells.push_back({T(29917), When::Always, n(k)});
    return cells;
}

struct KindHeader {
    int kind;
    Cells cells;
};

// Built once, on the first call; each entry carries its own kind, so the order of the entries does
// not matter, but there must be one entry per kind.
const std::vector<KindHeader>& headers()
{
    static const std::vector<KindHeader> all = {
        {KindChannels, channelHeader()},
        {KindRadioIds, {{T(10100)}, {T(10101)}, {T(10103)}}},
        {KindZones, zoneHeader()},
        {KindScanLists, scanListHeader()},
        {KindAddressBook, {{T(10400)}, {T(10401)}, {T(10402)}}},
        {KindContacts, contactHeader(false)},
        {KindSms, {{T(11200)}, {T(11204)}}},
        {KindFmChannels, {{T(11300)}, {T(11301)}, {T(11302)}}},
        {KindRxGroupLists, {{T(11500)}, {T(11501)}, {T(11503)}, {T(11503) + u" " + T(20510), When::SameName}}},
        {KindFiveToneIds, {{O(60053)}, {O(60079)}, {O(60061)}, {O(60080)}, {O(60305)}}},
        {KindTwoToneIds, {{O(60053)}, {O(60054)}, {O(60055)}, {O(60304)}}},
        {KindDtmfIds, {{T(20030)}, {T(1602)}}},
        {KindQuickCalls, {{T(30310)}, {T(30311)}, {T(30312)}}},
        {KindStateTexts, {{T(30320)}, {T(30321)}}},
        {KindOneTouchKeys,
         {{T(30330)}, {T(30331)}, {T(30332)}, {T(30333)}, {T(30334)}, {T(30334) + u" " + T(20521)},
          {T(30334) + u" " + T(20510), When::SameName}, {T(30335)}, {T(30336)}}},
        {KindIdDatabase, contactHeader(true)},
        {KindRepeaterOffsets, {{T(11800)}, {T(11801)}}},
        {KindRoamingChannels, {{T(11900)}, {T(11901)}, {T(11902)}, {T(11903)}, {T(11904)}, {T(11905)}}},
        {KindRoamingZones, {{T(10600)}, {T(10601)}, {T(10602)}}},
        {KindAprs, aprsHeader()},
        {KindPositionZones,
         {{T(22000)}, {T(22001)}, {T(22002)}, {T(22005)}, {T(22006)}, {T(22009)}, {T(22003)}, {T(22003) + u"1"},
          {T(22007)}, {T(22007) + u"1"}, {T(22010) + u"(" + T(2999735) + u")"}}},
        {KindAesKeys, {{u"id"}, {u"num"}, {u"aeskey"}}},
        {KindArc4Keys, {{u"id"}, {u"aeskey"}}},
    };
    return all;
}

// The options that decide which cells are written.
struct Options {
    bool sameName = false;
    // Index order City, Callsign, State, Country, Remarks, which must match the cases in written()
    // and the array handed to ExportSource.
    std::array<bool, 5> contactColumns{};  // City, Callsign, State, Country, Remarks
};

bool written(When when, const Options& o)
{
    switch (when) {
    case When::Always: return true;
    case When::SameName: return o.sameName;
    case When::City: return o.contactColumns[0];
    case When::Callsign: return o.contactColumns[1];
    case When::State: return o.contactColumns[2];
    case When::Country: return o.contactColumns[3];
    case When::Remarks: return o.contactColumns[4];
    }
    return false;
}

// Cells that are not written are skipped, so no empty field is left behind. With defaults the
// radio ID kind gives "T10100","T10101","T10103" followed by CRLF.
std::u16string expectedLine(const Cells& cells, const Options& o)
{
    std::u16string line;
    for (const Cell& cell : cells) {
        if (!written(cell.when, o))
            continue;
        if (!line.empty())
            line += u",";
        line += u"\"" + cell.text + u"\"" + cell.outsideQuotes;
    }
    return line + u"\r\n";
}

class HeaderLines : public ::testing::Test {
protected:
    // The whole file is built with code page 1252, and only its text up to and including the first
    // CRLF is kept.
    std::u16string headerLine(int kind, const Options& o) const
    {
        // The default context's working data set is exported; only the header line is compared, so
        // its records do not matter.
        std::u16string file = listFileContent(ExportSource{*ctx.working, texts, 1252, o.sameName, o.contactColumns}, kind);
        return file.substr(0, file.find(u"\r\n") + 2);
    }

    ProgramContext ctx;
    SectionTexts texts;
};

TEST_F(HeaderLines, EveryKindWritesItsHeaderCellsInOrder)
{
    // A kind added without an entry here fails at this point instead of going untested.
    ASSERT_EQ(headers().size(), static_cast<std::size_t>(ListKindCount));
    // Every kind is checked with same names both off and on; the contact flags stay off, so the
    // optional contact columns are left out.
    for (bool sameName : {false, true}) {
        for (const KindHeader& h : headers()) {
            Options o{sameName, {}};
            EXPECT_EQ(headerLine(h.kind, o), expectedLine(h.cells, o)) << "kind " << h.kind << " same name " << sameName;
        }
    }
}

TEST_F(HeaderLines, ContactColumnsFollowTheirOwnFlags)
{
    // Each flag is turned on alone; the contacts header then gains exactly that one column, while
    // the ID database header stays full whichever flag is set.
    for (std::size_t flag = 0; flag < 5; ++flag) {
        Options o;
        o.contactColumns[flag] = true;
        EXPECT_EQ(headerLine(KindContacts, o), expectedLine(contactHeader(false), o)) << "flag " << flag;
        EXPECT_EQ(headerLine(KindIdDatabase, o), expectedLine(contactHeader(true), o)) << "flag " << flag;
    }
}

} // namespace
} // namespace qm::csv
