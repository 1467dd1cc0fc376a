// Import runs: files read line by line into the import copies, contact
// downloads and 7-field files, list files, the line check, the run's end,
// and runs that an error of any file ends with nothing changed.

#include "csv/csv_export.h"
#include "csv/csv_file_text.h"
#include "csv/csv_import.h"
#include "csv/csv_line.h"
#include "csv_test_support.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace qm::csv::test {
namespace {

// The texts of the tests, with the line and column texts that show where
// an error lies.
class ImportTexts final : public LangTexts {
public:
    // Keys 29105 to 29108 give templates whose %1 and %2 the run fills with a line, a column or a
    // size, so the expected messages below show those numbers. Every other key keeps its numbered
    // name.
    std::u16string text(LangKey key) const override
    {
        if (key.number() == 29105)
            return u"line %1";
        if (key.number() == 29106)
            return u"line %1, column %2";
        if (key.number() == 29107)
            return u"above %1 MB:";
        if (key.number() == 29108)
            return u"longer than %1 KB";
        return NumberedTexts::named(key.number());
    }
};

class CsvImport : public CsvTest {
protected:
    // Writes the bytes in binary mode, so line ends and marks reach the file exactly as given.
    std::filesystem::path file(std::string_view name, std::string_view bytes)
    {
        std::filesystem::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // A file of a kind: its lines joined by CR LF.
    std::filesystem::path file(std::string_view name, std::initializer_list<std::u16string_view> lines)
    {
        std::string bytes;
        for (std::u16string_view line : lines)
            bytes += toUtf8(line) + "\r\n";
        return file(name, bytes);
    }

    // Kinds not listed keep an empty path in ChosenFiles, and an empty path means that kind is not
    // read.
    RunResult importFiles(std::initializer_list<std::pair<int, std::filesystem::path>> files)
    {
        ChosenFiles chosen;
        for (const auto& [kind, path] : files)
            chosen[static_cast<std::size_t>(kind)] = path.u16string();
        return importChosenFiles(run, chosen);
    }

    // Reads from the run's import copies, not from the working data set.
    std::vector<std::u16string> radioIdNames(int count) const
    {
        std::vector<std::u16string> names;
        for (int i = 0; i < count; ++i)
            names.push_back(run.copies().RadioIDs[static_cast<std::size_t>(i)].Name.text());
        return names;
    }

    std::u16string radioIdHeader() const { return u"\"" + T(10100) + u"\",\"" + T(10101) + u"\",\"" + T(10103) + u"\""; }

    std::vector<std::string> messages() const { return ui.texts(); }

    ImportTexts importTexts;
    // Declared after importTexts so the texts it refers to are built first, since members are
    // initialised in declaration order.
    ImportRun run{ctx, importTexts, ui};
    qm::test::TempDir dir;
};

TEST_F(CsvImport, LinesEndAtCrLfOrCrLfAndAMarkMeansUtf8)
{
    struct Case {
        std::string end;
        bool mark;
    };
    // CR LF, LF alone, CR alone, and CR LF after a UTF-8 byte order mark.
    const Case cases[] = {{"\r\n", false}, {"\n", false}, {"\r", false}, {"\r\n", true}};
    const std::string header = toUtf8(radioIdHeader());
    for (const Case& c : cases) {
        // Zürich puts non-ASCII bytes into the name, so each case also checks that they decode to
        // the same text with and without the mark.
        std::string bytes = (c.mark ? "\xEF\xBB\xBF" : "") + header + c.end + "\"1\",\"1001\",\"Zürich\"" + c.end +
                            "\"2\",\"1002\",\"B\"" + c.end;
        ASSERT_EQ(importFiles({{KindRadioIds, file("ids.csv", bytes)}}), RunResult::Completed);
        // Record 2 lands at index 1, and the third slot stays empty because the file holds two
        // records.
        EXPECT_EQ(radioIdNames(3), (std::vector<std::u16string>{u"Zürich", u"B", u""})) << "mark " << c.mark;
        EXPECT_EQ(run.copies().RadioIDs[1].Code, 1002);
        EXPECT_TRUE(run.importedKinds[KindRadioIds]);
        EXPECT_EQ(messages().back(), "Import Complete!");
    }
}

TEST_F(CsvImport, RecordNumbersComeFromTheirCellElseFromTheLine)
{
    auto path = file("ids.csv", {radioIdHeader(), u"", u"\"2.5\",\"1\",\"two\"", u"\"3.5\",\"1\",\"four\"",
                                 u",,", u"\"-1\",\"1\",\"line 4\"", u"\"x\",\"1\",\"line 5\"", u"", u"\"251\",\"1\",\"line 6\""});
    ASSERT_EQ(importFiles({{KindRadioIds, path}}), RunResult::Completed);
    EXPECT_EQ(radioIdNames(6), (std::vector<std::u16string>{u"", u"two", u"", u"line 4", u"line 5", u"line 6"}));
    EXPECT_EQ(run.copies().RadioIDs[3].Name.text(), u"line 4") << "3.5 rounds to 4; line 4 is written after it";
}

TEST_F(CsvImport, HeaderCellsAreTrimmedMatchedExactlyAndCountedToTheMapSize)
{
    // The name column stands fourth, beyond the three cells radio IDs look at.
    auto path = file("ids.csv", {u"\" " + T(10100) + u" \",\"" + T(10101) + u" \",\"x\",\"" + T(10103) + u"\"",
                                 u"\"1\",\"5\",\"\",\"Ann\""});
    // Cells are trimmed before matching and the unknown "x" is skipped. Code 5 is read, but the
    // name in the fourth column is not.
    ASSERT_EQ(importFiles({{KindRadioIds, path}}), RunResult::Completed);
    EXPECT_EQ(run.copies().RadioIDs[0].Code, 5);
    EXPECT_EQ(run.copies().RadioIDs[0].Name.text(), u"");

    ui.messages.clear();
    // The same header text with only its first letter lower-cased matches no column, so the file
    // is refused with one message.
    std::u16string lower = T(10101);
    lower[0] = u't';
    EXPECT_EQ(importFiles({{KindRadioIds, file("lower.csv", {u"\"" + lower + u"\""})}}), RunResult::Stopped);
    EXPECT_EQ(messages().size(), 1u) << "no case folding";
}

TEST_F(CsvImport, OneTouchKeysAreNumberedByTheirNames)
{
    std::u16string header = u"\"" + T(30330) + u"\",\"" + T(30336) + u"\"";
    // Three ways to place a line: a key's own name, a text followed by a digit, and a bare number,
    // which is no name and leaves the line at its position.
    auto path = file("keys.csv", {header, u"\"" + T(30070) + u"\",\"20\"", u"\"" + T(30304) + u"0\",\"70\"",
                                  u"\"3\",\"30\""});
    ASSERT_EQ(importFiles({{KindOneTouchKeys, path}}), RunResult::Completed);
    const auto& keys = run.copies().Globe.OneKey.OneKeys;
    EXPECT_EQ(keys[1].Content_ID, 20) << "the second key's own name";
    EXPECT_EQ(keys[6].Content_ID, 70) << "\"Key 0\" is key 7";
    EXPECT_EQ(keys[2].Content_ID, 30) << "a number is no key name: the line's position";
}

TEST_F(CsvImport, AnyErrorOfAFileEndsTheRunWithItsPlace)
{
    // tooMany holds "1" and MaxLineCells more cells, one more than a line may have; the expected
    // column 301 shows the limit is 300.
    const std::u16string longName(250, u'n');
    std::u16string tooMany = u"\"1\"";
    for (int i = 0; i < MaxLineCells; ++i)
        tooMany += u",\"" + longName.substr(0, 1) + u"\"";
    struct Case {
        const char* what;
        int kind;
        std::vector<std::u16string> lines;
        std::string message;  // after the kind, "--" and the path
        bool missingFile = false;
    };
    const Case cases[] = {
        {"a record number of 0", KindRadioIds, {radioIdHeader(), u"\"1\",\"1\",\"a\"", u"\"0\",\"1\",\"b\""},
         "Errorr---1--@\nline 3, column 2"},
        {"a header that names no column", KindRadioIds, {u"\"" + T(10100) + u"\",\"Nothing\""},
         "Error---1--@\nline 1"},
        {"an empty file", KindScanLists, {}, "Error---3--@\nline 1"},
        {"a cell that cannot be stored", KindRadioIds, {radioIdHeader(), u"", u"\"1\",\"4294967296\",\"x\""},
         "Errorr---1--@\nline 3, column 2"},
        {"a line of 301 cells", KindRadioIds, {radioIdHeader(), tooMany},
         "Errorr---1--@\nline 2, column 301\nData Error," + toUtf8(tooMany.substr(0, 200))},
        {"a key line of 301 cells shows no line", KindAesKeys, {u"\"id\",\"num\",\"aeskey\"", tooMany},
         "Errorr---21--@\nline 2, column 301\nData Error,"},
        {"a line longer than any list's", KindRadioIds,
         {radioIdHeader(), u"\"1\",\"1\",\"a\"", u"\"2\",\"2\",\"" + std::u16string(MaxCsvLineBytes, u'n') + u"\""},
         "Errorr---1--@\nline 3\nlonger than 256 KB"},
        {"a file that cannot be read", KindRadioIds, {}, "Errorr---1--@", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        std::string bytes;
        for (const auto& line : c.lines)
            bytes += toUtf8(line) + "\r\n";
        std::filesystem::path path = c.missingFile ? dir / "missing.csv" : file("bad.csv", bytes);
        int calls = 0;
        // endRun is replaced by a counter, and a run stopped by an error must never reach it.
        run.seams.endRun = [&](ImportRun&) { ++calls; };
        // A valid zones file is read first, so the failing file comes after data has already gone
        // into the copies.
        auto zones = file("zones.csv", {u"\"" + T(10200) + u"\",\"" + T(20211) + u"\"", u"\"1\",\"Z\""});
        // The zones come first, the bad file second: the run ends without its end.
        EXPECT_EQ(importFiles({{KindZones, zones}, {c.kind, path}}), RunResult::Stopped);
        EXPECT_EQ(calls, 0);
        std::string expected = "ImportFromFile" + c.message;
        expected.replace(expected.find('@'), 1, path.string());
        EXPECT_EQ(messages(), std::vector<std::string>{expected});
        // Comparing with a freshly made data set shows that neither the zones nor any part of the
        // bad file reached the working set.
        EXPECT_TRUE(*ctx.working == *makeDataSet()) << "the working data set stays as it was";
    }
}

// A file larger than any list is refused unread, however it was chosen:
// read, it would take memory in proportion. The files are sparse: their
// size costs no disk.
TEST_F(CsvImport, AFileLargerThanAnyListIsRefusedUnread)
{
    // Writes the start bytes, then extends the file with resize_file to the given size, filling
    // the added bytes with zeros.
    auto sparse = [&](std::string_view name, std::string_view start, std::uint64_t size) {
        std::filesystem::path path = file(name, start);
        std::filesystem::resize_file(path, size);
        return path;
    };
    const std::string header = toUtf8(radioIdHeader()) + "\r\n";
    const auto zones = file("zones.csv", {u"\"" + T(10200) + u"\",\"" + T(20211) + u"\"", u"\"1\",\"Z\""});
    struct Case {
        const char* what;
        int kind;
        std::filesystem::path path;
    };
    // Each file is one byte above MaxCsvFileBytes. The contact download is refused as well,
    // although it is read differently from a CSV file.
    const Case cases[] = {
        {"a byte above the bound", KindRadioIds, sparse("ids.csv", header, MaxCsvFileBytes + 1)},
        {"a contact download", KindContacts, sparse("contacts.cgi", "", MaxCsvFileBytes + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        int calls = 0;
        run.seams.endRun = [&](ImportRun&) { ++calls; };
        EXPECT_EQ(importFiles({{KindZones, zones}, {c.kind, c.path}}), RunResult::Stopped);
        EXPECT_EQ(calls, 0);
        // Only the size message, with the limit in MB, followed by the path; there is no import
        // error message.
        EXPECT_EQ(messages(), std::vector<std::string>{"above 96 MB:\n" + c.path.string()});
        EXPECT_TRUE(*ctx.working == *makeDataSet()) << "the working data set stays as it was";
    }

    // A list file: itself, and a file it names.
    ui.messages.clear();
    // A list file one byte above MaxListFileBytes is refused against its own, smaller limit.
    const auto bigList = sparse("big.LST", "1\r\n1,\"ids.csv\"\r\n", MaxListFileBytes + 1);
    EXPECT_EQ(importListFile(run, bigList), RunResult::Stopped);
    EXPECT_EQ(messages(), std::vector<std::string>{"above 1 MB:\n" + bigList.string()});
    ui.messages.clear();
    // set.LST itself is small, but the ids.csv it names is the oversize file made above, so the
    // refusal names that path.
    EXPECT_EQ(importListFile(run, file("set.LST", "1\r\n1,\"ids.csv\"\r\n")), RunResult::Stopped);
    EXPECT_EQ(messages(), std::vector<std::string>{"above 96 MB:\n" + (dir / "ids.csv").string()});
}

// The longest lines an export writes are read: a zone of 250 members with
// their frequencies, every name 16 characters of three bytes in UTF-8, and
// the header of the APRS settings under texts of 255 such characters.
TEST_F(CsvImport, TheLongestLinesAnExportWritesAreRead)
{
    class WideTexts final : public LangTexts {
    public:
        // Every text is the key's decimal number padded to 255 characters with U+8A9E, which takes
        // three bytes in UTF-8.
        std::u16string text(LangKey key) const override { return wide(decimalText(key.number()), 255); }
        static std::u16string wide(std::u16string stem, std::size_t length)
        {
            return stem + std::u16string(length - stem.size(), u'\u8A9E');
        }
    } wideTexts;
    ctx.settings.user.sameName = 1;
    DataSet& d = *ctx.working;
    ZoneData& zone = d.Zones[0];
    zone.Valid = 1;
    zone.ZoneName.assign(WideTexts::wide(u"Z", 16));
    // The zone is full: all MaxMembers channels, each with a 16-character wide name and
    // frequencies with the most digits.
    zone.CHs = ZoneData::MaxMembers;
    for (int i = 0; i < ZoneData::MaxMembers; ++i) {
        ChannelData& ch = d.Channels[static_cast<std::size_t>(i)];
        ch.Valid = 1;
        ch.Name.assign(WideTexts::wide(decimalText(i), 16));
        ch.RX_Fre = 999.99999;
        ch.Dup = 2;
        ch.Offset_Fre = 99.99999;
        zone.CH_Index[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
    }
    ExportSource source = exportSourceOf(ctx, wideTexts);
    ImportRun wideRun{ctx, wideTexts, ui};
    struct Case {
        int kind;
        std::size_t longest;  // at least, in bytes
    };
    // The least length in bytes that each export's longest line must exceed, so the test truly
    // covers long lines.
    for (Case c : {Case{KindZones, 16000}, Case{KindAprs, 100000}}) {
        SCOPED_TRACE(c.kind);
        const std::string bytes = encodeFileText(listFileContent(source, c.kind), ctx.ansiCodePage);
        std::size_t longest = 0;
        // Splits the file on CR LF and keeps the longest line's length.
        for (std::size_t start = 0, end; start < bytes.size(); start = end + 2) {
            end = bytes.find("\r\n", start);
            longest = std::max(longest, end - start);
        }
        EXPECT_GT(longest, c.longest);
        ChosenFiles chosen;
        chosen[static_cast<std::size_t>(c.kind)] = file("wide.csv", bytes).u16string();
        // The long file must read back with no error and exactly one completion message.
        EXPECT_EQ(importChosenFiles(wideRun, chosen), RunResult::Completed);
        EXPECT_EQ(messages(), std::vector<std::string>{"Import Complete!"});
        ui.messages.clear();
        if (c.kind == KindZones) {
            EXPECT_EQ(wideRun.copies().Zones[0].ZoneName.text(), zone.ZoneName.text());
            EXPECT_EQ(wideRun.refs.zones[0].MemberNames[ZoneData::MaxMembers - 1],
                      d.Channels[ZoneData::MaxMembers - 1].Name.text());
            // 900.0 is 999.99999 less the 99.99999 offset.
            EXPECT_EQ(wideRun.refs.zones[0].MemberTx[0], 900.0);
        }
    }
}

TEST_F(CsvImport, ThreeHundredCellsAndLinesBeyondTheCapacity)
{
    // The header has three named columns padded with empty cells to exactly MaxLineCells, the most
    // a line may hold, and it is accepted.
    std::u16string wide = u"\"" + T(30310) + u"\",\"" + T(30311) + u"\",\"" + T(30312) + u"\"";
    for (int i = 3; i < MaxLineCells; ++i)
        wide += u",\"\"";
    // The data lines carry records 1 to 4, then a second record 4 with call ID 9.
    auto path = file("quick.csv", {wide, u"\"1\",\"" + T(30351) + u"\",\"1\"", u"\"2\",\"\",\"2\"",
                                   u"\"3\",\"\",\"3\"", u"\"4\",\"\",\"4\"", u"\"4\",\"\",\"9\""});
    ASSERT_EQ(importFiles({{KindQuickCalls, path}}), RunResult::Completed);
    const auto& calls = run.copies().Globe.OneKey.Q_Call;
    // Kind 1 comes from the text T30351 in the second cell.
    EXPECT_EQ(calls[0].Kind, 1);
    EXPECT_EQ(calls[3].Call_ID, 4) << "the fifth data line is beyond the four records and not read";
}

TEST_F(CsvImport, ReceivedContactsWithoutHeader)
{
    // Seven cells without a header: every line, the first too, is a record.
    auto path = file("ids.csv", {u"1001,AB1CD,Ann,Paris,IDF,France,x", u"1002,EF2GH,Bob,Rome,LAZ,Italy,y"});
    ASSERT_EQ(importFiles({{KindIdDatabase, path}}), RunResult::Completed);
    // A reference into the run's copies, so it also shows the results of the later imports in this
    // test.
    const auto& rx = run.copies().RxContacts;
    EXPECT_EQ(rx[0].Code, 1001);
    EXPECT_EQ(rx[0].Remarks.text(), u"x");
    EXPECT_EQ(rx[1].Name.text(), u"Bob");
    EXPECT_EQ(rx[1].Country.text(), u"Italy");

    // A first line longer than 10000 characters: the file is read again as
    // records of seven items, each ended by a line feed in its last item.
    std::string bytes = "1003,CC,Cat,City,St,Co," + std::string(10001, 'r') + "\n1004,DD,Dan,C2,S2,C3,R2\n";
    ASSERT_EQ(importFiles({{KindIdDatabase, file("seven.csv", bytes)}}), RunResult::Completed);
    EXPECT_EQ(rx[0].Code, 1003);
    // The remarks keep only their first 16 characters.
    EXPECT_EQ(rx[0].Remarks.text(), std::u16string(16, u'r'));
    EXPECT_EQ(rx[1].Name.text(), u"Dan");
    EXPECT_EQ(rx[1].Remarks.text(), u"R2");
    EXPECT_EQ(rx[2].Valid, 0);

    // A record cut off by the end of the file.
    ui.messages.clear();
    // Dropping the final line feed leaves the last record unended, which stops the run with an
    // error for kind 15.
    bytes.resize(bytes.size() - 1);
    EXPECT_EQ(importFiles({{KindIdDatabase, file("cut.csv", bytes)}}), RunResult::Stopped);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].starts_with("ImportFromFileErrorr---15--")) << messages()[0];
}

TEST_F(CsvImport, ContactDownloads)
{
    // Quotes count at the start of an item only; a record ends with "<br/>"
    // in its last item, the text after it starting the next record.
    const std::string download = "Radio ID,Callsign,Name,City,State,Country,Remarks<br/>\n"
                                 "1001,AB1CD,Ann,Paris,IDF,France,first<br/>\n"
                                 "1002,EF2GH,\"Bob, Jr\",Rome,LAZ,Italy,second<br/>\r\n"
                                 "1003,IJ3KL,Cid,Oslo,OS,Norway,unended";
    // Read as a download because of the lowercase .cgi extension. The header record is skipped,
    // and the quoted "Bob, Jr" keeps its comma.
    ASSERT_EQ(importFiles({{KindContacts, file("download.cgi", download)}}), RunResult::Completed);
    const auto& contacts = run.copies().Contacts;
    EXPECT_EQ(contacts[0].Code, 1001);
    EXPECT_EQ(contacts[0].Remarks.text(), u"first");
    EXPECT_EQ(contacts[1].Code, 1002);
    EXPECT_EQ(contacts[1].Name.text(), u"Bob, Jr");
    EXPECT_EQ(contacts[1].Remarks.text(), u"second");
    EXPECT_EQ(contacts[2].Valid, 0) << "a record without its mark is not read";

    // The extension is exact: ".CGI" is read as a CSV file, line by line.
    ASSERT_EQ(importFiles({{KindContacts, file("download.CGI", download)}}), RunResult::Completed);
    // Read line by line, the unended last record is taken as well.
    EXPECT_EQ(contacts[2].Code, 1003);

    // One record of 1 + MaxLineCells cells, one over the limit, stops the run with an error for
    // kind 15.
    std::string wide = "Radio ID,Name<br/>1";
    for (int i = 0; i < MaxLineCells; ++i)
        wide += ",x";
    ui.messages.clear();
    EXPECT_EQ(importFiles({{KindIdDatabase, file("wide.cgi", wide + "<br/>")}}), RunResult::Stopped);
    EXPECT_TRUE(messages().at(0).starts_with("ImportFromFileError---15--")) << messages()[0];

    // A download holds all its records in one line, read whatever its
    // length; an item longer than any list's line is refused there.
    std::string long_ = "Radio ID,Name<br/>";
    // Records are added until the text is more than twice MaxCsvLineBytes, all on one line with no
    // line feed.
    for (int id = 1; long_.size() <= 2 * MaxCsvLineBytes; ++id)
        long_ += std::to_string(id) + ",Name " + std::to_string(id) + "<br/>";
    ASSERT_EQ(importFiles({{KindIdDatabase, file("long.cgi", long_)}}), RunResult::Completed);
    // The record at index 20000 was read, so the whole long line was split into records.
    EXPECT_GT(run.copies().RxContacts[20000].Code, 20000);
    ui.messages.clear();
    const std::string unclosed = "Radio ID,Name<br/>1,\"" + std::string(MaxCsvLineBytes + 1, 'n') + "<br/>";
    const auto path = file("unclosed.cgi", unclosed);
    EXPECT_EQ(importFiles({{KindIdDatabase, path}}), RunResult::Stopped);
    EXPECT_EQ(messages(), std::vector<std::string>{"ImportFromFileErrorr---15--" + path.string() + "\nline 2\nlonger than 256 KB"});
}

TEST_F(CsvImport, GroupListsWithTheExtendedHeader)
{
    // Member columns appear as T11516 followed by 1 and by " 2", with and without a blank, and the
    // run marks the header as extended.
    auto path = file("groups.csv", {u"\"" + T(11500) + u"\",\"" + T(11501) + u"\",\"" + T(11516) + u"1\",\"" +
                                        T(11516) + u" 2\",\"" + T(11515) + u"\"",
                                    u"\"1\",\"G\",\"Ann\",\"Bob\""});
    ASSERT_EQ(importFiles({{KindRxGroupLists, path}}), RunResult::Completed);
    EXPECT_TRUE(run.groupListExtendedHeader);
    // Two members are named, so G_Count is 2; the names themselves are kept in refs, not in the
    // copies.
    EXPECT_EQ(run.copies().GroupLists[0].G_Count, 2);
    EXPECT_EQ(run.refs.groupLists[0].MemberNames[1], u"Bob");
}

TEST_F(CsvImport, TheLineCheckSeesEachLineAndMayStopTheRun)
{
    std::vector<std::int32_t> records;
    // The check records each record number and sees cells and columnIds of equal length. It
    // appends 1 to the third cell of radio ID lines and stops the run at record 7.
    run.seams.checkLine = [&](ImportRun&, LineToStore& line) {
        records.push_back(line.record);
        EXPECT_EQ(line.columnIds.size(), line.cells.size());
        if (line.kind == KindRadioIds)
            line.cells[2] += u"1";  // renamed before it is stored
        return line.record != 7;
    };
    // Record 3 comes from its cell; the empty cell falls back to the line's position, record 2.
    auto ids = file("ids.csv", {radioIdHeader(), u"\"3\",\"1\",\"A\"", u"\"\",\"1\",\"B\""});
    auto rx = file("rx.csv", {u"\"Radio ID\"", u"\"1\""});
    ASSERT_EQ(importFiles({{KindRadioIds, ids}, {KindIdDatabase, rx}}), RunResult::Completed);
    EXPECT_EQ(records, (std::vector<std::int32_t>{3, 2})) << "no check for the received contacts";
    // Index 0 stays empty, and both names carry the suffix the check added.
    EXPECT_EQ(radioIdNames(3), (std::vector<std::u16string>{u"", u"B1", u"A1"}));

    ui.messages.clear();
    auto stops = file("stops.csv", {radioIdHeader(), u"\"7\",\"1\",\"G\""});
    EXPECT_EQ(importFiles({{KindRadioIds, stops}}), RunResult::Stopped);
    // Stopped by the check, the run shows no message of its own.
    EXPECT_TRUE(ui.messages.empty()) << "the check tells the user itself";
}

TEST_F(CsvImport, TheRunsEndAndItsProgress)
{
    // Set in the working set before the run; the copies of these kinds must start from these
    // values.
    ctx.working->Aprs.AprsTxPower = 2;
    ctx.working->AesKeys[4].KeyNo = 9;
    int calls = 0;
    run.seams.endRun = [&](ImportRun& r) {
        ++calls;
        EXPECT_EQ(r.copies().Aprs.AprsTxPower, 2) << "the copies of kinds 19-22 start from the working set";
        EXPECT_EQ(r.copies().AesKeys[4].KeyNo, 9);
    };
    auto ids = file("ids.csv", {radioIdHeader(), u"\"1\",\"1\",\"A\""});
    // The doubled quotes in the cell are read back as single quotes.
    auto sms = file("sms.csv", {u"\"" + T(11200) + u"\",\"" + T(11204) + u"\"", u"\"1\",\"Hello, \"\"you\"\"\""});
    ASSERT_EQ(importFiles({{KindRadioIds, ids}, {KindSms, sms}}), RunResult::Completed);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(run.copies().preparedSms()[0].Context.text(), u"Hello, \"you\"");
    ASSERT_FALSE(ui.progress.empty());
    // The progress window opens with text T30603 and is closed last.
    EXPECT_EQ(ui.progress.front(), "show T30603");
    EXPECT_EQ(ui.progress.back(), "close");

    // No file chosen: nothing read, nothing ended, the message all the same.
    ui.messages.clear();
    ui.progress.clear();
    ASSERT_EQ(importChosenFiles(run, ChosenFiles{}), RunResult::Completed);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(messages(), std::vector<std::string>{"Import Complete!"});
    EXPECT_TRUE(ui.progress.empty());
}

TEST_F(CsvImport, ListFiles)
{
    file("ids.csv", {radioIdHeader(), u"\"1\",\"1\",\"A\""});
    file("sms.csv", {u"\"" + T(11200) + u"\",\"" + T(11204) + u"\"", u"\"1\",\"Hi\""});
    // A count line, then one kind,"name" line per file; the names are found in the list file's
    // folder.
    ASSERT_EQ(importListFile(run, file("set.LST", "2\r\n1,\"ids.csv\"\r\n6,\"sms.csv\"\r\n")), RunResult::Completed);
    EXPECT_EQ(radioIdNames(1), std::vector<std::u16string>{u"A"});
    EXPECT_EQ(run.copies().preparedSms()[0].Context.text(), u"Hi");

    // All five fail with the same list error and no file error, whatever the cause.
    const std::string refused[] = {
        "0\r\n",                                      // a count below 1
        "2\r\n1,\"ids.csv\"\r\n",                     // fewer entries than counted
        "1\r\n1,\"../ids.csv\"\r\n",                  // a name outside the folder
        "1\r\n1,\"sub/ids.csv\"\r\n",
        "x\r\n",
    };
    for (const std::string& list : refused) {
        ui.messages.clear();
        EXPECT_EQ(importListFile(run, file("bad.LST", list)), RunResult::Stopped) << list;
        EXPECT_EQ(messages(), std::vector<std::string>{"ImportFromFileListError"}) << list;
    }
    ui.messages.clear();
    EXPECT_EQ(importListFile(run, dir / "none.LST"), RunResult::Stopped);
    EXPECT_EQ(messages(), std::vector<std::string>{"ImportFromFileListError"});

    ui.messages.clear();
    // Kind 30 is refused as a file error that carries the kind and the path the list names.
    EXPECT_EQ(importListFile(run, file("kind.LST", "1\r\n30,\"ids.csv\"\r\n")), RunResult::Stopped);
    EXPECT_EQ(messages(), std::vector<std::string>{"ImportFromFileError---30--" + (dir / "ids.csv").string()});

    // The window's list button: the file and the question first.
    ui.messages.clear();
    // askImportListFile returns false on a cancelled dialog and on No. On Yes it returns true and
    // sets result to the run's outcome.
    ui.files = {std::nullopt};
    RunResult result = RunResult::Stopped;
    EXPECT_FALSE(askImportListFile(run, result));
    ui.files = {dir / "set.LST"};
    ui.answers = {Answer::No};
    EXPECT_FALSE(askImportListFile(run, result));
    EXPECT_EQ(messages(), std::vector<std::string>{"T29101"});
    ui.files = {dir / "set.LST"};
    ui.answers = {Answer::Yes};
    EXPECT_TRUE(askImportListFile(run, result));
    EXPECT_EQ(result, RunResult::Completed);
}

} // namespace
} // namespace qm::csv::test
