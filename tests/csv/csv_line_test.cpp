// The CSV line format: quoting, splitting into cells, line ends, the item
// reader of contact downloads and 7-field files, and the characters of a
// file (ANSI code page or UTF-8).

#include "csv/csv_file_text.h"
#include "csv/csv_line.h"
#include "csv/list_kinds.h"
#include "platform/utf8.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace qm::csv {
namespace {

std::vector<std::u16string> split(std::u16string_view line, bool expectSplit = true)
{
    std::vector<std::u16string> cells;
    EXPECT_EQ(splitCsvLine(line, cells), expectSplit) << toUtf8(line);
    return cells;
}

std::u16string repeatedCells(int count)
{
    std::u16string line;
    for (int i = 0; i < count; ++i)
        line += i == 0 ? u"\"x\"" : u",\"x\"";
    return line;
}

TEST(CsvLine, CellsSplitAsQuotesAndCommasSay)
{
    struct Case {
        std::u16string line;
        std::vector<std::u16string> cells;
    };
    const Case cases[] = {
        {u"\"a\"\"b\"", {u"a\"b"}},                 // a doubled quote inside quotes is one quote
        {u"\"a,b\"", {u"a,b"}},                     // a comma inside quotes stays in the cell
        {u" a , b ", {u" a ", u" b"}},              // blanks stay, except at the end of the last cell
        {u"\"x\",\"\",\"y\"", {u"x", u"", u"y"}},
        {u"a\"b,c\"d", {u"ab,cd"}},                 // a quote anywhere opens quoted mode
        {u"", {u""}},
        {u",,", {u"", u"", u""}},
        {std::u16string(u"a,b\0c  ", 7), {u"a", u"b"}},  // the last cell is cut at its NUL
    };
    for (const Case& c : cases)
        EXPECT_EQ(split(c.line), c.cells) << toUtf8(c.line);
}

TEST(CsvLine, AQuotedCellReadsBackWhole)
{
    for (std::u16string cell : {u"Bob's \"Base\", North", u"\"", u"\"\"", u",", u"Zürich 北京"}) {
        std::u16string line;
        appendQuoted(line, cell);
        line += u",";
        appendQuoted(line, u"next");
        EXPECT_EQ(split(line), (std::vector<std::u16string>{cell, u"next"})) << toUtf8(cell);
    }
}

TEST(CsvLine, ThreeHundredCellsSplitAndOneMoreIsRefused)
{
    EXPECT_EQ(split(repeatedCells(MaxLineCells)).size(), 300u);
    std::vector<std::u16string> cells = split(repeatedCells(MaxLineCells + 1), false);
    EXPECT_EQ(cells.size(), 300u) << "the first 300 cells are kept";
    split(repeatedCells(MaxLineCells) + u",", false);
}

TEST(CsvLine, LinesEndAtCrLfOrCrLf)
{
    struct Case {
        std::u16string text;
        std::vector<std::u16string> lines;
    };
    const Case cases[] = {
        {u"a\r\nb\r\n", {u"a", u"b"}},
        {u"a\nb\n", {u"a", u"b"}},
        {u"a\rb", {u"a", u"b"}},
        {u"a\r\n\r\nb", {u"a", u"", u"b"}},
        {u"a\n\rb", {u"a", u"", u"b"}},  // LF then CR: two line ends
        {u"", {}},
    };
    for (const Case& c : cases) {
        TextInMemory text(c.text);
        LineReader reader(text);
        std::vector<std::u16string> lines;
        std::u16string line;
        while (reader.next(line)) {
            lines.emplace_back(line);
            EXPECT_EQ(reader.lineNumber(), static_cast<int>(lines.size()));
        }
        EXPECT_EQ(lines, c.lines) << toUtf8(c.text);
    }
}

TEST(CsvLine, ItemsOfDownloadsAndSevenFieldFiles)
{
    TextInMemory text(u"  a ,\"b,c\" x,d\r\ne\nf,\"g\nh\"\r\n");
    ItemReader reader(text, 3);
    std::vector<std::u16string> items;
    for (std::u16string item; reader.next(item);)
        items.push_back(item);
    // Blanks before an item are skipped, a quoted item runs to its closing
    // quote, a lone LF ends no item.
    EXPECT_EQ(items, (std::vector<std::u16string>{u"a", u"b,c", u"d", u"e\nf", u"g\nh"}));
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.tooLong());

    // An item above its bound, quoted or not, ends the reading there.
    for (std::u16string_view longer : {u"a,bcde,f", u"a,\"b,cd\",f"}) {
        TextInMemory bounded(longer);
        ItemReader limited(bounded, 3);
        std::u16string item;
        EXPECT_TRUE(limited.next(item));
        EXPECT_FALSE(limited.next(item));
        EXPECT_TRUE(limited.tooLong());
    }
}

TEST(CsvFileText, ExportKeepsTheAnsiCodePageAndFallsBackToUtf8)
{
    // Characters the code page has: its own bytes, no mark.
    EXPECT_EQ(encodeFileText(u"Zürich", 1252), "Z\xFC" "rich");
    EXPECT_EQ(encodeFileText(u"北京", 936), "\xB1\xB1\xBE\xA9");
    // A character the code page lacks: the whole file as UTF-8 with its mark.
    EXPECT_EQ(encodeFileText(u"Zürich 北京", 1252), "\xEF\xBB\xBF" + toUtf8(u"Zürich 北京"));
}

