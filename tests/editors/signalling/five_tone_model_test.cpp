// The 5-tone window's model without the window: the standards' tone
// tables, what a stored block shows in the lists, boxes and encode grid
// (with the corrections it makes to the copy), what OK stores (own ID
// filled into the codes that carry it, repeats compressed), the decode
// entries with their function rules and the kill, stun and wake-up check,
// the grid's cell editors, and the user tones.

#include "editors/signalling/five_tone_model.h"
#include "editors/signalling/five_tone_standards.h"
#include "editors/signalling/five_tone_user_tones.h"

#include "support/numbered_texts.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

using test::NumberedTexts;
// Passed as the third argument of every model the fixture builds; the user-tone tests build no
// model and need none.
constexpr int AnsiLatin = 1252;

// Sixteen zero user tones, for the tables of named standards, where only the standard's own tones
// should appear.
std::array<std::int16_t, 16> noUserTones() { return {}; }

// In use, ZVEI1 at 70 ms, no code, no name: every encode entry; own ID
// 12345; stop code off.
Tone5Data defaultTone5()
{
    // Value-initialised, so every field not set below is zero: standard 0 (ZVEI1, first in the
    // list), stop code 0 (off) and decode function 0.
    Tone5Data t{};
    t.UncodeTones.assign(u"12345");
    // 70 ms is ZVEI1's own period, so showing it corrects nothing in the copy.
    t.UncodeToneLong = 70;
    // The encode-delay list runs 10 to 2550 in steps of 10, and a stored 255 picks item 254, so
    // the stored 1 here picks item 0, "10".
    t.EncodeDelay = t.EndTM = 1;
    t.FirstDelay = 1;
    // InfoStart and InfoEnd are the two PTT codes the model shows as pttCode(0) and pttCode(1).
    for (auto* e : {&t.InfoStart, &t.InfoEnd}) {
        e->Tones.assign(u"");
        e->ToneLong = 70;
    }
    // Info[i] is shown in grid row i + 1, so the Info[6] used below lands in row 7.
    for (Tone5EncodeEntry& e : t.Info) {
        e.Tones.assign(u"");
        e.ToneShow.assign(u"");
        e.ToneLong = 70;
    }
    // Decode entries keep function 0 and an empty code unless a case sets them with setDecode.
    for (Tone5DecodeEntry& e : t.InfoCode) {
        e.Tones.assign(u"");
        e.ToneShow.assign(u"");
    }
    return t;
}

// The count defaults to the code's length; passing another stores a ToneCount that disagrees with
// the text, e.g. "123" with 5 shows "123EE" and with 2 shows "12".
void setEntry(Tone5EncodeEntry& e, std::u16string_view code, int count = -1)
{
    e.Valid = 1;
    e.Tones.assign(code);
    e.ToneCount = static_cast<std::uint8_t>(count < 0 ? code.size() : static_cast<std::size_t>(count));
}

// CodeType is the decode function, an index into the seven-item function list; the count always
// matches the code here.
void setDecode(Tone5DecodeEntry& e, int type, std::u16string_view code)
{
    e.CodeType = static_cast<std::uint8_t>(type);
    e.Tones.assign(code);
    e.ToneCount = static_cast<std::uint8_t>(code.size());
}

class FiveToneModelTest : public ::testing::Test {
protected:
    // m.data() later returns the block as the model holds it, after the corrections it made while
    // showing it.
    FiveToneModel model(const Tone5Data& t) const { return FiveToneModel(t, texts, AnsiLatin); }
    // Texts come back as "T" followed by their number, which is why the expected strings spell
    // texts such as T60085 and messages are compared by number.
    NumberedTexts texts;
};

// ---- Standards table -------------------------------------------------------

