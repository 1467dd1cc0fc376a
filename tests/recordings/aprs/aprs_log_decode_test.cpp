/*
 * Checks how APRS recordings read from the radio become records. A ToolUnit carries a packet's
 * header at fixed byte offsets and a ListContent its payload; weatherReport, analogReport and
 * digitalReport turn one pair into a record, with aprsText, senderIdText and aprsTimeText
 * supplying the texts. decodeAprsLog walks the analog and then the digital units of the log
 * tables, sorts them into a store's reports and weather lists, and counts what the store cannot
 * take. Every decoder gets the code page for its text bytes.
 */
#include "recordings/aprs/aprs_log_decode.h"

#include <gtest/gtest.h>

#include <string_view>

namespace qm {
namespace {

using namespace std::literals;

// Code page 1252: under it the byte 0xC4 decodes to Ä, as the text test shows.
constexpr int Latin = 1252;

// Zero-filled content with the text copied from offset at; the caller keeps at plus the text's
// size within the content.
ListContent contentOf(std::string_view text, std::size_t at = 0)
{
    ListContent c{};
    std::copy(text.begin(), text.end(), c.begin() + static_cast<std::ptrdiff_t>(at));
    return c;
}

// An analog unit: call sign, SSID, 2023-5-7 9:3:5, packet type.
ToolUnit analogUnit(std::string_view call, std::uint8_t ssid, std::uint8_t type)
{
    // Call sign from byte 2, SSID at 8, year low byte first at 12 and 13, month to second at 14 to
    // 18, packet type at 19.
    ToolUnit u;
    std::copy(call.begin(), call.end(), u.data.begin() + 2);
    u.data[8] = ssid;
    u.data[12] = 2023 & 0xFF;
    u.data[13] = 2023 >> 8;
    u.data[14] = 5;
    u.data[15] = 7;
    u.data[16] = 9;
    u.data[17] = 3;
    u.data[18] = 5;
    u.data[19] = type;
    return u;
}

// Sender id from byte 2, year low byte first at 6 and 7, month to second at 8 to 12, here
// 2024-12-31 23:59:0.
ToolUnit digitalUnit(std::array<std::uint8_t, 4> id)
{
    ToolUnit u;
    std::ranges::copy(id, u.data.begin() + 2);
    u.data[6] = 2024 & 0xFF;
    u.data[7] = 2024 >> 8;
    u.data[8] = 12;
    u.data[9] = 31;
    u.data[10] = 23;
    u.data[11] = 59;
    u.data[12] = 0;
    return u;
}

TEST(AprsWeatherDecode, EachLetterTakesTheTextAfterItsLastOccurrence)
{
    struct Case {
        const char* name;
        std::string_view payload;
        std::u16string_view stamp, c, s, g, t, r, p, P, h, b;
    };
    // Field widths follow from the first case: three bytes for c to P, two for h, five for b. In
    // the second, s reads three bytes after the s of say and trailing-space trimming leaves ay; h
    // reads two after the h of hi and stops at the zero after i.
    const Case cases[] = {
        {"a weather report", "_1234567c220s004g005t077r000p000P000h50b10132", u"_1234567", u"220", u"004", u"005",
         u"077", u"000", u"000", u"000", u"50", u"10132"},
        {"a comment after it", "_1234567c220s004g005t077r000p000P000h50b10132say hi", u"_1234567", u"220", u"ay",
         u"005", u"077", u"000", u"000", u"000", u"i", u"10132"},
        {"no values", "_12", u"_12", u"", u"", u"", u"", u"", u"", u"", u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Packet type 5 is the one decodeAprsLog sorts into weather.
        const AprsWeatherData w = weatherReport(analogUnit("WX1", 3, 5), contentOf(c.payload), Latin);
        EXPECT_EQ(w.InUse, 1);
        EXPECT_EQ(w.CallSign.text(), u"WX1");
        EXPECT_EQ(w.Ssid, 3);
        // Date and time parts are written without zero padding.
        EXPECT_EQ(w.ReceivedAt.text(), u"2023-5-7 9:3:5");
        EXPECT_EQ(w.ReportHead.text(), c.stamp);
        const std::u16string values[] = {w.WindDirection.text(), w.WindSpeed.text(),   w.WindGust.text(),
                                         w.Temperature.text(),   w.RainHour.text(),    w.RainDay.text(),
                                         w.RainMidnight.text(),  w.Humidity.text(),    w.Pressure.text()};
        // Same order as values.
        const std::u16string_view expected[] = {c.c, c.s, c.g, c.t, c.r, c.p, c.P, c.h, c.b};
        for (std::size_t i = 0; i < 9; ++i)
            EXPECT_EQ(values[i], expected[i]) << i;
    }
}

TEST(AprsReportDecode, AnalogReportsTakeTheirFieldsFromTheContent)
{
    // Byte 0 is the data head and byte 1 the symbol code.
    ListContent c = contentOf("\x12>", 0);
    // Direction is two bytes, low byte first.
    c[2] = 0x5A;  // direction 90
    c[3] = 0x00;
    for (std::size_t i = 4; i < 8; ++i)
        c[i] = 0xFF;  // no distance
    // Percent text at 8 and 9, symbol table at 10.
    std::ranges::copy(std::string_view("75/"), c.begin() + 8);
    // Temperature at 11 to 13, then path text from 14; the first path text holds nine bytes,
    // WIDE1-1 W.
    std::ranges::copy(std::string_view("023WIDE1-1 WIDE2-2 "), c.begin() + 11);
    // Course at 50, speed at 55 and altitude at 60, each trimmed of trailing spaces.
    std::ranges::copy(std::string_view("088  025  035000"), c.begin() + 50);
    // Latitude takes eight bytes from 66 and longitude nine from 74, info text from 83.
    std::ranges::copy(std::string_view("2230.50N11403.20E"), c.begin() + 66);
    std::ranges::copy(std::string_view("on the road"), c.begin() + 83);

    // Type 0 decodes as a position report.
    const AprsReportData position = analogReport(analogUnit("BG5ABC", 9, 0), c, Latin);
    EXPECT_EQ(position.CallSign.text(), u"BG5ABC");
    EXPECT_EQ(position.Ssid, 9);
    EXPECT_EQ(position.DataHead, 0x12);
    EXPECT_EQ(position.SymbolCode, '>');
    EXPECT_EQ(position.Direction, 90);
    EXPECT_EQ(position.Distance, 0);
    EXPECT_EQ(position.PercentText.text(), u"75");
    EXPECT_EQ(position.SymbolTable, '/');
    EXPECT_EQ(position.TemperatureText.text(), u"023");
    EXPECT_EQ(position.PathText[0].text(), u"WIDE1-1 W");
    EXPECT_EQ(position.CourseText.text(), u"088");
    EXPECT_EQ(position.SpeedText.text(), u"025");
    EXPECT_EQ(position.AltitudeText.text(), u"035000");
    EXPECT_EQ(position.LatitudeText.text(), u"2230.50N");
    EXPECT_EQ(position.LongitudeText.text(), u"11403.20E");
    EXPECT_EQ(position.InfoText.text(), u"on the road");
    EXPECT_EQ(position.ReportType, PositionReport);
    EXPECT_EQ(position.ReceivedAt.text(), u"2023-5-7 9:3:5");

    // Other packets carry their info where a position has its fields.
    const AprsReportData message = analogReport(analogUnit("BG5ABC", 9, 2), c, Latin);
    // For type 2 the info text starts at byte 50, so the course field stays empty.
    EXPECT_EQ(message.InfoText.text().substr(0, 8), u"088  025");
    EXPECT_EQ(message.CourseText.text(), u"");
    EXPECT_EQ(message.ReportType, MessageReport);
}

TEST(AprsReportDecode, NumbersKeepTheirSignAndAllFFsMeanNoDistance)
{
    struct Case {
        std::array<std::uint8_t, 6> bytes;  // direction (2), distance (4)
        std::int16_t direction;
        std::int32_t distance;
    };
    // Both numbers are signed, low byte first: FF FF is -1 and 00 80 the int16 minimum; only a
    // distance of four FF bytes reads as 0, while FE FF FF FF stays -2.
    const Case cases[] = {
        {{0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}, 0, 0},
        {{0x00, 0x00, 0x01, 0x00, 0x00, 0x00}, 0, 1},
        {{0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}, -1, -2},
        {{0x00, 0x80, 0x00, 0x00, 0x00, 0x80}, INT16_MIN, INT32_MIN},
    };
    for (const auto& c : cases) {
        ListContent content{};
        std::ranges::copy(c.bytes, content.begin() + 2);
        const AprsReportData r = analogReport(analogUnit("N0CALL", 0, 1), content, Latin);
        EXPECT_EQ(r.Direction, c.direction);
        EXPECT_EQ(r.Distance, c.distance);
    }
}

TEST(AprsReportDecode, DigitalReportsSplitTheirPositionSentence)
{
    struct Case {
        const char* name;
        std::string_view info;
        std::u16string_view latitude, longitude, speed, course;
    };
    // Latitude joins comma fields 3 and 4, longitude 5 and 6, speed is field 7 and course 8;
    // fields the sentence lacks stay empty.
    const Case cases[] = {
        {"a whole sentence", "$GPRMC,092750,A,48.5,N,11.5,E,22.4,84.4,230394", u"48.5N", u"11.5E", u"22.4", u"84.4"},
        {"nine fields", "$GPRMC,092750,A,48.5,N,11.5,E,22.4,84.4", u"48.5N", u"11.5E", u"22.4", u"84.4"},
        {"fewer fields", "$GPRMC,092750,A,48.5,N", u"48.5N", u"", u"", u""},
        {"no commas", "hello", u"", u"", u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToolUnit u = digitalUnit({0x00, 0x12, 0x03, 0x45});
        u.data[16] = 0x10;  // distance 16
        u.data[20] = 0x2D;  // direction 45
        // The sentence starts at content byte 5 and is kept whole as the info text.
        const AprsReportData r = digitalReport(u, contentOf(c.info, 5), Latin);
        EXPECT_EQ(r.CallSign.text(), u"0120345");
        EXPECT_EQ(r.ReceivedAt.text(), u"2024-12-31 23:59:0");
        EXPECT_EQ(r.Distance, 16);
        EXPECT_EQ(r.Direction, 45);
        EXPECT_EQ(r.InfoText.text(), std::u16string(c.info.begin(), c.info.end()));
        EXPECT_EQ(r.LatitudeText.text(), c.latitude);
        EXPECT_EQ(r.LongitudeText.text(), c.longitude);
        EXPECT_EQ(r.SpeedText.text(), c.speed);
        EXPECT_EQ(r.CourseText.text(), c.course);
        EXPECT_EQ(r.ReportType, DigitalReport);
    }
}

TEST(AprsTextDecode, TextsStopAtZeroOrFFAndNeverReadPastTheirBytes)
{
    struct Case {
        std::string_view bytes;
        std::size_t start, length;
        std::u16string_view text;
    };
    // ABCDEF from 4 for 10 bytes is clipped to EF; a start at or past the end gives nothing.
    const Case cases[] = {
        {"ABC\0DEF"sv, 0, 7, u"ABC"}, {"ABC\xFF""DEF"sv, 0, 7, u"ABC"}, {"AB  "sv, 0, 4, u"AB"},
        {"ABCDEF"sv, 4, 10, u"EF"},   {"ABCDEF"sv, 6, 3, u""},         {"ABCDEF"sv, 9, 3, u""},
        {"\xC4pfel"sv, 0, 5, u"\u00C4pfel"},
    };
    for (const auto& c : cases) {
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(aprsText(bytes, c.start, c.length, Latin), c.text) << c.bytes;
    }
    // Two upper-case hex digits per byte, leading zeros kept.
    EXPECT_EQ(senderIdText(std::array<std::uint8_t, 4>{0xAB, 0x00, 0x0F, 0xF0}), u"AB000FF0");
    EXPECT_EQ(aprsTimeText(2023, 5, 7, 9, 3, 5), u"2023-5-7 9:3:5");

    // A weather letter in the last bytes reads no further than the content.
    ListContent full;
    // Every byte is the pressure letter b, so its last occurrence is the final byte and no value
    // follows.
    full.fill('b');
    const AprsWeatherData w = weatherReport(analogUnit("WX1", 0, 5), full, Latin);
    EXPECT_EQ(w.Pressure.text(), u"");
}

TEST(AprsLogDecode, PacketsGoToReportsOrWeatherAndRecordsBeyondTheStoreAreCounted)
{
    AprsRadioLog log;
    ListTables& t = log.tables;
    // Both type 5 units go to weather; the type 8 unit is dropped and not counted; 0, 7 and 2 go
    // to reports, 7 as an undefined report.
    const std::uint8_t types[] = {0, 5, 8, 7, 5, 2};
    t.countA = static_cast<std::int32_t>(std::size(types));
    t.unitsA.resize(std::size(types));
    for (std::size_t i = 0; i < std::size(types); ++i)
        t.unitsA[i] = analogUnit("A" + std::string(1, static_cast<char>('0' + i)), 0, types[i]);
    t.countB = 2;
    // Digital units follow the analog ones in the reports, named by their sender id.
    t.unitsB = {digitalUnit({1, 2, 3, 4}), digitalUnit({5, 6, 7, 8})};
    AprsReadResult read = decodeAprsLog(log, Latin);
    ASSERT_TRUE(read.store);
    const AprsStore& s = *read.store;
    EXPECT_EQ(s.reportCount, 5);
    EXPECT_EQ(s.weatherCount, 2);
    EXPECT_EQ(s.reports[0].CallSign.text(), u"A0");
    EXPECT_EQ(s.reports[1].CallSign.text(), u"A3");
    EXPECT_EQ(s.reports[1].ReportType, UndefinedReport);
    EXPECT_EQ(s.reports[2].CallSign.text(), u"A5");
    EXPECT_EQ(s.reports[3].CallSign.text(), u"1020304");
    EXPECT_EQ(s.weather[1].CallSign.text(), u"A4");
    EXPECT_EQ(s.reports[5], AprsReportData{}) << "nothing behind the count";
    EXPECT_EQ(read.leftOut, 0);

    // 256 analog reports fill the store: the digital ones are left out, as
    // are the units the radio announced beyond those read.
    t.countA = 300;
    t.unitsA.assign(256, analogUnit("FULL", 0, 0));
    read = decodeAprsLog(log, Latin);
    EXPECT_EQ(read.store->reportCount, 256);
    // Two digital units plus the 300 announced minus the 256 read.
    EXPECT_EQ(read.leftOut, 2 + 44);
}

} // namespace
} // namespace qm