class CsvFileReader : public ::testing::Test {
protected:
    std::filesystem::path file(std::string_view bytes)
    {
        const std::filesystem::path path = dir / "list.csv";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The pieces the reader hands on, one after the other.
    static std::vector<std::u16string> pieces(TextFileReader& reader)
    {
        std::vector<std::u16string> out;
        for (std::u16string piece; reader.next(piece);)
            out.push_back(piece);
        return out;
    }

    static std::u16string joined(const std::vector<std::u16string>& pieces)
    {
        std::u16string text;
        for (const auto& piece : pieces)
            text += piece;
        return text;
    }

    qm::test::TempDir dir;
};

TEST_F(CsvFileReader, ImportTellsUtf8FromTheAnsiCodePage)
{
    struct Case {
        std::string bytes;
        int codePage;
        std::u16string text;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF" "a,b", 1252, u"a,b"},              // the mark: UTF-8, without the mark
        {toUtf8(u"Zürich"), 1252, u"Zürich"},              // valid UTF-8 beyond ASCII
        {"Z\xFC" "rich", 1252, u"Zürich"},                 // not UTF-8: the code page
        {"\xB1\xB1\xBE\xA9", 936, u"北京"},
        {"\xEF\xBB\xBF" + toUtf8(u"北京"), 1252, u"北京"},
        {"plain", 1252, u"plain"},
        {"\xEF\xBB\xBF", 1252, u""},
        // The whole file decides, whichever line holds what.
        {"a\r\n" + toUtf8(u"Zürich") + "\r\n", 1252, u"a\r\nZürich\r\n"},
        {toUtf8(u"Zürich") + "\nZ\xFC" "rich", 1252, u"Z\u00C3\u00BCrich\nZürich"},
        {"\xEF\xBB\xBF" "a\r\n\xEF\xBB\xBF" "b", 1252, u"a\r\n\uFEFFb"},  // only the file's start is a mark
    };
    for (const Case& c : cases) {
        TextFileReader reader(file(c.bytes), c.codePage, MaxCsvFileBytes, MaxCsvLineBytes);
        EXPECT_EQ(joined(pieces(reader)), c.text) << c.bytes;
        EXPECT_EQ(reader.state(), TextFileReader::State::Reading);
    }
}

// Lines are handed on whole, however the reads cut the file: a CR at the
// end of one read and the LF at the start of the next are one line end.
TEST_F(CsvFileReader, LinesAcrossTheReadsOfTheFile)
{
    const std::string first(65535, 'a');
    const std::string long_(150000, 'c');
    TextFileReader reader(file(first + "\r\nb\r" + long_), 1252, MaxCsvFileBytes, MaxCsvLineBytes);
    LineReader lines(reader);
    std::vector<std::string> read;
    for (std::u16string line; lines.next(line);)
        read.push_back(toUtf8(line));
    EXPECT_EQ(read, (std::vector<std::string>{first, "b", long_}));

    // Again from the start, as the 7-field re-read reads it.
    reader.restart();
    EXPECT_EQ(pieces(reader).size(), 3u);
}

TEST_F(CsvFileReader, AFileAboveItsBoundIsNotRead)
{
    const std::filesystem::path path = file("\"a\"\r\n\"b\"\r\n");  // 10 bytes
    TextFileReader whole(path, 1252, 10, 10);
    EXPECT_EQ(joined(pieces(whole)), u"\"a\"\r\n\"b\"\r\n");
    EXPECT_EQ(whole.state(), TextFileReader::State::Reading);

    TextFileReader above(path, 1252, 9, 10);
    EXPECT_EQ(above.state(), TextFileReader::State::TooLarge);
    EXPECT_TRUE(pieces(above).empty());

    TextFileReader missing(dir / "none.csv", 1252, 10, 10);
    EXPECT_EQ(missing.state(), TextFileReader::State::Unreadable);
    TextFileReader folder(dir.path(), 1252, 10, 10);
    EXPECT_EQ(folder.state(), TextFileReader::State::Unreadable);
    EXPECT_TRUE(pieces(folder).empty());
}

// A line longer than its bound ends the reading at that line, whether the
// first look over the file finds it or, after a mark that settles the
// characters at once, the reading itself: nothing after it is read or
// handed on. A line at its bound is read.
TEST_F(CsvFileReader, ALineAboveItsBoundEndsTheReadingThere)
{
    constexpr std::uint64_t Bound = 100;
    const std::string atBound(Bound, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::u16string> pieces;
        int longLine;
    };
    const Case cases[] = {
        {"at the bound", "a\r\n" + atBound + "\r\nc", {u"a\r\n", fromUtf8(atBound) + u"\r\n", u"c"}, 0},
        {"at the bound, at the end", "a\n" + atBound, {u"a\n", fromUtf8(atBound)}, 0},
        {"a byte above", "a\r\n" + atBound + "y\r\nc\r\n", {}, 2},
        {"a byte above, at the end", "a\r\n\r\n" + atBound + "y", {}, 3},
        {"above, after a mark", "\xEF\xBB\xBF" "a\r\n" + atBound + "y\r\nc", {u"a\r\n"}, 2},
        {"far above, in reads of their own", "a\r" + std::string(200000, 'z') + "\r\nc", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextFileReader reader(file(c.bytes), 1252, MaxCsvFileBytes, Bound);
        EXPECT_EQ(pieces(reader), c.pieces);
        EXPECT_EQ(reader.longLine(), c.longLine);
        EXPECT_EQ(reader.state(), c.longLine > 0 ? TextFileReader::State::LineTooLong : TextFileReader::State::Reading);
    }
}

} // namespace
} // namespace qm::csv
