// Every choice of the options window against its item list, written out by
// hand: the texts in order and the value of each row. The item positions are
// what the code plug stores, so a list that gains, loses or shifts an item
// changes the meaning of stored data.

#include "codeplug/data_set.h"
#include "editors/options/option_elements.h"
#include "support/numbered_texts.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qm {

// A row as text and value, so that a list that differs shows where.
void PrintTo(const ComboPair& row, std::ostream* out) { *out << testing::PrintToString(row.name) << " = " << row.number; }

namespace {

using test::NumberedTexts;
using Texts = std::vector<std::u16string>;
using Rows = std::vector<OptionRow>;

std::u16string u16(const std::string& s) { return {s.begin(), s.end()}; }
std::u16string T(int key) { return NumberedTexts::named(key); }

// The notation of the lists: language texts, a run of them, literal texts,
// and whole or one-decimal numbers with an optional suffix.
Texts key(int k) { return {T(k)}; }
Texts keys(int first, int last)
{
    Texts t;
    for (int k = first; k <= last; ++k)
        t.push_back(T(k));
    return t;
}
Texts lit(std::initializer_list<std::u16string_view> items) { return {items.begin(), items.end()}; }
Texts whole(int first, int last, int step = 1, const std::u16string& suffix = {})
{
    Texts t;
    for (int n = first; n <= last; n += step)
        t.push_back(u16(std::to_string(n)) + suffix);
    return t;
}
// "#0.0": tenths written with one decimal digit.
Texts tenths(int first, int last, int step, const std::u16string& suffix)
{
    Texts t;
    for (int n = first; n <= last; n += step)
        t.push_back(u16(std::to_string(n / 10) + "." + std::to_string(n % 10)) + suffix);
    return t;
}
Texts join(std::initializer_list<Texts> parts)
{
    Texts t;
    for (const Texts& p : parts)
        t.insert(t.end(), p.begin(), p.end());
    return t;
}

const Texts OffOn = keys(39006, 39007);
const Texts Colours = keys(302016, 302022);
const Texts HoldList = join({whole(1, 30, 1, T(39005)), lit({u"30min"}), key(302012)});
const Texts OneTo5 = whole(1, 5);

// A list of the catalogue; its rows are valued by position from firstValue
// (1 for the lists stored as position + 1, the number shown for the ranging
// interval).
struct PlainList {
    int element;
    std::size_t count;
    Texts items;
    int firstValue = 0;
};

const std::vector<PlainList>& plainLists()
{
    static const std::vector<PlainList> lists = {
        // work mode
        {0, 2, join({key(39000), key(39002)})},
        {1, 2, keys(39003, 39004)},
        {47, 2, keys(39003, 39004)},
        {41, 2, keys(30087, 30088)},
        {42, 2, OffOn},
        {137, 2, keys(302007, 302008)},
        // VOX and Bluetooth
        {3, 4, join({key(39006), whole(1, 3)})},
        {4, 26, tenths(5, 30, 1, T(39005))},
        {92, 2, OffOn},
        {93, 2, OffOn},
        {94, 2, OffOn},
        {97, 5, OneTo5},
        {98, 5, OneTo5},
        {141, 34, join({key(39006), whole(1, 30, 1, u"s"), lit({u"60s", u"120s"}), key(302012)})},
        {142, 11, join({lit({u"30ms"}), tenths(10, 55, 5, u"s")})},
        {144, 2, OffOn},
        {149, 5, join({key(302033), whole(1, 4, 1, u"min")})},
        // tail elimination
        {5, 5, join({key(39006), keys(39008, 39011)})},
        {6, 3, join({key(39006), keys(39012, 39013)})},
        {151, 100, whole(10, 1000, 10, u"MS"), 1},
        // FM radio
        {8, 2, keys(39003, 39004)},
        {40, 2, OffOn},
        // power saving
        {10, 5, join({key(39006), keys(39014, 39017)})},
        {11, 3, join({key(39006), keys(39029, 39030)})},
        {160, 2, keys(302034, 302035)},
        // keys
        {13, 2, keys(39025, 39026)},
        {69, 5, OneTo5},
        {105, 2, OffOn},
        {106, 2, OffOn},
        {107, 2, OffOn},
        {113, 2, OffOn},
        // other
        {115, 2, OffOn},
        {24, 9, join({key(39006), whole(30, 240, 30, T(39005))})},
        {25, 2, keys(39018, 39019)},
        {26, 10, lit({u"2.5K", u"5K", u"6.25K", u"8.33K", u"10K", u"12.5K", u"20K", u"25K", u"30K", u"50K"})},
        {27, 6, join({key(39006), OneTo5})},
        {46, 6, join({key(39006), OneTo5})},
        {43, 4, keys(30089, 30092)},
        {75, 31, whole(0, 30)},
        {79, 2, OffOn},
        {136, 256, whole(1, 256, 1, T(302005))},
        {143, 2, OffOn},
        {155, 2, keys(302023, 302024)},
        {156, 2, OffOn},
        {157, 2, OffOn},
        {168, 2, OffOn},
        // digital
        {30, 32, HoldList, 1},
        {49, 32, HoldList, 1},
        {152, 32, HoldList, 1},
        {153, 32, HoldList, 1},
        {35, 7, whole(2, 8)},
        {31, 41, whole(0, 2400, 60, T(39022))},
        {60, 2, OffOn},
        {64, 2, OffOn},
        {72, 3, join({key(39006), keys(39045, 39046)})},
        {84, 2, keys(39052, 39053)},
        {85, 2, keys(39052, 39053)},
        {86, 2, OffOn},
        {66, 2, OffOn},
        {112, 3, join({keys(39070, 39071), key(39080)})},
        // power-on
        {44, 3, join({keys(39027, 39028), key(39049)})},
        {45, 2, OffOn},
        {117, 2, OffOn},
        {139, 2, OffOn},
        {140, 2, OffOn},
        // prompt tones
        {38, 2, keys(30081, 30082)},
        {51, 2, keys(30081, 30082)},
        {54, 2, OffOn},
        {53, 4, join({key(39006), keys(39038, 39040)})},
        {12, 2, OffOn},
        {58, 4, join({key(39006), keys(302537, 302539)})},
        {61, 2, OffOn},
        {102, 16, join({key(39072), whole(1, 15)})},
        {165, 2, OffOn},
        {95, 2, OffOn},
        // display
        {36, 5, OneTo5},
        {50, 16,
         join({key(39044), whole(5, 30, 5, T(39005)), whole(1, 5, 1, T(39054)), whole(15, 60, 15, T(39054))})},
        {127, 31, join({key(39006), whole(1, 30)})},
        {59, 12, whole(5, 60, 5)},
        {76, 2, OffOn},
        {87, 4, join({key(39006), keys(39055, 39056), key(39058)})},
        {91, 3, join({key(390601), keys(39059, 39060)})},
        {103, 7, Colours},
        {62, 2, OffOn},
        {99, 2, keys(39061, 39062)},
        {100, 2, OffOn},
        {108, 8, keys(302025, 302032)},
        {109, 3, join({keys(39068, 39069), key(390069)})},
        {111, 2, OffOn},
        {128, 2, OffOn},
        {129, 2, OffOn},
        {130, 7, Colours},
        {132, 31, join({key(39044), whole(1, 30)})},
        {154, 7, Colours},
        {158, 7, Colours},
        {159, 7, Colours},
        {161, 2, OffOn},
        {162, 2, OffOn},
        {163, 2, OffOn},
        {164, 2, lit({u"yyyy/m/d", u"d/m/yyyy"})},
        {70, 2, OffOn},
        // GPS and ranging
        {37, 2, OffOn},
        {67, 2, OffOn},
        {52, 32,
         lit({u"UTC-12:00", u"UTC-11:00", u"UTC-10:00", u"UTC-09:00", u"UTC-08:00", u"UTC-07:00", u"UTC-06:00",
              u"UTC-05:00", u"UTC-04:00", u"UTC-03:30", u"UTC-03:00", u"UTC-02:00", u"UTC-01:00", u"UTC",
              u"UTC+01:00", u"UTC+02:00", u"UTC+03:00", u"UTC+03:30", u"UTC+04:00", u"UTC+04:30", u"UTC+05:00",
              u"UTC+05:30", u"UTC+05:45", u"UTC+06:00", u"UTC+07:00", u"UTC+08:00", u"UTC+08:30", u"UTC+09:00",
              u"UTC+10:00", u"UTC+11:00", u"UTC+12:00", u"UTC+13:00"})},
        {96, 251, whole(5, 255), 5},
        {104, 2, keys(39065, 39066)},
        {89, 2, OffOn},
        {150, 3, keys(302013, 302015)},
        {167, 2, OffOn},
        // VFO scan
        {28, 3, join({keys(39020, 39021), key(39041)})},
        // auto repeater and roaming
        {71, 3, join({key(39006), keys(39050, 39051)})},
        {114, 3, join({key(39006), keys(39050, 39051)})},
        {147, 2, lit({u"0", u"1"})},
        {148, 2, lit({u"0", u"1"})},
        {123, 2, OffOn},
        {124, 10, whole(5, 50, 5)},
        {125, 3, lit({u"3", u"4", u"5"})},
        {131, 3, join({key(39006), keys(39077, 39078)})},
        {138, 10, whole(1, 10)},
        {133, 2, OffOn},
        {126, 2, keys(39073, 39074)},
        {101, 256, whole(1, 256)},
        {110, 31, join({key(39079), whole(1, 30)})},
        {135, 2, keys(302003, 302004)},
        // recording
        {32, 2, OffOn},
        {90, 26, tenths(0, 50, 2, T(39005))},
        // volume and audio
        {63, 9, join({key(39057), whole(1, 8)})},
        {88, 9, join({key(39057), whole(1, 8)})},
        {29, 5, OneTo5},
        {82, 2, OffOn},
        {166, 5, OneTo5},
        // kept hidden below the pages
        {7, 2, OffOn},
        {33, 2, OffOn},
        {34, 2, keys(39023, 39024)},
        {39, 2, keys(30085, 30086)},
        {56, 0, {}},
        {57, 2, OffOn},
        {65, 2, OffOn},
        {68, 2, OffOn},
        {73, 3, join({key(39006), keys(39042, 39043)})},
        {74, 256, whole(0, 255)},
        {83, 2, OffOn},
        {116, 2, OffOn},
        {122, 2, OffOn},
    };
    return lists;
}

// The key lists offer key function codes; a code's text is 30049 + code up
// to 30, 39169 + code from 31, and code 0 is the off text.
Rows keyList(int last, std::set<int> left)
{
    Rows rows{{T(39006), 0}};
    for (int code = 1; code <= last; ++code) {
        if (!left.contains(code))
            rows.push_back({T(code < 31 ? 30049 + code : 39169 + code), code});
    }
    return rows;
}

// The lists that come from the code plug, read from the fixture below, and
// the two that follow the window's state.
struct NamedCase {
    int element;
    Rows rows;
};

const std::vector<NamedCase>& namedLists()
{
    // Zones 1 and 4 are in use, valued by their index; the priority zones
    // store a zone number counted from 1, with the off text for none.
    const Rows zones = {{u"North", 0}, {u"South", 3}};
    const Rows priorityZones = {{T(39006), 0}, {u"North", 1}, {u"South", 4}};
    // Offset entries 3 and 7 (counted from 1) hold a frequency.
    const Rows offsets = {{T(39006), 0}, {u"600.00 KHz", 3}, {u"5.00000 MHz", 7}};
    const Rows keysS = keyList(54, {});
    const Rows keysP = keyList(54, {6, 9});
    const Rows keysL = keyList(53, {9, 12, 18, 46});
    // The start-up channels of zone 1, whose one member is channel 3.
    const Rows startupChannels = {{u"VFO", 0}, {u"Ch3", 1}};
    static const std::vector<NamedCase> lists = {
        {2, zones},
        {48, zones},
        {118, zones},
        {120, zones},
        {80, priorityZones},
        {81, priorityZones},
        {9, {{u"5", 4}}},  // FM channel 5 in use, valued by its index
        {134, {{u"Roam", 2}}},
        {77, offsets},
        {78, offsets},
        {145, offsets},
        {146, offsets},
        {55, {{T(39033), 0}, {T(39034), 1}, {T(39035), 2}}},
        {14, keysS},
        {15, keysS},
        {16, keysS},
        {17, keysP},
        {18, keysP},
        {19, keysL},
        {20, keysL},
        {21, keysL},
        {22, keysL},
        {23, keysL},
        {119, startupChannels},
        {121, startupChannels},
    };
    return lists;
}

class OptionItemLists : public ::testing::Test {
protected:
    OptionItemLists()
    {
        DataSet& d = *data;
        d.Zones[0].Valid = d.Zones[3].Valid = 1;
        d.Zones[0].ZoneName.assign(u"North");
        d.Zones[3].ZoneName.assign(u"South");
        d.Zones[0].CHs = 1;
        d.Zones[0].CH_Index[0] = 2;
        d.Channels[2].Valid = 1;
        d.Channels[2].Name.assign(u"Ch3");
        d.FM[4].Valid = 1;
        d.RoamZones[2].Valid = 1;
        d.RoamZones[2].Name.assign(u"Roam");
        d.AutoRepFreqs[2] = 0.6;
        d.AutoRepFreqs[6] = 5.0;
    }

