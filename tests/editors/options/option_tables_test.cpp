// The options window as data: the item lists generated from their runs,
// the captions, the pages and the show order.

#include "codeplug/data_set.h"
#include "editors/options/key_functions.h"
#include "editors/options/option_elements.h"
#include "editors/options/option_pages.h"
#include "support/numbered_texts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <set>

namespace qm {
namespace {

using test::NumberedTexts;

class OptionTables : public ::testing::Test {
protected:
    // Builds an element's rows from its item runs against the fixture's data set and texts; both
    // switch flags default to on, so the plain helpers see the longest lists.
    std::vector<OptionRow> rows(int n, bool gps = true, bool aprs = true) const
    {
        return buildRows(optionElement(n).items, RowSources{*data, texts, gps, aprs, 0, -1});
    }
    // Keeps only the row names, in row order, so whole lists can be compared with one expectation.
    std::vector<std::u16string> rowTexts(int n) const
    {
        std::vector<std::u16string> t;
        for (const OptionRow& row : rows(n))
            t.push_back(row.name);
        return t;
    }

    // Each test gets a fresh data set from makeDataSet, so rows drawn from the data start from the
    // same contents every time.
    std::unique_ptr<DataSet> data = makeDataSet();
    NumberedTexts texts;
};

TEST_F(OptionTables, ItemListsHaveTheirLengths)
{
    // Element 56 builds an empty list, and several lists reach 256 rows; the streamed element
    // number tells which entry of the map failed.
    const std::map<int, std::size_t> counts = {
        {4, 26},  {31, 41},  {74, 256}, {101, 256}, {136, 256}, {96, 251}, {142, 11}, {56, 0},  {90, 26},
        {50, 16}, {30, 32},  {151, 100}, {52, 32},  {26, 10},   {24, 9},   {141, 34}, {102, 16}, {149, 5},
    };
    for (auto [n, count] : counts)
        EXPECT_EQ(rows(n).size(), count) << "element " << n;
}

TEST_F(OptionTables, ItemsAreGeneratedFromTheirRuns)
{
    // Short lists are checked whole, names and order together.
    const std::map<int, std::vector<std::u16string>> expected = {
        {142, {u"30ms", u"1.0s", u"1.5s", u"2.0s", u"2.5s", u"3.0s", u"3.5s", u"4.0s", u"4.5s", u"5.0s", u"5.5s"}},
        {50, {u"T39044", u"5T39005", u"10T39005", u"15T39005", u"20T39005", u"25T39005", u"30T39005", u"1T39054",
              u"2T39054", u"3T39054", u"4T39054", u"5T39054", u"15T39054", u"30T39054", u"45T39054", u"60T39054"}},
        {109, {u"T39068", u"T39069", u"T390069"}},
        {91, {u"T390601", u"T39059", u"T39060"}},
        {164, {u"yyyy/m/d", u"d/m/yyyy"}},
    };
    for (const auto& [n, want] : expected)
        EXPECT_EQ(rowTexts(n), want) << "element " << n;
    // Checks only the first and last names of the long lists; front and back need a non-empty
    // list, and every element passed here has a nonzero count in the table above.
    auto ends = [&](int n) {
        auto t = rowTexts(n);
        return std::pair{t.front(), t.back()};
    };
    EXPECT_EQ(ends(4), (std::pair<std::u16string, std::u16string>{u"0.5T39005", u"3.0T39005"}));
    EXPECT_EQ(ends(31), (std::pair<std::u16string, std::u16string>{u"0T39022", u"2400T39022"}));
    EXPECT_EQ(ends(90), (std::pair<std::u16string, std::u16string>{u"0.0T39005", u"5.0T39005"}));
    EXPECT_EQ(ends(96), (std::pair<std::u16string, std::u16string>{u"5", u"255"}));
    EXPECT_EQ(ends(141), (std::pair<std::u16string, std::u16string>{u"T39006", u"T302012"}));
    EXPECT_EQ(ends(30), (std::pair<std::u16string, std::u16string>{u"1T39005", u"T302012"}));
    // A middle row of element 30 does not follow the pattern of its two ends, so it is checked by
    // position.
    EXPECT_EQ(rowTexts(30)[30], u"30min");
    EXPECT_EQ(ends(151), (std::pair<std::u16string, std::u16string>{u"10MS", u"1000MS"}));
}

TEST_F(OptionTables, PlainRowsAreValuedByPositionFromTheirBase)
{
    // Element 24 is valued by index: row 3 stores 3.
    EXPECT_EQ(rows(24)[3], (OptionRow{u"90T39005", 3}));
    EXPECT_EQ(rows(30)[0].number, 1) << "index + 1";
    // Element 151 runs from 10MS to 1000MS over 100 rows, so row 24 shows 250MS and stores index +
    // 1, that is 25.
    EXPECT_EQ(rows(151)[24], (OptionRow{u"250MS", 25}));
    // Element 96 starts at 5 and is valued by the number shown, so row i stores i + 5, up to 255
    // at row 250.
    EXPECT_EQ(rows(96)[0], (OptionRow{u"5", 5})) << "valued by the number it shows";
}

TEST_F(OptionTables, KeyListsFollowTheSwitches)
{
    // The three sizes are the expected lengths of the lists of elements 14, 17 and 19; both switch
    // flags take the same value in each case.
    struct Case {
        bool switchesOn;
        std::size_t s, p, l;
    };
    // Turning both switches on adds five rows to each list: 50 to 55, 48 to 53 and 45 to 50.
    for (Case c : {Case{false, 50, 48, 45}, Case{true, 55, 53, 50}}) {
        EXPECT_EQ(rows(14, c.switchesOn, c.switchesOn).size(), c.s);
        EXPECT_EQ(rows(17, c.switchesOn, c.switchesOn).size(), c.p);
        EXPECT_EQ(rows(19, c.switchesOn, c.switchesOn).size(), c.l);
    }
    // Rows carry the function code; the texts are the master list's.
    const auto p = rows(17);
    EXPECT_EQ(p[0], (OptionRow{u"T39006", 0}));
    EXPECT_EQ(p[6], (OptionRow{u"T30056", 7})) << "6 is not offered on P1 and P2";
    // With both switches on, the last rows of elements 14 and 19 carry codes 54 and 53.
    EXPECT_EQ(rows(14).back(), (OptionRow{u"T39223", 54}));
    EXPECT_EQ(rows(19).back(), (OptionRow{u"T39222", 53}));
    // Codes 30 and 31 map to text keys in different number ranges, so the mapping is not a single
    // offset.
    EXPECT_EQ(keyFunctionTextKey(30).number(), 30079);
    EXPECT_EQ(keyFunctionTextKey(31).number(), 39200);
}

TEST_F(OptionTables, CaptionsFollowTheirNumbers)
{
    // Elements 135 to 140 take these caption keys instead of the rule below.
    const std::map<int, int> overrides = {{135, 302001}, {136, 302002}, {137, 302006},
                                          {138, 302009}, {139, 302010}, {140, 302011}};
    for (int n = 0; n < OptionElementCount; ++n) {
        // Three ranges: below 80 the key is 30120 + n, from 80 to 154 it is 39100 + (n - 80), and
        // from 155 on it is 302500 + (n - 155); for example element 100 gets 39120 and element 160
        // gets 302505.
        int key = n < 80 ? 30120 + n : n < 155 ? 39100 + (n - 80) : 302500 + (n - 155);
        if (auto o = overrides.find(n); o != overrides.end())
            key = o->second;
        EXPECT_EQ(optionElement(n).caption.number(), key) << "element " << n;
    }
}

TEST_F(OptionTables, EveryChoiceStandsOnItsPageOnce)
{
    // Counts how often each element stands on any page; page items of other kinds are skipped.
    std::map<int, int> placed;
    for (int page = 0; page < OptionPageCount; ++page) {
        for (const PageItem& item : optionPages()[page].items) {
            if (item.kind != PageItem::Element)
                continue;
            // The page that lists an element must be the page recorded in that element's own table
            // entry.
            EXPECT_EQ(optionElement(item.index).page, page) << "element " << item.index;
            ++placed[item.index];
        }
    }
    const std::set<int> offPage = {7, 33, 34, 39, 56, 57, 65, 68, 73, 74, 83, 116, 122};
    // The map's operator[] yields 0 for an element never placed, so the elements in offPage must
    // be missing from every page and all others appear exactly once.
    for (int n = 0; n < OptionElementCount; ++n)
        EXPECT_EQ(placed[n], offPage.count(n) ? 0 : 1) << "element " << n;
}

TEST_F(OptionTables, TheShowStepShowsEveryChoiceThatStoresOnce)
{
    std::map<int, int> shown;
    // Entries below zero are not counted as elements.
    for (std::int16_t n : showOrder()) {
        if (n >= 0)
            ++shown[n];
    }
    for (int n = 0; n < OptionElementCount; ++n) {
        // Elements of kind Nothing must not appear in the show order; all others appear exactly
        // once.
        const bool storesNothing = optionElement(n).kind == ValueKind::Nothing;
        EXPECT_EQ(shown[n], storesNothing ? 0 : 1) << "element " << n;
    }
    // The display mode before its follow-up, the VOX level before the
    // detection list, the start-up zones before their channels.
    auto at = [](int n) { return std::ranges::find(showOrder(), n) - showOrder().begin(); };
    EXPECT_LT(at(0), at(ShowVfoMemory));
    EXPECT_LT(at(3), at(55));
    EXPECT_LT(at(118), at(119));
    EXPECT_LT(at(120), at(121));
    // The text-boxes step falls between element 134 and element 135.
    EXPECT_LT(at(134), at(ShowTextBoxes));
    EXPECT_LT(at(ShowTextBoxes), at(135));
}

TEST_F(OptionTables, KeyHelpSentencesAreFoundByTheEnglishName)
{
    // The lookup matches the exact English name of a key function.
    EXPECT_EQ(keyHelpSentence(u"Off"), u"No Function");
    EXPECT_EQ(keyHelpSentence(u"Hot Key 4"), u"Selects Hot Keys 1-6 Note: Hot key setup details on next page");
    EXPECT_EQ(keyHelpSentence(u"Programming Scan"),
              u"Press the key to start or stop the VFO scan.   \nThe VFO scan start and end frequency should be set "
              u"in CPS -Optional Setting - VFO Scan.");
    // An unknown name gives an empty sentence.
    EXPECT_TRUE(keyHelpSentence(u"Aus").empty());
    EXPECT_TRUE(keyHelpSentence(u"sub ptt").empty()) << "case matters";
    // Every key function must carry help; for the failure message each char16_t of its name is
    // converted to char.
    for (const KeyFunction& f : keyFunctions())
        EXPECT_FALSE(f.help.empty()) << std::string(f.name.begin(), f.name.end());
}

} // namespace
} // namespace qm