// Every standard in list order, the tone of each digit 0..F as its table
// shows it (empty where it has none) and its period.
TEST_F(FiveToneModelTest, EveryStandardShowsItsTonesAndPeriod)
{
    // One expected table: the name, the tone text of digits 0 to F in order, and the period in ms.
    struct Standard {
        std::u16string_view name;
        std::array<std::u16string_view, 16> tones;
        std::u16string_view period;
    };
    // Fifteen standards in list order, so index 0 is ZVEI1, 6 is CCIR1 and 14 is EIA; ToneSet 15
    // stands for the user-defined standard elsewhere in this file.
    const Standard standards[] = {
        {u"ZVEI1", {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200", u"2800",
                    u"810", u"970", u"885", u"2600", u"680"}, u"70"},
        {u"ZVEI2", {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200", u"885",
                    u"810", u"740", u"680", u"970", u"2600"}, u"70"},
        {u"ZVEI3", {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"885",
                    u"", u"", u"", u"2400", u""}, u"70"},
        {u"PZVEI", {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200", u"970",
                    u"810", u"2800", u"885", u"2600", u"680"}, u"70"},
        {u"DZVEI", {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000",
                    u"825/885", u"740", u"2600", u"885", u"2400", u"680"}, u"70"},
        {u"PDZVEI", {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"825",
                     u"886", u"2600", u"856", u"2400", u""}, u"70"},
        {u"CCIR1", {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860", u"2400",
                    u"930", u"2247", u"991", u"2110", u"1055"}, u"100"},
        {u"CCIR2", {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860", u"2400",
                    u"930", u"2247", u"991", u"2110", u"1055"}, u"70"},
        {u"PCCIR", {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860", u"1050",
                    u"930", u"2400", u"991", u"2110", u""}, u"100"},
        {u"EEA", {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860", u"1055",
                  u"930", u"2400", u"991", u"2110", u"2247"}, u"40"},
        {u"EURO SIGNAL", {u"979.8", u"903.1", u"832.5", u"767.4", u"707.4", u"652.0", u"601.0", u"554.0", u"510.7",
                          u"470.8", u"", u"", u"", u"", u"1062.9", u""}, u"100"},
        {u"NATEL", {u"1633", u"631", u"697", u"770", u"852", u"941", u"1040", u"1209", u"1336", u"1477", u"1995",
                    u"571", u"2205", u"2437", u"1805", u"2694"}, u"70"},
        {u"MODAT", {u"637.5", u"787.5", u"937.5", u"1087.5", u"1237.5", u"1387.5", u"1537.5", u"1687.5", u"1837.5",
                    u"1987.5", u"", u"", u"", u"", u"487.5", u""}, u"40"},
        {u"CCITT", {u"400.0", u"697.0", u"770.0", u"852.0", u"941.0", u"1209.0", u"1335.0", u"1477.0", u"1663.0",
                    u"1800.0", u"1900.0", u"2000.0", u"2100.0", u"2200.0", u"2300.0", u"0.0"}, u"70"},
        {u"EIA", {u"600.0", u"741.0", u"882.0", u"1023.0", u"1164.0", u"1305.0", u"1446.0", u"1587.0", u"1728.0",
                  u"1869.0", u"2151.0", u"2433.0", u"2010.0", u"2292.0", u"459.0", u"1091.0"}, u"33"},
    };
    constexpr std::u16string_view digits = u"0123456789ABCDEF";
    // Asserted first so the loop never reads past the model's list.
    ASSERT_EQ(fiveToneStandards().size(), std::size(standards));
    for (std::size_t i = 0; i < std::size(standards); ++i) {
        const Standard& s = standards[i];
        EXPECT_EQ(fiveToneStandards()[i].name, s.name) << i;
        // Traced for ZVEI1: "ZVEI1", the header "T60085(Hz)", sixteen "digit tone" lines from "0
        // 2400" to "F 680", then "T60086(ms) 70" and the fixed "T60087 A" and "T60088 E", each
        // ending in CR LF; a digit with no tone keeps its space, as "B " in ZVEI3.
        std::u16string expected = std::u16string(s.name) + u"\r\nT60085(Hz)\r\n";
        for (std::size_t d = 0; d < 16; ++d)
            expected.append(digits.substr(d, 1)).append(u" ").append(s.tones[d]).append(u"\r\n");
        expected.append(u"T60086(ms) ").append(s.period).append(u"\r\nT60087 A\r\nT60088 E\r\n");
        // The name is narrowed to std::string only for the failure message; all the names are
        // ASCII.
        EXPECT_EQ(fiveToneTable(s.name, noUserTones(), texts), expected) << std::string(s.name.begin(), s.name.end());
    }
}

TEST_F(FiveToneModelTest, NamesMatchingNoStandardExactlyShowTheUserTonesAtSeventy)
{
    // User tones are in tenths of a hertz: 2885 shows as "288.5", 31060 as "3106.0" and a zero
    // tone as ".0".
    std::array<std::int16_t, 16> user{};
    user[1] = 2885;
    user[2] = 31060;
    user[3] = 10200;
    // Lower case, a trailing space and an empty name all miss the exact match, so the table falls
    // back to the user tones under the given name.
    for (std::u16string_view name : {u"zvei1", u"ZVEI1 ", u""}) {
        const std::u16string table = fiveToneTable(name, user, texts);
        EXPECT_TRUE(table.starts_with(std::u16string(name) + u"\r\nT60085(Hz)\r\n0 .0\r\n1 288.5\r\n2 3106.0\r\n"
                                                             u"3 1020.0\r\n"));
        EXPECT_NE(table.find(u"F .0\r\nT60086(ms) 70\r\n"), std::u16string::npos);
    }
    // The period follows the same exact match: a known name gives its own, 100 here, anything else
    // 70.
    EXPECT_EQ(fiveTonePeriod(u"EURO SIGNAL"), 100);
    EXPECT_EQ(fiveTonePeriod(u"ZVEI1 "), 70);
}