    // Both option switches on, VOX level 0, zone 1 chosen for start-up.
    Rows rows(int n) const { return buildRows(optionElement(n).items, RowSources{*data, texts, true, true, 0, 0}); }

    std::unique_ptr<DataSet> data = makeDataSet();
    NumberedTexts texts;
};

TEST_F(OptionItemLists, TheTablesNameEveryChoiceOnce)
{
    std::map<int, int> named;
    for (const PlainList& l : plainLists()) {
        ++named[l.element];
        EXPECT_EQ(l.items.size(), l.count) << "table row of element " << l.element;
    }
    for (const NamedCase& l : namedLists())
        ++named[l.element];
    for (int n = 0; n < OptionElementCount; ++n)
        EXPECT_EQ(named[n], 1) << "element " << n;
}

TEST_F(OptionItemLists, EveryListHoldsItsItemsInOrderWithTheirValues)
{
    for (const PlainList& l : plainLists()) {
        Rows want;
        for (const std::u16string& item : l.items)
            want.push_back({item, l.firstValue + static_cast<int>(want.size())});
        EXPECT_EQ(rows(l.element), want) << "element " << l.element;
    }
}

TEST_F(OptionItemLists, ListsFromTheCodePlugHoldItsRecordsInUse)
{
    for (const NamedCase& l : namedLists())
        EXPECT_EQ(rows(l.element), l.rows) << "element " << l.element;
}

} // namespace
} // namespace qm
