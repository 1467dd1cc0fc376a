/*
 * Checks how raw directory units become RecordInfo entries and how the list is ordered and
 * filtered. decodeDirectoryUnit reads a unit in either the Files or the Older layout, and
 * sortByRecordTime orders entries by start time. buildRecordList decodes the units, drops those
 * without a valid date, applies the RecordFilter and returns the kept entries in time order.
 * filesUnit writes the Files layout from plain values so that each test can change single bytes
 * afterwards.
 */
#include "recordings/record_list.h"
#include "recordings/recording_entry.h"

#include <gtest/gtest.h>

#include <random>

namespace qm {
namespace {

using namespace std::chrono;

RecordTime at(int y, unsigned mo, unsigned d, int h, int mi, int s)
{
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

// A format 1 unit: id, duration, start, kind, call type.
ToolUnit filesUnit(std::int32_t index, std::uint32_t id, RecordTime time, std::uint8_t kind = DigiRx,
                        std::uint8_t callType = 1, std::uint16_t duration = 10)
{
    ToolUnit u;
    u.index = index;
    auto& d = u.data;
    // Files layout: the id little-endian in bytes 0 to 3, the duration little-endian in 4 and 5,
    // and the year in 6 and 7. Month, day, hour, minute and second follow in 8 to 12, then the
    // kind in 13 and the call type in 14.
    for (int i = 0; i < 4; ++i)
        d[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(id >> (8 * i));
    d[4] = static_cast<std::uint8_t>(duration);
    d[5] = static_cast<std::uint8_t>(duration >> 8);
    const year_month_day ymd{floor<days>(time)};
    const hh_mm_ss<seconds> clock{time - floor<days>(time)};
    const int y = static_cast<int>(ymd.year());
    d[6] = static_cast<std::uint8_t>(y);
    d[7] = static_cast<std::uint8_t>(y >> 8);
    d[8] = static_cast<std::uint8_t>(static_cast<unsigned>(ymd.month()));
    d[9] = static_cast<std::uint8_t>(static_cast<unsigned>(ymd.day()));
    d[10] = static_cast<std::uint8_t>(clock.hours().count());
    d[11] = static_cast<std::uint8_t>(clock.minutes().count());
    d[12] = static_cast<std::uint8_t>(clock.seconds().count());
    d[13] = kind;
    d[14] = callType;
    return u;
}

TEST(RecordUnits, FieldsOfBothFormats)
{
    ToolUnit files = filesUnit(7, 0x01020304, at(2024, 10, 20, 10, 30, 15), DigiTx, 0, 300);
    files.data[15] = 0x00;
    files.data[16] = 0x12;
    files.data[17] = 0x34;
    files.data[18] = 0x56;
    files.data[28] = 'A';
    files.data[29] = '3';
    const RecordInfo e = decodeDirectoryUnit(files, RecordFormat::Files);
    EXPECT_EQ(e.unitIndex, 7);
    EXPECT_EQ(e.recordId, 0x01020304);
    EXPECT_EQ(e.duration, 300);
    EXPECT_EQ(e.year, 2024);
    EXPECT_EQ(std::tuple(e.month, e.day, e.hour, e.minute, e.second), std::tuple(10, 20, 10, 30, 15));
    EXPECT_EQ(e.kind, DigiTx);
    EXPECT_EQ(e.callType, 0);
    // The call number is BCD in bytes 15 to 18, so 00 12 34 56 reads as 123456.
    EXPECT_EQ(e.callNumber, 123456);
    EXPECT_EQ(e.txFolder, u'A');
    EXPECT_EQ(e.rxFolder, u'3');

    ToolUnit older;
    older.index = 2;
    // Older layout: 0x3C in bytes 12 and 13 is a duration of 60, and the year sits in 14 and 15.
    // Month to minute follow in 16 to 19, kind and call type in 20 and 21, and the BCD call number
    // 0777 in bytes 24 to 27.
    const std::uint8_t bytes[] = {0x05, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0x3C, 0x00, 0xE8, 0x07, 12, 31,
                                  23, 59, AnaRx, 1, 0, 0, 0x00, 0x00, 0x07, 0x77, 'A', '3', 0, 0};
    std::ranges::copy(bytes, older.data.begin());
    const RecordInfo o = decodeDirectoryUnit(older, RecordFormat::Older);
    EXPECT_EQ(o.recordId, 0) << "bit 31 set";
    EXPECT_EQ(o.duration, 60);
    EXPECT_EQ(o.year, 2024);
    EXPECT_EQ(std::tuple(o.month, o.day, o.hour, o.minute, o.second), std::tuple(12, 31, 23, 59, 0));
    EXPECT_EQ(o.callNumber, 777) << "read for every kind";
    // Bytes 28 and 29 hold 'A' and '3', yet this layout yields no folders.
    EXPECT_EQ(o.txFolder, 0);
    EXPECT_EQ(o.rxFolder, 0);
}

TEST(RecordUnits, CallNumbersAndFoldersOfFilesFormat)
{
    struct Case {
        std::uint8_t kind;
        std::array<std::uint8_t, 4> bcd;
        std::uint8_t tx, rx;
        std::int32_t callNumber;
        char16_t txFolder, rxFolder;
    };
    // The folder characters 'A', 'J', '0' and '9' are kept, while the cases with '@' and '/' and
    // with 'K' and ':' give 0. The call number is 0 for AnaTx and for a BCD nibble above 9, and
    // 99999999 is read in full.
    const Case cases[] = {
        {AnaTx, {0, 0, 0x01, 0x23}, 'A', '0', 0, u'A', u'0'},
        {DigiTx, {0, 0, 0x01, 0x23}, 'J', '9', 123, u'J', u'9'},
        {DigiTx, {0, 0, 0x01, 0x2A}, 'K', ':', 0, 0, 0},
        {DigiRx, {0x99, 0x99, 0x99, 0x99}, '@', '/', 99999999, 0, 0},
    };
    for (const Case& c : cases) {
        ToolUnit u = filesUnit(0, 1, at(2024, 1, 1, 0, 0, 0), c.kind);
        std::ranges::copy(c.bcd, u.data.begin() + 15);
        u.data[28] = c.tx;
        u.data[29] = c.rx;
        const RecordInfo e = decodeDirectoryUnit(u, RecordFormat::Files);
        EXPECT_EQ(e.callNumber, c.callNumber) << int(c.kind);
        EXPECT_EQ(e.txFolder, c.txFolder) << c.tx;
        EXPECT_EQ(e.rxFolder, c.rxFolder) << c.rx;
    }
}

// The order the list has always had: an exchange of i and j whenever i
// starts later.
void exchangeSort(std::vector<RecordInfo>& list)
{
    // Not stable: {5, 5, 3} swaps the first 5 with the 3 and leaves the 3, then unit 1, then unit
    // 0. Equal times can thus come out reversed, and sortByRecordTime must give this same order.
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            if (list[i].recordTime > list[j].recordTime)
                std::swap(list[i], list[j]);
        }
    }
}

std::vector<RecordInfo> entriesAt(const std::vector<int>& seconds)
{
    // Each entry's unitIndex is its position in the input, so unitOrder shows where every entry
    // went.
    std::vector<RecordInfo> list;
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        RecordInfo e;
        e.unitIndex = static_cast<std::int32_t>(i);
        e.recordTime = RecordTime{std::chrono::seconds{seconds[i]}};
        list.push_back(e);
    }
    return list;
}

std::vector<std::int32_t> unitOrder(const std::vector<RecordInfo>& list)
{
    std::vector<std::int32_t> order;
    for (const RecordInfo& e : list)
        order.push_back(e.unitIndex);
    return order;
}

TEST(RecordSort, EqualTimesAfterAnEarlierOne)
{
    std::vector<RecordInfo> list = entriesAt({5, 5, 3});
    sortByRecordTime(list);
    // The exchangeSort trace of {5, 5, 3} gives this order.
    EXPECT_EQ(unitOrder(list), (std::vector<std::int32_t>{2, 1, 0}));
}

TEST(RecordSort, AgreesWithTheExchangeSort)
{
    // The fixed seed keeps the 400 rounds the same on every run. Up to 39 entries drawn from at
    // most six distinct times make ties frequent, and ties are where the two sorts could differ.
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        const int size = static_cast<int>(random() % 40);
        const int distinct = 1 + static_cast<int>(random() % 6);
        std::vector<int> seconds;
        for (int i = 0; i < size; ++i)
            seconds.push_back(static_cast<int>(random() % static_cast<unsigned>(distinct)));
        std::vector<RecordInfo> expected = entriesAt(seconds);
        exchangeSort(expected);
        std::vector<RecordInfo> sorted = entriesAt(seconds);
        sortByRecordTime(sorted);
        ASSERT_EQ(unitOrder(sorted), unitOrder(expected)) << "round " << round;
    }
}