TEST_F(FiveToneModelTest, ListsHoldTheirItems)
{
    const FiveToneModel m = model(defaultTone5());
    struct Case {
        int element;
        std::size_t count;
        std::u16string_view first;
        std::u16string_view last;
    };
    // Element numbers pick the settings' boxes. Element 3 runs 30 to 100 ms in steps of 1 (71
    // items). Elements 4, 6 and 8 run 10 to 2550 in steps of 10. Element 7 is an off text followed
    // by 5 to 75. Element 10 is an off text followed by the stop digits up to F, item 1 being B
    // and item 3 D.
    const Case cases[] = {
        {1, 15, u"ZVEI1", u"EIA"},  {2, 3, u"T60057", u"T60059"}, {3, 71, u"30", u"100"},
        {4, 255, u"10", u"2550"},   {5, 251, u"0", u"250"},       {6, 255, u"10", u"2550"},
        {7, 72, u"T1755", u"75"},   {8, 255, u"10", u"2550"},     {9, 256, u"0", u"2550"},
        {10, 5, u"T1755", u"F"},    {11, 201, u"0", u"2000"},     {12, 251, u"0", u"2500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        ASSERT_EQ(m.items(c.element).size(), c.count);
        EXPECT_EQ(m.items(c.element).front(), c.first);
        EXPECT_EQ(m.items(c.element).back(), c.last);
    }
    // The decode frame's lists: sixteen entries, seven functions and the same 71 periods as
    // element 3.
    EXPECT_EQ(m.entryItems().size(), 16u);
    EXPECT_EQ(m.functionItems().size(), 7u);
    EXPECT_EQ(m.periodItems().size(), 71u);
}

// ---- Showing the copy ----------------------------------------------------------

TEST_F(FiveToneModelTest, EncodeRowsShowTheirKindAndCorrectTheCopy)
{
    // cells holds the expected text of columns 1 to 5 (kind, code, standard, period, name); copy,
    // when set, checks what the model corrected in its own block.
    struct Case {
        const char* name;
        std::function<void(Tone5EncodeEntry&)> stored;
        std::array<std::u16string, 5> cells;  // columns 1..5
        std::function<bool(const Tone5EncodeEntry&)> copy;
    };
    // Eight spaces separate a data call's five-digit ID from its data text.
    const std::u16string gap(8, u' ');
    // Traced data call "E112345E4142": after the E1 prefix come the ID 12345, an E and the hex
    // pairs 41 and 42, shown after T60084 as "AB"; a non-hex pair such as ZZ is skipped. With
    // count 7, "E11EE4EE" is read as "E11EE4E", whose five tones "1EE4E" show as "11E44", leaving
    // no data text.
    const Case cases[] = {
        {"not in use", [](auto& e) { e.Valid = 0; e.ToneSet = 6; e.ToneShow.assign(u"x"); },
         {u"", u"", u"ZVEI1", u"70", u""}, {}},
        {"data call", [](auto& e) { setEntry(e, u"E112345E4142"); },
         {u"T60073", u"12345" + gap + u"T60084AB", u"ZVEI1", u"70", u""}, {}},
        {"data call, repeats", [](auto& e) { setEntry(e, u"E11EE4E"); e.Tones.assign(u"E11EE4EE"); },
         {u"T60073", u"11E44" + gap + u"T60084", u"ZVEI1", u"70", u""}, {}},
        {"data call, a pair no hex", [](auto& e) { setEntry(e, u"E112345EZZ41"); },
         {u"T60073", u"12345" + gap + u"T60084A", u"ZVEI1", u"70", u""}, {}},
        {"PTT ID", [](auto& e) { setEntry(e, u"E61234"); }, {u"PTTID", u"", u"ZVEI1", u"70", u""}, {}},
        {"E1 too short", [](auto& e) { setEntry(e, u"E1234"); }, {u"", u"E1234", u"ZVEI1", u"70", u""}, {}},
        {"padded", [](auto& e) { setEntry(e, u"123", 5); }, {u"", u"123EE", u"ZVEI1", u"70", u""}, {}},
        {"cut", [](auto& e) { setEntry(e, u"123", 2); }, {u"", u"12", u"ZVEI1", u"70", u""}, {}},
        {"count 0", [](auto& e) { setEntry(e, u"123", 0); }, {u"", u"", u"ZVEI1", u"70", u""}, {}},
        {"count 41", [](auto& e) { setEntry(e, u"123", 41); }, {u"", u"", u"ZVEI1", u"70", u""},
         [](const auto& e) { return e.ToneCount == 0; }},
        {"period 29", [](auto& e) { setEntry(e, u"1"); e.ToneLong = 29; }, {u"", u"1", u"ZVEI1", u"70", u""},
         [](const auto& e) { return e.ToneLong == 70; }},
        {"period 100", [](auto& e) { setEntry(e, u"1"); e.ToneLong = 100; }, {u"", u"1", u"ZVEI1", u"100", u""},
         [](const auto& e) { return e.ToneLong == 100; }},
        {"standard 16", [](auto& e) { setEntry(e, u"1"); e.ToneSet = 16; }, {u"", u"1", u"ZVEI1", u"70", u""},
         [](const auto& e) { return e.ToneSet == 0; }},
        {"standard 15", [](auto& e) { setEntry(e, u"1"); e.ToneSet = 15; }, {u"", u"1", u"", u"70", u""},
         [](const auto& e) { return e.ToneSet == 15; }},
        {"CCIR1, name", [](auto& e) { setEntry(e, u"1"); e.ToneSet = 6; e.ToneShow.assign(u"Base"); },
         {u"", u"1", u"CCIR1", u"70", u"Base"}, {}},
    };
    // Each case alters only Info[6] of a fresh block. Out-of-range values are shown as defaults
    // and written back: count 41 as 0, period 29 as 70, standard 16 as 0. Standard 15 shows an
    // empty name and is kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tone5Data t = defaultTone5();
        c.stored(t.Info[6]);
        const FiveToneModel m = model(t);
        for (int column = 1; column <= 5; ++column)
            EXPECT_EQ(m.cell(7, column), c.cells[static_cast<std::size_t>(column - 1)]) << column;
        if (c.copy) {
            EXPECT_TRUE(c.copy(m.data().Info[6]));
        }
    }
}

