// The checks of the options window's text boxes.

#include "editors/options/option_checks.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(OptionChecks, FrequenciesAreCheckedInWholeTenHertzUnits)
{
    struct Case {
        std::u16string_view typed;
        std::u16string_view shown;
    };
    // Receive range 400 to 480 MHz; the field held 445.
    const Case cases[] = {
        {u"500", u"480.00000"},        {u"300", u"400.00000"},   {u"480", u"480.00000"},
        {u"400", u"400.00000"},        {u"438.5", u"438.50000"}, {u"438.0125", u"438.01250"},
        {u"438.00001", u"438.00000"},  {u"438.00002", u"438.00000"}, {u"438.00003", u"438.00005"},
        {u"438.00004", u"438.00005"},  {u"1.2.3", u"445.00000"}, {u"", u"445.00000"},
        {u".", u"445.00000"},          {u"479.99999", u"480.00000"},
    };
    // Above the range clamps to 480 and below it to 400; 438.00001 and 438.00002 go down to
    // 438.00000 while 438.00003 and 438.00004 go up to 438.00005; empty text, a lone dot or two
    // dots keep the field's old 445.00000.
    for (const Case& c : cases)
        EXPECT_EQ(checkFrequencyText(c.typed, 400, 480, u"445.00000"), c.shown)
            << std::string(c.typed.begin(), c.typed.end());
}

TEST(OptionChecks, SinglePrecisionFrequenciesShowTheirShortestDecimal)
{
    // A float argument shows the same five decimals as the double 438.0125.
    EXPECT_EQ(frequencyText(438.0125f), u"438.01250");
    EXPECT_EQ(frequencyText(400.0f), u"400.00000");
    EXPECT_EQ(frequencyText(438.0125), u"438.01250");
}

TEST(OptionChecks, RepeaterEndsMoveByWholeMegahertz)
{
    // -10 moves 144 down to 134, and +10 moves 136 up to 146.
    EXPECT_EQ(shiftedFrequencyText(u"144.00000", -10), u"134.00000");
    EXPECT_EQ(shiftedFrequencyText(u"136.00000", 10), u"146.00000");
    EXPECT_TRUE(isFrequency(u"136.00000", 136.0));
    // isFrequency tells 136.00005 apart from 136.
    EXPECT_FALSE(isFrequency(u"136.00005", 136.0));
}

TEST(OptionChecks, TonesAreClamped)
{
    struct Case {
        std::u16string_view typed;
        std::int32_t frequency;
        std::int32_t time;
    };
    const Case cases[] = {
        {u"", 0, 0},         {u"9", 0, 0},        {u"15", 0, 10},    {u"205", 0, 200}, {u"250", 0, 200},
        {u"299", 0, 200},    {u"300", 300, 200},  {u"3000", 3000, 200}, {u"3500", 3000, 200}, {u"199", 0, 190},
    };
    // Frequencies under 300 give 0 and those over 3000 give 3000; times drop to the ten below, so
    // 15 gives 10 and 199 gives 190, and stop at 200.
    for (const Case& c : cases) {
        EXPECT_EQ(checkToneFrequency(c.typed), c.frequency) << std::string(c.typed.begin(), c.typed.end());
        EXPECT_EQ(checkToneTime(c.typed), c.time) << std::string(c.typed.begin(), c.typed.end());
    }
}

TEST(OptionChecks, BoxesKeepOnlyTheCharactersTheyAccept)
{
    struct Case {
        BoxGroup group;
        std::u16string_view typed;
        std::u16string_view kept;
    };
    const Case cases[] = {
        {BoxGroup::Cell, u"a", u"A"},           {BoxGroup::Cell, u"#", u""},
        {BoxGroup::Cell, u" 7x", u"7"},         {BoxGroup::Password, u"12ab34567890", u"12345678"},
        {BoxGroup::Limit, u"438,5 MHz", u"4385"}, {BoxGroup::Limit, u"438.01250123", u"438.01250"},
        {BoxGroup::ToneFrequency, u"12345", u"1234"}, {BoxGroup::ToneTime, u"-205", u"205"},
        {BoxGroup::GpsText, u"Pos: \u00e9t\u00e9\t!", u"Pos: t!"},
    };
    // Cell raises letters and drops #, the space and x; Password drops letters and keeps the first
    // eight digits; Limit drops the comma, space and MHz and stops after five decimals;
    // ToneFrequency keeps four digits; ToneTime drops the minus; GpsText drops the accented
    // letters and the tab.
    for (const Case& c : cases)
        EXPECT_EQ(acceptedText(c.group, c.typed), c.kept) << std::string(c.kept.begin(), c.kept.end());
}

} // namespace
} // namespace qm