TEST(RecordFilter, KeepsWhatTheFilterAsks)
{
    std::vector<ToolUnit> units = {
        filesUnit(0, 1, at(2024, 5, 1, 8, 0, 0), AnaRx, 0),
        filesUnit(1, 2, at(2024, 5, 2, 8, 0, 0), DigiRx, 1),
        filesUnit(2, 3, at(2024, 5, 3, 8, 0, 0), DigiTx, 0),
        filesUnit(3, 4, at(2024, 5, 4, 8, 0, 0), LocalRec, 1),
    };
    units[1].data[18] = 0x23;
    units[1].data[17] = 0x01;  // call 123
    units[2].data[18] = 0x45;  // call 45

    struct Case {
        const char* what;
        RecordFilter filter;
        std::vector<std::int32_t> kept;
    };
    RecordFilter all;
    RecordFilter digiRx = all;
    digiRx.recKind = DigiRx;
    RecordFilter group = all;
    group.recAttr = 1;
    RecordFilter callText = all;
    callText.callId = u"abc";
    RecordFilter call123 = all;
    call123.callId = u"123";
    RecordFilter range = all;
    range.byTime = 1;
    range.startTime = at(2024, 5, 2, 0, 0, 0);
    range.endTime = at(2024, 5, 3, 8, 0, 0);
    RecordFilter reversed = range;
    std::swap(reversed.startTime, reversed.endTime);
    RecordFilter rangeOff = reversed;
    rangeOff.byTime = 0;
    // Unit 1 (2 May 08:00) and unit 2 (3 May 08:00, exactly the end) fall in the range that starts
    // at 2 May 00:00. Units 1 and 3 both have call type 1, so the group filter keeps both.
    const Case cases[] = {
        {"RecKind 5 and RecAttr 2 keep every entry", all, {0, 1, 2, 3}},
        {"RecKind 1: digital RX only", digiRx, {1}},
        {"RecAttr 1: group calls only", group, {1, 3}},
        {"CallID not a number filters nothing", callText, {0, 1, 2, 3}},
        {"CallID 123", call123, {1}},
        {"time range, both ends included", range, {1, 2}},
        {"start after end keeps nothing", reversed, {}},
        {"time range off", rangeOff, {0, 1, 2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unitOrder(buildRecordList(units, RecordFormat::Files, c.filter)), c.kept) << c.what;
}

TEST(RecordFilter, DurationRangeAndUnitsWithoutADate)
{
    std::vector<ToolUnit> units = {
        filesUnit(0, 1, at(2024, 5, 1, 8, 0, 0), AnaRx, 0, 5),
        filesUnit(1, 2, at(2024, 5, 1, 8, 0, 20), AnaRx, 0, 20),
        filesUnit(2, 3, at(2024, 5, 1, 8, 0, 40), AnaRx, 0, 21),
        filesUnit(3, 4, at(2024, 5, 1, 8, 1, 0), AnaRx, 0, 20),
    };
    units[3].data[9] = 31;
    units[3].data[8] = 2;  // 31 February
    ToolUnit hour24 = filesUnit(4, 5, at(2024, 5, 1, 8, 1, 0));
    hour24.data[10] = 24;
    units.push_back(hour24);
    ToolUnit hour124 = filesUnit(5, 6, at(2024, 5, 1, 8, 1, 0));
    hour124.data[10] = 108;  // hours are taken mod 100
    units.push_back(hour124);

    // Unit 3 (31 February) and unit 4 (hour 24) have no valid date and drop out, while unit 5
    // starts at 08:01:00.
    EXPECT_EQ(unitOrder(buildRecordList(units, RecordFormat::Files, {})), (std::vector<std::int32_t>{0, 1, 2, 5}));
    // Durations 6 to 20 drop unit 0 (5 s) and unit 2 (21 s) but keep unit 1 (20 s) and unit 5 with
    // its default 10 s. Their starts, 08:00:20 and 08:01:00, lie 40 s apart, inside the interval
    // bounds of 0 to 100000.
    RecordFilter durations;
    durations.byTime2 = 1;
    durations.startDuration = 6;
    durations.endDuration = 20;
    durations.startInterval = 0;
    durations.endInterval = 100000;
    EXPECT_EQ(unitOrder(buildRecordList(units, RecordFormat::Files, durations)), (std::vector<std::int32_t>{1, 5}));
}

TEST(RecordGrouping, KeepsEntriesWithANeighbourWithinTheInterval)
{
    // With byTime2 set, an entry is kept only when another entry starts within the interval of it.
    // The duration bounds here do not drop the default 10 s units.
    RecordFilter f;
    f.byTime2 = 1;
    f.startDuration = 0;
    f.startInterval = 0;
    f.endInterval = 60;
    struct Case {
        std::vector<RecordTime> times;
        std::vector<std::int32_t> kept;
    };
    // Three-minute gaps keep nothing, and a lone entry has no neighbour. The last case comes out
    // in time order: 10:00 (unit 1), 10:01 (unit 2) and 10:02 (unit 0), while 11:00 has no
    // neighbour within 60 s.
    const Case cases[] = {
        {{at(2024, 1, 1, 10, 0, 0), at(2024, 1, 1, 10, 0, 30), at(2024, 1, 1, 10, 5, 0), at(2024, 1, 1, 10, 5, 50)},
         {0, 1, 2, 3}},
        {{at(2024, 1, 1, 10, 0, 0), at(2024, 1, 1, 10, 3, 0), at(2024, 1, 1, 10, 6, 0)}, {}},
        {{at(2024, 1, 1, 10, 0, 0)}, {}},
        {{at(2024, 1, 1, 10, 2, 0), at(2024, 1, 1, 10, 0, 0), at(2024, 1, 1, 10, 1, 0), at(2024, 1, 1, 11, 0, 0)},
         {1, 2, 0}},
    };
    for (const Case& c : cases) {
        std::vector<ToolUnit> units;
        for (std::size_t i = 0; i < c.times.size(); ++i)
            units.push_back(filesUnit(static_cast<std::int32_t>(i), 1, c.times[i]));
        EXPECT_EQ(unitOrder(buildRecordList(units, RecordFormat::Files, f)), c.kept);
    }
}

TEST(RecordingList, NewListNumbersEveryEntryFromOneWithNoneInUse)
{
    const std::vector<RecordingEntry> list = newRecordingList();
    ASSERT_EQ(list.size(), std::size_t{RecordingCount});
    for (std::size_t i = 0; i < list.size(); ++i) {
        ASSERT_EQ(list[i].Number, static_cast<std::int32_t>(i + 1)) << i;
        ASSERT_EQ(list[i].InUse, 0) << i;
    }
}

} // namespace
} // namespace qm