TEST_F(FiveToneModelTest, SettingsShowTheirEntriesAndCorrectTheCopy)
{
    struct Case {
        const char* name;
        std::function<void(Tone5Data&)> stored;
        int element;
        int chosen;
        std::function<bool(const FiveToneModel&)> also;
    };
    // Traced: pause 4 lies below the list's 5 and is stored back as 0. Stop code 10 shows as off
    // yet stays 10. Encode delay 255 picks item 254, while stop time 300 and decode time -1 fall
    // to item 0. Standard 15 shows no choice (-1) and 40 falls to ZVEI1. Response 3 falls to item
    // 0 of the three.
    const Case cases[] = {
        {"period 29", [](auto& t) { t.UncodeToneLong = 29; }, 3, 40,
         [](const auto& m) { return m.data().UncodeToneLong == 70; }},
        {"pause 4", [](auto& t) { t.LockOutTM = 4; }, 7, 0, [](const auto& m) { return m.data().LockOutTM == 0; }},
        {"pause 5", [](auto& t) { t.LockOutTM = 5; }, 7, 1, {}},
        {"stop code 0", [](auto& t) { t.StopTimeCode = 0; }, 10, 0, [](const auto& m) { return !m.stopTimeEnabled(); }},
        {"stop code 11", [](auto& t) { t.StopTimeCode = 11; }, 10, 1, [](const auto& m) { return m.stopTimeEnabled(); }},
        {"stop code 10", [](auto& t) { t.StopTimeCode = 10; }, 10, 0,
         [](const auto& m) { return !m.stopTimeEnabled() && m.data().StopTimeCode == 10; }},
        {"encode delay 0", [](auto& t) { t.EncodeDelay = 0; }, 4, 0, {}},
        {"encode delay 255", [](auto& t) { t.EncodeDelay = 255; }, 4, 254, {}},
        {"stop time 300", [](auto& t) { t.StopTime = 300; }, 9, 0, {}},
        {"decode time -1", [](auto& t) { t.DecodeTime = -1; }, 11, 0, {}},
        {"standard 14", [](auto& t) { t.UncodeToneSet = 14; }, 1, 14, {}},
        {"standard 15", [](auto& t) { t.UncodeToneSet = 15; }, 1, -1, {}},
        {"standard 40", [](auto& t) { t.UncodeToneSet = 40; }, 1, 0, {}},
        {"response 3", [](auto& t) { t.UncodeAck = 3; }, 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tone5Data t = defaultTone5();
        c.stored(t);
        const FiveToneModel m = model(t);
        EXPECT_EQ(m.chosen(c.element), c.chosen);
        if (c.also) {
            EXPECT_TRUE(c.also(m));
        }
    }
}

TEST_F(FiveToneModelTest, PttCodesShowFittedWithTheirStandardAndTheEndStandardsTable)
{
    Tone5Data t = defaultTone5();
    // " 12 " with count 4 shows as "12EE": the spaces go and the missing tones are padded with E.
    setEntry(t.InfoStart, u" 12 ", 4);
    // A zero period is shown as 70 but, unlike an encode row's period, stays 0 in the copy.
    t.InfoStart.ToneLong = 0;
    t.InfoStart.ToneSet = 9;
    setEntry(t.InfoEnd, u"1E3");
    // Standard 15 is user-defined: pttStandard gives -1 for it, and the tone table then shows an
    // empty name and the zero user tones.
    t.InfoEnd.ToneSet = 15;
    // 0x1F1 sets bits 0 and 4 to 8; the loop below reads flags 0 to 6, so only 0, 4, 5 and 6 come
    // out true.
    t.DecodeDigitFlags = static_cast<std::int16_t>(0x1F0 | 0x41);
    const FiveToneModel m = model(t);
    EXPECT_EQ(m.pttCode(0), u"12EE");
    EXPECT_EQ(m.periodItems()[static_cast<std::size_t>(m.pttPeriod(0))], u"70");
    EXPECT_EQ(m.data().InfoStart.ToneLong, 0);
    EXPECT_EQ(m.pttStandard(0), 9);
    EXPECT_EQ(m.pttStandard(1), -1);
    EXPECT_TRUE(m.toneTable().starts_with(u"\r\nT60085(Hz)\r\n0 .0\r\n"));
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(m.digitFlag(k), k == 0 || k == 4 || k == 5 || k == 6) << k;
}

// ---- Storing -----------------------------------------------------------------------

TEST_F(FiveToneModelTest, OkFillsTheOwnIdIntoItsCodesAndCompressesRepeats)
{
    struct Case {
        std::u16string_view ownId;
        std::u16string_view code;
        std::u16string_view stored;
    };
    // Traced: E6 and E2 codes take the own ID after their prefix, so "E6999" with 11223 becomes
    // E611223 and then E61E2E3, each tone equal to the one before it turning into E. With no own
    // ID only the prefix is kept, and a bare "E2" stays as is. "SelfID" in a code is replaced by
    // the own ID, and 99999 compresses to 9EEEE.
    const Case cases[] = {
        {u"11223", u"E6999", u"E61E2E3"},   {u"11223", u"E2444", u"E21E2E3"},
        {u"", u"E6999", u"E6"},              {u"11223", u"E2", u"E2"},
        {u"345", u"12SelfID", u"12345"},     {u"12345", u"99999A12345", u"9EEEEA12345"},
        {u"11223", u"111", u"1EE"},          {u"11223", u"1E2", u"1E2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code.begin(), c.code.end()));
        Tone5Data t = defaultTone5();
        t.UncodeTones.assign(c.ownId);
        setEntry(t.Info[2], c.code);
        FiveToneModel m = model(t);
        // An empty list from ok() means no check raised a message.
        EXPECT_TRUE(m.ok().empty());
        EXPECT_EQ(m.data().Info[2].Tones.text(), c.stored);
        EXPECT_EQ(m.data().Info[2].ToneCount, c.stored.size());
        // UncodeToneCount follows the own ID's length: 5 for 11223, 0 for none.
        EXPECT_EQ(m.data().UncodeToneCount, c.ownId.size());
    }
}

TEST_F(FiveToneModelTest, OkStoresTheSettingsAsShownAndChosen)
{
    Tone5Data t = defaultTone5();
    t.Info[0].Valid = 0;
    t.Info[0].ToneSet = 6;
    t.Info[0].ToneLong = 40;
    t.Info[0].ToneShow.assign(u"old");
    setEntry(t.Info[1], u"1");
    t.Info[1].ToneSet = 15;
    FiveToneModel m = model(t);
    m.choose(10, 3);  // "D"
    m.choose(1, 14);  // EIA: tone length 33
    // Flags 0 and 6 give 1 + 64 = 65.
    for (int k : {0, 6})
        m.setDigitFlag(k, true);
    m.setSideTone(true);
    m.setShowAnyId(true);
    // The PTT code is compressed like the encode codes: 11223 is stored as 1E2E3 with a count of
    // 5.
    ASSERT_TRUE(m.setPttCode(0, u"11223"));
    m.choosePttStandard(1, 6);  // CCIR1: 100 ms
    EXPECT_TRUE(m.ok().empty());
    const Tone5Data& d = m.data();
    EXPECT_EQ(d.StopTimeCode, 13);
    EXPECT_EQ(d.UncodeToneSet, 14);
    EXPECT_EQ(d.UncodeToneLong, 33);
    EXPECT_EQ(d.DecodeDigitFlags, 65);
    EXPECT_EQ(d.Beep, 1);
    EXPECT_EQ(d.ShowAnyID, 1);
    EXPECT_EQ(d.InfoStart.Tones.text(), u"1E2E3");
    EXPECT_EQ(d.InfoStart.ToneCount, 5);
    EXPECT_EQ(d.InfoEnd.ToneSet, 6);
    EXPECT_EQ(d.InfoEnd.ToneLong, 100);
    // Shown as not in use: standard 0, 70 ms, no name.
    EXPECT_EQ(d.Info[0].ToneSet, 0);
    EXPECT_EQ(d.Info[0].ToneLong, 70);
    EXPECT_EQ(d.Info[0].ToneShow.text(), u"");
    // The user-defined standard stays until the user picks one.
    EXPECT_EQ(d.Info[1].ToneSet, 15);
}

TEST_F(FiveToneModelTest, LeavingTheOwnIdStoresEverythingAndShowsItAgain)
{
    Tone5Data t = defaultTone5();
    setEntry(t.Info[4], u"E6999");
    setEntry(t.Info[5], u"12");
    FiveToneModel m = model(t);
    // Row 6's code editor still holds 777 when the own ID is left, so that pending text is stored
    // too, compressed to 7EE.
    m.setCurrentGridRow(6);
    ASSERT_EQ(m.openCell(6, 2), GridEditor::Code);
    ASSERT_TRUE(m.setEditorText(GridEditor::Code, u"777"));
    m.selectDecodeEntry(4);
    ASSERT_TRUE(m.setOwnId(u"11223"));
    m.leaveOwnId();
    EXPECT_EQ(m.data().Info[4].Tones.text(), u"E61E2E3");
    EXPECT_EQ(m.data().Info[5].Tones.text(), u"7EE");
    EXPECT_EQ(m.cell(6, 2), u"7EE");
    // Leaving closes the open editor and clears the edited cell (row 0), and the decode frame
    // shows entry 1 again although index 4 was selected.
    EXPECT_EQ(m.openEditor(), GridEditor::None);
    EXPECT_EQ(m.editedCell().row, 0);
    EXPECT_EQ(m.shownEntry(), 1);
    // Eight characters are refused, as is a code holding 'a'.
    EXPECT_FALSE(m.setOwnId(u"12345678"));
    EXPECT_FALSE(m.setOwnId(u"12a"));
}

TEST(Mid5ToneNoE, PutsBackTheCharacterBeforeEachRepeatMark)
{
    // The start counts from 1: "E11E2E3" from 3 for 5 takes "1E2E3" and gives "11223". An E that
    // follows an E stays, so "1EE" gives "11E". A shorter string just yields fewer characters.
    EXPECT_EQ(mid5ToneNoE(u"1EE", 1, 3), u"11E");
    EXPECT_EQ(mid5ToneNoE(u"E11E2E3", 3, 5), u"11223");
    EXPECT_EQ(mid5ToneNoE(u"E112", 3, 5), u"12");
}

// ---- Decode entries -------------------------------------------------------------------

TEST_F(FiveToneModelTest, FunctionsRuleTheResponseAndName)
{
    struct Case {
        int function;
        std::size_t responses;
        int response;  // with response 1 chosen before
        bool responseEnabled;
        bool nameEnabled;
    };
    // Traced: function 0 keeps response 1 and function 1, with two responses, resets to 0.
    // Functions 3 to 5 force response 2 and functions 2 and 6 force 0, all with the box disabled.
    // The name survives only where it stays enabled, functions 1 to 5.
    const Case cases[] = {
        {0, 3, 1, true, false}, {1, 2, 0, true, true},  {2, 3, 0, false, true}, {3, 3, 2, false, true},
        {4, 3, 2, false, true}, {5, 3, 2, false, true}, {6, 3, 0, false, false},
    };
    FiveToneModel m = model(defaultTone5());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        // Each case starts again from function 0 with response 1 and a name, so it sees only its
        // own function's rules.
        m.chooseFunction(0);
        m.chooseResponse(1);
        ASSERT_TRUE(m.setDecodeName(u"Name"));
        m.chooseFunction(c.function);
        EXPECT_EQ(m.responseItems().size(), c.responses);
        EXPECT_EQ(m.response(), c.response);
        EXPECT_EQ(m.responseEnabled(), c.responseEnabled);
        EXPECT_EQ(m.nameEnabled(), c.nameEnabled);
        EXPECT_EQ(m.decodeName(), c.nameEnabled ? u"Name" : u"");
    }
}

TEST_F(FiveToneModelTest, SelectingAnEntryStoresTheOneShownFirst)
{
    Tone5Data t = defaultTone5();
    setDecode(t.InfoCode[1], 1, u"1234567890ABC");
    t.InfoCode[1].ToneCount = 200;  // clamped to the field
    t.InfoCode[1].UncodeAck = 2;    // no entry for function 1
    t.InfoCode[1].ToneShow.assign(u"Second");
    // Function 9 lies past the seven functions and is shown as function 0.
    t.InfoCode[2].CodeType = 9;
    FiveToneModel m = model(t);
    // shownEntry counts from 1 while selectDecodeEntry takes an index from 0, so the code typed
    // while entry 1 is shown is stored into InfoCode[0] when index 1 is selected.
    EXPECT_EQ(m.shownEntry(), 1);
    EXPECT_EQ(m.decodeFrameCaption(), u"T30051");
    ASSERT_TRUE(m.setDecodeCode(u"55"));
    m.selectDecodeEntry(1);
    EXPECT_EQ(m.data().InfoCode[0].Tones.text(), u"55");
    EXPECT_EQ(m.data().InfoCode[0].ToneCount, 2);
    EXPECT_EQ(m.decodeCode(), u"1234567890ABC");
    EXPECT_EQ(m.response(), 0);
    EXPECT_EQ(m.decodeName(), u"Second");
    m.selectDecodeEntry(2);
    EXPECT_EQ(m.function(), 0);
    // A non-hex G and a thirteen-character code are refused.
    EXPECT_FALSE(m.setDecodeCode(u"12G"));
    EXPECT_FALSE(m.setDecodeCode(u"1234567890ABC"));
}

TEST_F(FiveToneModelTest, KillStunAndWakeUpCodesAreChecked)
{
    using Entries = std::vector<std::tuple<int, int, std::u16string_view>>;  // entry, function, code
    struct Case {
        const char* name;
        std::u16string_view ownId;
        Entries entries;
        std::vector<int> messages;
    };
    // 60300 is raised when a kill code (function 3) has no wake-up code (function 5). 60301 is
    // raised when a kill code shares its code with a call, a wake-up or function 4. 60350 is
    // raised when a kill or wake-up code equals the own ID, as an empty code does with an empty
    // own ID. Two kills sharing a code raise nothing.
    const Case cases[] = {
        {"kill and wake-up", u"11223", {{2, 3, u"111"}, {5, 5, u"222"}}, {}},
        {"kill without wake-up", u"11223", {{2, 3, u"111"}}, {60300}},
        {"kill equals own ID", u"11223", {{2, 3, u"11223"}, {3, 5, u"111"}, {4, 4, u"111"}}, {60350}},
        {"kill then wake-up share", u"11223", {{2, 3, u"111"}, {5, 5, u"111"}}, {60301}},
        {"call before kill shares", u"11223", {{2, 0, u"111"}, {5, 3, u"111"}, {6, 5, u"222"}}, {60301}},
        {"kill before call shares", u"11223", {{2, 3, u"111"}, {5, 0, u"111"}, {6, 5, u"222"}}, {60301}},
        {"two kills share", u"11223", {{2, 3, u"111"}, {5, 3, u"111"}, {6, 5, u"222"}}, {}},
        {"both fail", u"11223", {{2, 3, u"111"}, {5, 4, u"111"}}, {60300, 60301}},
        {"empty own ID, empty code", u"", {{2, 5, u""}}, {60350}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tone5Data t = defaultTone5();
        t.UncodeTones.assign(c.ownId);
        // The other entries hold codes of their own.
        for (int i = 0; i < DecodeEntryCount; ++i)
            setDecode(t.InfoCode[static_cast<std::size_t>(i)], 0, u"F" + std::u16string(1, u'A' + i));
        for (const auto& [entry, function, code] : c.entries)
            setDecode(t.InfoCode[static_cast<std::size_t>(entry - 1)], function, code);
        FiveToneModel m = model(t);
        std::vector<int> messages;
        // The keys come in the order the checks raise them: 60300 before 60301 in "both fail".
        for (LangKey key : m.ok())
            messages.push_back(key.number());
        EXPECT_EQ(messages, c.messages);
    }
}

// ---- Cell editors ---------------------------------------------------------------------

TEST_F(FiveToneModelTest, DoubleClicksOpenEditorsOnlyWhereTheGuardsLet)
{
    Tone5Data t = defaultTone5();
    setEntry(t.Info[0], u"E112345E41");
    setEntry(t.Info[1], u"E61234");
    setEntry(t.Info[2], u"123");
    FiveToneModel m = model(t);
    // A reset is asked for the code column of a data call or PTT ID row, not for its other
    // columns.
    EXPECT_TRUE(m.asksReset(1, 2));
    EXPECT_TRUE(m.asksReset(2, 2));
    EXPECT_FALSE(m.asksReset(1, 3));
    EXPECT_EQ(m.openCell(1, 2), GridEditor::None);      // the reset refused
    // Row 4 has no code, so even its standard cell will not open.
    EXPECT_EQ(m.openCell(4, 3), GridEditor::None);      // no code in the row
    EXPECT_EQ(m.openCell(2, 3), GridEditor::Standard);  // a PTT ID row
    EXPECT_EQ(m.openCell(2, 3), GridEditor::None);      // the cell opened last
    EXPECT_EQ(m.openCell(3, 5), GridEditor::Name);
    // Closing does not forget the cell opened last, so that cell stays blocked until another one
    // opens.
    m.closeEditor();
    EXPECT_EQ(m.openCell(3, 5), GridEditor::None);      // still the cell opened last
    EXPECT_EQ(m.openCell(3, 2), GridEditor::Code);
    EXPECT_EQ(m.editorText(GridEditor::Code), u"123");

    // The reset empties the code and count but keeps the entry in use and clears the kind and code
    // cells, after which the code editor opens on empty text.
    m.resetSpecialCall(1);
    const Tone5EncodeEntry& e = m.data().Info[0];
    EXPECT_EQ(e.ToneCount, 0);
    EXPECT_EQ(e.Tones.text(), u"");
    EXPECT_EQ(e.Valid, 1);
    EXPECT_EQ(m.cell(1, 1), u"");
    EXPECT_EQ(m.cell(1, 2), u"");
    EXPECT_EQ(m.openCell(1, 2), GridEditor::Code);
    EXPECT_EQ(m.editorText(GridEditor::Code), u"");
}

TEST_F(FiveToneModelTest, EditorsStoreIntoTheirEntryAndCell)
{
    Tone5Data t = defaultTone5();
    setEntry(t.Info[6], u"12");
    // Standard 1 with 55 ms, a period other than that standard's usual 70.
    t.Info[6].ToneSet = 1;
    t.Info[6].ToneLong = 55;
    setEntry(t.Info[7], u"3");
    t.Info[7].ToneSet = 15;
    FiveToneModel m = model(t);

    // Opening the standard editor keeps the stored tone length; choosing
    // a standard sets its usual one at once.
    ASSERT_EQ(m.openCell(7, 3), GridEditor::Standard);
    EXPECT_EQ(m.editorChoice(GridEditor::Standard), 1);
    EXPECT_EQ(m.data().Info[6].ToneLong, 55);
    // Choosing CCIR1, index 6, sets 100 ms at once, refreshes the period cell and switches the
    // tone table to CCIR1.
    m.chooseEditorStandard(6);
    EXPECT_EQ(m.data().Info[6].ToneLong, 100);
    EXPECT_EQ(m.cell(7, 4), u"100");
    EXPECT_TRUE(m.toneTable().starts_with(u"CCIR1\r\n"));
    m.closeEditor();
    EXPECT_EQ(m.data().Info[6].ToneSet, 6);
    EXPECT_EQ(m.cell(7, 3), u"CCIR1");

    ASSERT_EQ(m.openCell(7, 4), GridEditor::Period);
    // The period choice is an index into the 30 to 100 list: 100 ms is item 70, and item 3, chosen
    // next, is 33 ms.
    EXPECT_EQ(m.editorChoice(GridEditor::Period), 70);
    m.chooseEditorPeriod(3);
    m.closeEditor();
    EXPECT_EQ(m.data().Info[6].ToneLong, 33);

    ASSERT_EQ(m.openCell(7, 2), GridEditor::Code);
    // 111 is stored compressed as 1EE when the editor closes.
    ASSERT_TRUE(m.setEditorText(GridEditor::Code, u"111"));
    EXPECT_FALSE(m.setEditorText(GridEditor::Code, u"1G"));
    m.closeEditor();
    EXPECT_EQ(m.data().Info[6].Tones.text(), u"1EE");
    EXPECT_EQ(m.cell(7, 2), u"1EE");
    ASSERT_EQ(m.openCell(7, 5), GridEditor::Name);
    EXPECT_FALSE(m.setEditorText(GridEditor::Name, u"a~"));
    ASSERT_TRUE(m.setEditorText(GridEditor::Name, u"Base 1"));
    m.closeEditor();
    EXPECT_EQ(m.data().Info[6].ToneShow.text(), u"Base 1");

    // An empty code puts the entry out of use.
    m.openCell(7, 2);
    m.setEditorText(GridEditor::Code, u"");
    m.closeEditor();
    EXPECT_EQ(m.data().Info[6].Valid, 0);
    EXPECT_EQ(m.data().Info[6].ToneCount, 0);

    // The user-defined standard opens with no choice and stays.
    ASSERT_EQ(m.openCell(8, 3), GridEditor::Standard);
    EXPECT_EQ(m.editorChoice(GridEditor::Standard), -1);
    m.closeEditor();
    EXPECT_EQ(m.data().Info[7].ToneSet, 15);
    EXPECT_EQ(m.cell(8, 3), u"");
}

TEST_F(FiveToneModelTest, EnterMovesTheGridsCurrentCell)
{
    FiveToneModel m = model(defaultTone5());
    struct Case {
        GridEditor editor;
        std::u16string_view code;
        EncodeCell from;
        EncodeCell to;
    };
    // Traced: from the code column, an empty code moves down a row and a code moves right to the
    // standard. The standard moves on to the period, and the period goes to the next row's code.
    // The name goes to column 1. Row 100 wraps to row 1.
    const Case cases[] = {
        {GridEditor::Code, u"", {7, 2}, {8, 2}},       {GridEditor::Code, u"", {100, 2}, {1, 2}},
        {GridEditor::Code, u"1", {7, 2}, {7, 3}},      {GridEditor::Name, u"", {100, 5}, {1, 1}},
        {GridEditor::Standard, u"", {7, 3}, {7, 4}},   {GridEditor::Period, u"", {7, 4}, {8, 2}},
        {GridEditor::Period, u"", {100, 4}, {1, 2}},
    };
    for (const Case& c : cases) {
        // Only the code editor's text is set, and it matters only to the code cases.
        m.setEditorText(GridEditor::Code, std::u16string(c.code));
        EXPECT_EQ(m.enterMove(c.editor, c.from), c.to) << static_cast<int>(c.editor) << " " << c.from.row;
    }
}

TEST_F(FiveToneModelTest, SpecialCallsLandInTheCopyAndTheGrid)
{
    FiveToneModel m = model(defaultTone5());
    ASSERT_EQ(m.openCell(9, 2), GridEditor::Code);
    // 44 is stored compressed as 4E once the special call is prepared, and the edited cell is
    // cleared.
    m.setEditorText(GridEditor::Code, u"44");
    m.prepareEncodeSpecial();
    EXPECT_EQ(m.data().Info[8].Tones.text(), u"4E");
    EXPECT_EQ(m.editedCell().row, 0);
    m.showSpecialEntry(9, u"PTTID", u"");
    // The end PTT ID code fills pttCode(1), and selfId reads the ID after its E6 prefix, 12345.
    m.setPttIdCode(SpecialCallTarget::PttIdEnd, u"E612345");
    EXPECT_EQ(m.cell(9, 1), u"PTTID");
    EXPECT_EQ(m.pttCode(1), u"E612345");
    EXPECT_EQ(m.selfId(), u"12345");
}

// ---- User tones ----------------------------------------------------------------------------

TEST(FiveToneUserTonesTest, BoxesAreBroughtWithinTheTonesAndOkRoundsHalfToEven)
{
    std::array<std::int16_t, 16> tones{};
    // 20000 tenths is 2000.0 Hz, inside the box range.
    tones[5] = 40000 / 2;
    tones[6] = 0;
    FiveToneUserTones d(tones);
    // A zero tone shows as ".0", with no digit before the point.
    EXPECT_EQ(d.text(0), u".0");
    struct Case {
        std::u16string_view typed;
        std::u16string_view left;
    };
    // Traced on leaving box 1: values are brought within 288.5 to 3106.0, so 288.4 rises to 288.5
    // and 5000 falls to 3106.0. Text that is no number, such as "1.2.3", "." or "", becomes the
    // lowest tone, 288.5.
    const Case cases[] = {{u"288.4", u"288.5"}, {u"3106.1", u"3106.0"}, {u"5000", u"3106.0"}, {u"1.2.3", u"288.5"},
                          {u".", u"288.5"},     {u"", u"288.5"},         {u"288.5", u"288.5"}, {u"1000", u"1000"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(d.setText(1, std::u16string(c.typed)));
        d.leave(1);
        EXPECT_EQ(d.text(1), c.left);
    }
    // Letters and seven characters are refused while typing.
    EXPECT_FALSE(d.setText(1, u"12a"));
    EXPECT_FALSE(d.setText(1, u"1234567"));
    d.setText(1, u"300.25");
    d.setText(2, u"300.75");
    d.setText(3, u"1000");
    d.setText(4, u"12");  // the focus is still here
    // ok stores each box in tenths with halves rounded to even: 300.25 gives 3002 and 300.75 gives
    // 3008. Box 4, still in focus, is first brought within range, so 12 becomes 2885.
    d.ok(4, tones);
    EXPECT_EQ(tones[1], 3002);
    EXPECT_EQ(tones[2], 3008);
    EXPECT_EQ(tones[3], 10000);
    EXPECT_EQ(tones[4], 2885);
    EXPECT_EQ(tones[5], 20000);  // never in a box's focus: as stored
    // Box 6 was never in focus, so its zero stays though it lies below 288.5.
    EXPECT_EQ(tones[6], 0);
}

} // namespace
} // namespace qm
