// The received APRS records: the symbol names, the cells of the three
// grids, the record file both ways and the CSV export.

#include "aprs/aprs_cells.h"
#include "aprs/aprs_csv.h"
#include "aprs/aprs_record_file.h"
#include "aprs/aprs_symbols.h"

#include "platform/file_io.h"
#include "platform/number_text.h"
#include "support/numbered_texts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

namespace qm {
namespace {

using test::NumberedTexts;

// Builds a default-initialised store on the heap. Each test that edits a store gets its own.
std::unique_ptr<AprsStore> emptyStore() { return std::make_unique<AprsStore>(); }

TEST(AprsSymbols, NamesByTableAndCode)
{
    struct Case {
        std::uint8_t table;
        std::uint8_t code;
        std::u16string name;
    };
    // For tables '/' and '\\', codes 33 to 126 have names; 32, 127 and 200 fall outside and give
    // an empty name, as does table 0. Table 'D' still names code 35. Code 62 is '>', the Car
    // symbol used in the cell cases.
    for (const Case& c : {Case{'/', 33, u"Police Stn"}, Case{'/', 126, u"TNC Stream Sw"}, Case{'/', 62, u"Car"},
                          Case{'\\', 33, u"Emergency"}, Case{'\\', 69, u" Smoke"}, Case{'\\', 126, u"TNC Stream Sw"},
                          Case{'D', 35, u"No. Digi-D"}, Case{0, 62, u""}, Case{'/', 32, u""}, Case{'/', 127, u""},
                          Case{'\\', 200, u""}})
        EXPECT_EQ(symbolName(c.table, c.code), c.name) << int(c.table) << " " << int(c.code);
}

TEST(AprsCells, ReportCellsFollowTheirFields)
{
    struct Case {
        const char* name;
        std::function<void(AprsReportData&)> set;
        int column;
        std::u16string cell;
    };
    // Worked conversions: distances under 1000 stay in metres (999m), larger ones go to km (1500
    // gives 1.5Km). Speed in knots is multiplied by 1.852 (10 gives 18.52, 25 gives 46.3).
    // Altitude in feet is multiplied by 0.3048 (1000 gives 304.8, 035000 gives 10668). Altitude 0
    // and 65535 give empty cells.
    const Case cases[] = {
        {"station", [](AprsReportData& r) { r.CallSign.assign(u"BG5ABC"); r.Ssid = 9; }, 1, u"BG5ABC-9"},
        {"digital station as stored", [](AprsReportData& r) { r.ReportType = 0; r.CallSign.assign(u"DMR 1"); }, 1,
         u"DMR 1   "},
        {"type", [](AprsReportData& r) { r.ReportType = 6; }, 2, u"STATUS"},
        {"type without text", [](AprsReportData& r) { r.ReportType = 7; }, 2, u""},
        {"direction", [](AprsReportData& r) { r.Direction = -5; }, 4, u"-5°"},
        {"distance in m", [](AprsReportData& r) { r.Distance = 999; }, 5, u"999m"},
        {"distance 1.5 km", [](AprsReportData& r) { r.Distance = 1500; }, 5, u"1.5Km"},
        {"distance 2 km", [](AprsReportData& r) { r.Distance = 2000; }, 5, u"2Km"},
        {"percent", [](AprsReportData& r) { r.PercentText.assign(u"80"); }, 6, u"80%"},
        {"no percent", [](AprsReportData& r) { r.PercentText.assign(u" "); }, 6, u""},
        {"symbol", [](AprsReportData& r) { r.SymbolTable = '/'; r.SymbolCode = '>'; }, 7, u"Car"},
        {"symbol beyond the tables", [](AprsReportData& r) { r.SymbolTable = '/'; r.SymbolCode = 200; }, 7, u""},
        {"temperature", [](AprsReportData& r) { r.TemperatureText.assign(u"25"); }, 8, u"25℃"},
        {"path", [](AprsReportData& r) { r.PathText[3].assign(u"WIDE2-1"); }, 12, u"WIDE2-1"},
        {"info", [](AprsReportData& r) { r.ReportType = 4; r.InfoText.assign(u"hello"); }, 13, u"hello"},
        {"no info for digital", [](AprsReportData& r) { r.ReportType = 0; r.InfoText.assign(u"x"); }, 13, u""},
        {"course", [](AprsReportData& r) { r.CourseText.assign(u"12.5"); }, 14, u"12°"},
        {"course not a number", [](AprsReportData& r) { r.CourseText.assign(u"1a"); }, 14, u""},
        {"speed 25 kn", [](AprsReportData& r) { r.SpeedText.assign(u"25"); }, 15, u"46.3Km/h"},
        {"speed 10 kn", [](AprsReportData& r) { r.SpeedText.assign(u"10"); }, 15, u"18.52Km/h"},
        {"speed 0", [](AprsReportData& r) { r.SpeedText.assign(u"0"); }, 15, u""},
        {"speed not a number", [](AprsReportData& r) { r.SpeedText.assign(u"x1"); }, 15, u""},
        {"altitude 1000 ft", [](AprsReportData& r) { r.AltitudeText.assign(u"1000"); }, 16, u"304.8 m"},
        {"altitude 035000 ft", [](AprsReportData& r) { r.AltitudeText.assign(u"035000"); }, 16, u"10668 m"},
        {"altitude none", [](AprsReportData& r) { r.AltitudeText.assign(u"65535"); }, 16, u""},
        {"altitude 0", [](AprsReportData& r) { r.AltitudeText.assign(u"0"); }, 16, u""},
        {"latitude", [](AprsReportData& r) { r.LatitudeText.assign(u"2230.50N"); }, 17, u"2230.50N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a zeroed position report, so only the field the case sets can
        // change its column.
        AprsReportData r{};
        r.ReportType = PositionReport;
        c.set(r);
        EXPECT_EQ(reportCells(r)[static_cast<std::size_t>(c.column)], c.cell);
    }
}

TEST(AprsCells, GridsSplitMessagesAndNumberTheirRows)
{
    auto store = emptyStore();
    // Four reports, two of them messages: messages go to the message grid and the others to the
    // report grid, each numbered from 1 in column 0.
    const std::int16_t types[] = {PositionReport, MessageReport, StatusReport, MessageReport};
    for (std::size_t i = 0; i < std::size(types); ++i) {
        store->reports[i].ReportType = types[i];
        store->reports[i].CallSign.assign(u"S" + std::u16string(1, static_cast<char16_t>(u'0' + i)));
    }
    store->reportCount = 4;
    store->weatherCount = 1;
    store->weather[0].CallSign.assign(u"WX");
    store->weather[0].Pressure.assign(u"10132");
    const AprsGrids g = buildAprsGrids(*store, NumberedTexts());
    ASSERT_EQ(g.grids[MessageGrid].rows.size(), 2u);
    EXPECT_EQ(g.grids[MessageGrid].rows[1][0], u"2");
    // S3 is the second message, so it lands in row 1 numbered 2. Its call sign gets -0 from the
    // zero Ssid.
    EXPECT_EQ(g.grids[MessageGrid].rows[1][1], u"S3-0");
    ASSERT_EQ(g.grids[ReportGrid].rows.size(), 2u);
    EXPECT_EQ(g.grids[ReportGrid].rows[1][1], u"S2-0");
    EXPECT_EQ(g.grids[WeatherGrid].rows[0][12], u"10132");
    // NumberedTexts makes each header "T" plus its text key, so the report grid's 19 headers run
    // T31007 to T31025 and the weather grid's 13 run T31030 to T31042.
    EXPECT_EQ(g.grids[ReportGrid].header[18], u"T31025");
    EXPECT_EQ(g.grids[WeatherGrid].header[12], u"T31042");

    auto empty = emptyStore();
    empty->reportCount = 0;
    // Even an empty store gives each grid one row, numbered 1, with as many cells as the grid has
    // headers.
    for (const AprsGrid& grid : buildAprsGrids(*empty, NumberedTexts()).grids) {
        ASSERT_EQ(grid.rows.size(), 1u) << "one empty numbered row";
        EXPECT_EQ(grid.rows[0][0], u"1");
        EXPECT_EQ(grid.rows[0].size(), grid.header.size());
    }
}

// Every text of printable ASCII, blanks and NULs included.
std::unique_ptr<AprsStore> randomStore(unsigned seed)
{
    // A fixed seed makes each store the same on every run.
    std::mt19937 random(seed);
    auto byte = [&] { return static_cast<std::uint8_t>(random()); };
    auto fill = [&](auto& text) {
        for (char16_t& u : text.units) {
            const unsigned pick = random() % 100;
            // About 5% of units are NUL, 10% blanks, and the rest printable ASCII from 0x21 to
            // 0x7E.
            u = pick < 5 ? u'\0' : pick < 15 ? u' ' : static_cast<char16_t>(0x21 + random() % 94);
        }
    };
    auto store = emptyStore();
    // Each count takes any value from 0 to 256, the range a record file may hold.
    store->reportCount = static_cast<std::int32_t>(random() % 257);
    store->weatherCount = static_cast<std::int32_t>(random() % 257);
    for (AprsReportData& r : store->reports) {
        // Every record is filled, including those past the counts, so the round trip also covers
        // unused records.
        r.InUse = static_cast<std::int16_t>(random());
        r.Ssid = byte();
        r.DataHead = byte();
        r.SymbolCode = byte();
        r.SymbolTable = byte();
        r.Direction = static_cast<std::int16_t>(random());
        r.Distance = static_cast<std::int32_t>(random());
        r.ReportType = static_cast<std::int16_t>(random());
        for (auto* t : {&r.PathText[0], &r.PathText[1], &r.PathText[2], &r.PathText[3]})
            fill(*t);
        fill(r.CallSign), fill(r.PercentText), fill(r.TemperatureText), fill(r.ReceivedAt), fill(r.InfoText);
        fill(r.CourseText), fill(r.SpeedText), fill(r.AltitudeText), fill(r.LatitudeText), fill(r.LongitudeText);
        fill(r.SpareText);
    }
    for (AprsWeatherData& w : store->weather) {
        w.InUse = static_cast<std::int16_t>(random());
        w.Ssid = byte();
        fill(w.CallSign), fill(w.ReceivedAt), fill(w.ReportHead), fill(w.WindDirection), fill(w.WindSpeed);
        fill(w.WindGust), fill(w.Temperature), fill(w.RainHour), fill(w.RainDay), fill(w.RainMidnight);
        fill(w.Humidity), fill(w.Pressure);
    }
    return store;
}

TEST(AprsRecordFile, AFullStoreComesBackAsSavedPaddingIncluded)
{
    test::TempDir dir;
    const auto file = dir.path() / "aprs.dat";
    for (unsigned seed : {1u, 2u}) {
        const auto store = randomStore(seed);
        // A false result means the save met no error. The file size is the same, 116232 bytes, for
        // any counts.
        ASSERT_FALSE(saveAprsRecordFile(file, *store, 1252));
        EXPECT_EQ(std::filesystem::file_size(file), 116232u);
        const std::optional<AprsStore> back = loadAprsRecordFile(file, 1252);
        ASSERT_TRUE(back);
        // Equality over the whole store shows that every field, padding included, returns as
        // saved.
        EXPECT_TRUE(*back == *store);
    }
    // Double-byte characters: whole characters within the byte count,
    // blank-padded.
    auto wide = emptyStore();
    wide->reports[0].CallSign.assign(u"中文ABCD");
    const std::vector<std::uint8_t> bytes = encodeAprsRecordFile(*wide, 936);
    EXPECT_EQ(bytes.size(), 116232u);
    // Code page 936 writes each of the two Chinese characters as two bytes. With ABCD that fills
    // the call sign's 8 bytes at offsets 10 to 17, after the 8 count bytes and 2 InUse bytes.
    EXPECT_EQ(std::string(bytes.begin() + 10, bytes.begin() + 18), std::string("\xD6\xD0\xCE\xC4" "ABCD"));
    EXPECT_EQ(decodeAprsRecordFile(bytes, 936)->reports[0].CallSign.text(), u"中文ABCD");
    wide->reports[0].CallSign.assign(u"中文中文中");
    const std::vector<std::uint8_t> cut = encodeAprsRecordFile(*wide, 936);
    // Five double-byte characters need 10 bytes, but only four fit whole in 8, so the fifth is
    // dropped.
    EXPECT_EQ(decodeAprsRecordFile(cut, 936)->reports[0].CallSign.text(), u"中文中文");
}

TEST(AprsRecordFile, OnlyARecordFileLoads)
{
    const std::vector<std::uint8_t> good = encodeAprsRecordFile(*randomStore(3), 1252);
    // Overwrites the two little-endian 32-bit counts at offsets 0 and 4 of a good file.
    auto withCounts = [&](std::int32_t reports, std::int32_t weather) {
        std::vector<std::uint8_t> b = good;
        for (int i = 0; i < 4; ++i) {
            b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(reports) >> (8 * i));
            b[static_cast<std::size_t>(4 + i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(weather) >> (8 * i));
        }
        return b;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool loads;
    };
    std::vector<std::uint8_t> shortFile(good.begin(), good.end() - 1);
    std::vector<std::uint8_t> longFile = good;
    longFile.push_back(0);
    // A file loads only when it is exactly 116232 bytes and both counts lie between 0 and 256.
    const Case cases[] = {
        {"short", shortFile, false},      {"long", longFile, false},
        {"257 reports", withCounts(257, 0), false}, {"-1 weather", withCounts(0, -1), false},
        {"256 and 256", withCounts(256, 256), true}, {"0 and 0", withCounts(0, 0), true},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeAprsRecordFile(c.bytes, 1252).has_value(), c.loads);
        const auto file = dir.path() / "case.dat";
        // The same bytes written to disk must load exactly as they decode from memory.
        const std::span<const std::uint8_t> parts[] = {c.bytes};
        ASSERT_FALSE(replaceFile(file, parts));
        EXPECT_EQ(loadAprsRecordFile(file, 1252).has_value(), c.loads);
    }
    // A missing file gives no store.
    EXPECT_FALSE(loadAprsRecordFile(dir.path() / "missing.dat", 1252));
}

// A record file written byte by byte at the offsets the file format gives,
// every text filling its field, read field by field.
TEST(AprsRecordFile, HandWrittenRecordsReadFieldByField)
{
    // Layout: 8 count bytes, then 256 report records of 387 bytes from offset 8, then weather
    // records of 67 bytes from offset 8 + 256 × 387 = 99080. 99080 + 256 × 67 gives the 116232
    // bytes.
    std::vector<std::uint8_t> bytes(116232, 0);
    auto put = [&](std::size_t at, std::initializer_list<std::uint8_t> field) {
        std::copy(field.begin(), field.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    };
    auto putText = [&](std::size_t at, std::string_view text) {
        std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    };
    put(0, {2, 0, 0, 0});  // reports
    put(4, {3, 0, 0, 0});  // weather reports

    const std::size_t r = 8 + 387;  // report 1
    put(r + 0, {1, 0});                                 // InUse
    putText(r + 2, "BG7ABCDE");                         // CallSign
    put(r + 10, {9});                                   // Ssid
    put(r + 11, {0x7E});                                // DataHead
    put(r + 12, {'>'});                                 // SymbolCode
    // Numbers are little-endian: 0x012C is 300 and 0x01E240 is 123456.
    put(r + 13, {0x2C, 0x01});                          // Direction 300
    put(r + 15, {0x40, 0xE2, 0x01, 0x00});              // Distance 123456
    putText(r + 19, "87");                              // PercentText
    put(r + 21, {'/'});                                 // SymbolTable
    putText(r + 22, "-12");                             // TemperatureText
    // The trailing blank pads the 20-byte field and is gone from the text read back.
    putText(r + 25, "2024-12-31 23:59:58 ");            // ReceivedAt
    putText(r + 45, "WIDE1-1AA");                       // PathText 1
    putText(r + 54, "WIDE2-2BB");                       // PathText 2
    putText(r + 63, "WIDE3-3CC");                       // PathText 3
    putText(r + 72, "WIDE4-4DD");                       // PathText 4
    // InfoText takes 203 bytes, from offset 81 to 283. The last character differs so that a field
    // read one byte short would show.
    putText(r + 81, std::string(202, 'i') + "I");       // InfoText
    putText(r + 284, "359.9");                          // CourseText
    putText(r + 289, "120.5");                          // SpeedText
    putText(r + 294, "012345");                         // AltitudeText
    putText(r + 300, "N 23 07.1234 latitud");           // LatitudeText
    putText(r + 320, "E 113 15.4321 longit");           // LongitudeText
    putText(r + 340, std::string(44, 's') + "S");       // SpareText
    // ReportType fills the last two bytes, 385 and 386, of the 387-byte record.
    put(r + 385, {6, 0});                               // ReportType

    // Weather record 2 is the third one, so it starts 2 × 67 bytes into the weather records.
    const std::size_t w = 99080 + 2 * 67;  // weather report 2
    put(w + 0, {1, 0});               // InUse
    putText(w + 2, "BH4XYZWX");       // CallSign
    put(w + 10, {13});                // Ssid
    putText(w + 11, "2025-01-02 03:04:05 ");  // ReceivedAt
    putText(w + 31, "_1231235");      // ReportHead
    putText(w + 39, "180");           // WindDirection
    putText(w + 42, "005");           // WindSpeed
    putText(w + 45, "012");           // WindGust
    putText(w + 48, "077");           // Temperature
    putText(w + 51, "001");           // RainHour
    putText(w + 54, "002");           // RainDay
    putText(w + 57, "003");           // RainMidnight
    putText(w + 60, "45");            // Humidity
    putText(w + 62, "10132");         // Pressure

    // Counts of 2 and 3 lie within range, so the hand-built bytes decode.
    const std::optional<AprsStore> store = decodeAprsRecordFile(bytes, 1252);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->reportCount, 2);
    EXPECT_EQ(store->weatherCount, 3);

    const AprsReportData& report = store->reports[1];
    EXPECT_EQ(report.InUse, 1);
    EXPECT_EQ(report.CallSign.text(), u"BG7ABCDE");
    EXPECT_EQ(report.Ssid, 9);
    EXPECT_EQ(report.DataHead, 0x7E);
    EXPECT_EQ(report.SymbolCode, '>');
    EXPECT_EQ(report.Direction, 300);
    EXPECT_EQ(report.Distance, 123456);
    EXPECT_EQ(report.PercentText.text(), u"87");
    EXPECT_EQ(report.SymbolTable, '/');
    EXPECT_EQ(report.TemperatureText.text(), u"-12");
    EXPECT_EQ(report.ReceivedAt.text(), u"2024-12-31 23:59:58");
    EXPECT_EQ(report.PathText[0].text(), u"WIDE1-1AA");
    EXPECT_EQ(report.PathText[1].text(), u"WIDE2-2BB");
    EXPECT_EQ(report.PathText[2].text(), u"WIDE3-3CC");
    EXPECT_EQ(report.PathText[3].text(), u"WIDE4-4DD");
    EXPECT_EQ(report.InfoText.text(), std::u16string(202, u'i') + u"I");
    EXPECT_EQ(report.CourseText.text(), u"359.9");
    EXPECT_EQ(report.SpeedText.text(), u"120.5");
    EXPECT_EQ(report.AltitudeText.text(), u"012345");
    EXPECT_EQ(report.LatitudeText.text(), u"N 23 07.1234 latitud");
    EXPECT_EQ(report.LongitudeText.text(), u"E 113 15.4321 longit");
    EXPECT_EQ(report.SpareText.text(), std::u16string(44, u's') + u"S");
    EXPECT_EQ(report.ReportType, 6);
    EXPECT_EQ(store->reports[0].InUse, 0) << "the record before it is untouched";

    const AprsWeatherData& weather = store->weather[2];
    EXPECT_EQ(weather.InUse, 1);
    EXPECT_EQ(weather.CallSign.text(), u"BH4XYZWX");
    EXPECT_EQ(weather.Ssid, 13);
    EXPECT_EQ(weather.ReceivedAt.text(), u"2025-01-02 03:04:05");
    EXPECT_EQ(weather.ReportHead.text(), u"_1231235");
    EXPECT_EQ(weather.WindDirection.text(), u"180");
    EXPECT_EQ(weather.WindSpeed.text(), u"005");
    EXPECT_EQ(weather.WindGust.text(), u"012");
    EXPECT_EQ(weather.Temperature.text(), u"077");
    EXPECT_EQ(weather.RainHour.text(), u"001");
    EXPECT_EQ(weather.RainDay.text(), u"002");
    EXPECT_EQ(weather.RainMidnight.text(), u"003");
    EXPECT_EQ(weather.Humidity.text(), u"45");
    EXPECT_EQ(weather.Pressure.text(), u"10132");
    EXPECT_EQ(store->weather[1].InUse, 0) << "the record before it is untouched";
}

TEST(AprsCsv, AnEmptyStoreGivesFiveLines)
{
    const AprsGrids g = buildAprsGrids(*emptyStore(), NumberedTexts());
    // Each header cell is quoted and followed by a comma except the last, which is written bare.
    // Each empty row is "1", then quoted empty cells, then a bare empty last cell, so 19 columns
    // end in a comma after 18 cells.
    std::u16string headers19, empty19 = u"\"1\",", headers13, empty13 = u"\"1\",";
    for (int c = 0; c < 18; ++c)
        headers19 += u"\"T" + std::u16string(decimalText(31007 + c)) + u"\",";
    headers19 += u"T31025";
    for (int c = 0; c < 12; ++c)
        headers13 += u"\"T" + std::u16string(decimalText(31030 + c)) + u"\",";
    headers13 += u"T31042";
    for (int c = 0; c < 17; ++c)
        empty19 += u"\"\",";
    for (int c = 0; c < 11; ++c)
        empty13 += u"\"\",";
    // Five lines in order: the 19 report-style headers, the message grid row, the report grid row,
    // the 13 weather headers and the weather row, each ending in CRLF.
    EXPECT_EQ(aprsCsvText(g), headers19 + u"\r\n" + empty19 + u"\r\n" + empty19 + u"\r\n" + headers13 + u"\r\n" +
                                  empty13 + u"\r\n");
}

// The cells of an RFC 4180 text, line by line.
std::vector<std::vector<std::u16string>> readRfc4180(std::u16string_view text)
{
    // Starts with one line holding one empty cell. Commas open a new cell and CRLF outside quotes
    // opens a new line.
    std::vector<std::vector<std::u16string>> lines(1, std::vector<std::u16string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        std::u16string& cell = lines.back().back();
        if (quoted) {
            // Inside quotes a doubled quote is one quote, a single quote ends the quoting, and
            // anything else, line breaks included, belongs to the cell.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                cell += c, ++i;
            else if (c == u'"')
                quoted = false;
            else
                cell += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            lines.back().emplace_back();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
            lines.emplace_back(1);
        } else {
            cell += c;
        }
    }
    // The text ends with CRLF, which leaves one empty line to drop.
    lines.pop_back();  // after the last line end
    return lines;
}

TEST(AprsCsv, CellsWithQuotesCommasAndLineBreaksReadBackAsWritten)
{
    auto store = emptyStore();
    store->reportCount = 2;
    store->reports[0].ReportType = MessageReport;
    // A message holding quotes, a comma and CRLF must come back as a single cell.
    store->reports[0].InfoText.assign(u"say \"hi\", then\r\ngo");
    store->reports[1].ReportType = PositionReport;
    store->reports[1].LongitudeText.assign(u"11,3\"E");
    store->weatherCount = 1;
    store->weather[0].Pressure.assign(u"1\n2");
    const AprsGrids g = buildAprsGrids(*store, NumberedTexts());
    const auto lines = readRfc4180(aprsCsvText(g));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], g.grids[MessageGrid].rows[0]);
    EXPECT_EQ(lines[2], g.grids[ReportGrid].rows[0]);
    EXPECT_EQ(lines[4], g.grids[WeatherGrid].rows[0]);
    // Column 18 of the report row is the longitude, with its comma and quote kept.
    EXPECT_EQ(lines[2][18], u"11,3\"E");
}

TEST(AprsCsv, ExportWritesTheCodePagesBytes)
{
    test::TempDir dir;
    const auto file = dir.path() / "aprs.csv";
    auto store = emptyStore();
    store->reportCount = 1;
    store->reports[0].TemperatureText.assign(u"25");
    const AprsGrids g = buildAprsGrids(*store, NumberedTexts());
    // The export writes the text in code page 1252, and a false result means no error.
    ASSERT_FALSE(exportAprsCsv(file, g, 1252));
    const auto bytes = readFileBytes(file, 1 << 20);
    ASSERT_TRUE(bytes);
    const std::string text(bytes->begin(), bytes->end());
    // The temperature cell is 25 followed by ℃. That sign is outside code page 1252 and is written
    // as ?.
    EXPECT_NE(text.find("\"25?\","), std::string::npos) << "a character the code page lacks becomes ?";
}

} // namespace
} // namespace qm
