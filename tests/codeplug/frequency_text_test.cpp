// Frequency texts, their BCD form, the 50 Hz grid and the checks against
// the FM band and the ranges of the current band.

#include "codeplug/frequency_text.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// freStr6 counts in 10 kHz steps and freStr8 in 10 Hz steps: 87.5 MHz is 8750 steps, padded to six
// digits, and 438.5 MHz is 43850000 steps. A negative frequency gives no text.
TEST(FrequencyText, DigitTextsInUnitsOf10kHzAnd10Hz)
{
    EXPECT_EQ(freStr6(87.5), u"008750");
    EXPECT_EQ(freStr6(108), u"010800");
    EXPECT_EQ(freStr8(438.5), u"43850000");
    EXPECT_EQ(freStr8(146.52), u"14652000");
    EXPECT_EQ(freStr8(0.000025), u"00000002");  // 2.5 units: half to even
    EXPECT_EQ(freStr8(1000), u"100000000");
    EXPECT_EQ(freStr8(-1), std::nullopt);
    EXPECT_EQ(freStr8(30000), std::nullopt);  // beyond 32 bits
}

TEST(FrequencyText, BcdFormOfTheImage)
{
    using Four = std::array<std::uint8_t, 4>;
    // encodeBcdFrequency packs the eight digits of freStr8 two to a byte, with the first digit in
    // the high nibble of byte 0.
    EXPECT_EQ(encodeBcdFrequency(438.5), (Four{0x43, 0x85, 0x00, 0x00}));
    EXPECT_EQ(encodeBcdFrequency(146.52), (Four{0x14, 0x65, 0x20, 0x00}));
    EXPECT_EQ(encodeBcdFrequency(1000), std::nullopt);  // would lose its ninth digit
    EXPECT_EQ(encodeBcdFrequency(-5), std::nullopt);

    // decodeBcdFrequency reads the nibbles back as a digit text in 10 Hz steps, and all-0xFF bytes
    // give no frequency. "00001E05" parses as 1e5 steps of 10 Hz, which is 1 MHz.
    const Four stored{0x43, 0x85, 0x00, 0x00};
    EXPECT_EQ(decodeBcdFrequency(stored), 438.5);
    const Four erased{0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(decodeBcdFrequency(erased), std::nullopt);
    const Four exponentForm{0x00, 0x00, 0x1E, 0x05};  // "00001E05" is numeric
    EXPECT_EQ(decodeBcdFrequency(exponentForm), 1.0);
}

TEST(FrequencyText, RoundFreGridMovesOntoThe50HzGrid)
{
    // The 10 Hz digit is moved onto 0 or 5: 1 and 2 go down to 0, 3 and 4 go up to 5, and 7 goes
    // down to 5. Digits below 10 Hz are kept.
    const std::pair<double, double> cases[] = {
        {438.50002, 438.5},     {438.50001, 438.5},      {438.50003, 438.50005},
        {438.50004, 438.50005}, {438.50005, 438.50005},  {438.5, 438.5},
        {438.500051, 438.500051},  // a part below 10 Hz stays
        {438.500071, 438.500051},
    };
    for (auto [f, grid] : cases)
        EXPECT_NEAR(roundFreGrid(f), grid, 1e-9) << f;
}

TEST(FrequencyText, NearestValue)
{
    // getNearestValue returns the element closest to the target. When no element is nearer than
    // 999 it returns element 0, and an empty list returns the target itself.
    const double v[] = {400, 480, 136, 174};
    EXPECT_EQ(getNearestValue(v, 490), 480);
    EXPECT_EQ(getNearestValue(v, 150), 136);
    EXPECT_EQ(getNearestValue(v, 440), 400);  // equal distances: the first wins
    EXPECT_EQ(getNearestValue(v, 2000), 400);  // none nearer than 999: element 0
    EXPECT_EQ(getNearestValue({}, 7), 7);
}

TEST(FrequencyText, InRangeIsInclusive)
{
    EXPECT_TRUE(isInRange(400, 480, 400));
    EXPECT_TRUE(isInRange(400, 480, 480));
    EXPECT_FALSE(isInRange(400, 480, 480.00001));
}

// Selects the band with the given code into a fresh BandState and returns its limits, failing the
// test if selectBand rejects the code.
BandLimits bandLimits(int code)
{
    BandState state;
    EXPECT_TRUE(selectBand(state, code));
    return state.Limits;
}

TEST(FrequencyText, CheckBandFreAgainstTheBandRanges)
{
    const BandLimits uhf = bandLimits(0);        // 400 - 480 MHz
    const BandLimits split = bandLimits(34);     // Rx 136 - 174, Tx 144 - 148 MHz
    struct Case {
        const char* what;
        const BandLimits& limits;
        double f, d;
        bool receive;
        double value;
        bool outOfRange;
    };
    // A frequency outside the range goes to the nearer limit, or to the default d when d is not
    // zero; either way outOfRange is set. Zero counts as outside, so 0 lands on 400. The receive
    // flag chooses between the receive and transmit ranges.
    const Case cases[] = {
        {"inside, on the grid", uhf, 438.50002, 0, true, 438.5, false},
        {"low end", uhf, 400, 0, true, 400, false},
        {"above, nearest limit", uhf, 500, 0, true, 480, true},
        {"below, nearest limit", uhf, 300, 0, false, 400, true},
        {"default wins", uhf, 500, 446, true, 446, true},
        {"zero is no frequency", uhf, 0, 0, true, 400, true},
        {"receive range", split, 150, 0, true, 150, false},
        {"transmit range", split, 150, 0, false, 148, true},
    };
    for (const auto& c : cases) {
        CheckedFrequency r = checkBandFre(c.f, c.d, c.receive, c.limits);
        EXPECT_NEAR(r.value, c.value, 1e-9) << c.what;
        EXPECT_EQ(r.outOfRange, c.outOfRange) << c.what;
    }
}

TEST(FrequencyText, UnsetRangeSlotsTakeNoPart)
{
    BandLimits limits = bandLimits(0);
    // The start-up value of limits no band text has set.
    limits.RxLowLimits[2] = limits.RxHighLimits[2] = -299;
    // A slot whose low and high limits are both -299 is skipped. So -299 itself matches no range
    // and goes to the nearest real limit, 400.
    CheckedFrequency r = checkBandFre(-299, 0, true, limits);
    EXPECT_EQ(r.value, 400);
    EXPECT_TRUE(r.outOfRange);

    // No band at all: only the default is left.
    CheckedFrequency none = checkBandFre(438.5, 145, true, BandLimits{});
    EXPECT_EQ(none.value, 145);
    EXPECT_TRUE(none.outOfRange);
}

TEST(FrequencyText, ShowBandFreFormatsAndFallsBack)
{
    const BandLimits uhf = bandLimits(0);
    struct Case {
        std::u16string_view text;
        double d;
        bool receive;
        std::u16string_view shown;
        bool outOfRange;
    };
    // showBandFre parses the text, checks it like checkBandFre and prints five decimals.
    // Non-numeric text falls back to the default 145 without the range flag, while the empty text
    // gives 400.
    const Case cases[] = {
        {u"438.50003", 0, true, u"438.50005", false},
        {u" 440 ", 0, false, u"440.00000", false},
        {u"500", 0, true, u"480.00000", true},
        {u"abc", 145, true, u"145.00000", false},
        {u"", 145, false, u"400.00000", false},
    };
    for (const auto& c : cases) {
        CheckedText r = showBandFre(c.text, c.d, c.receive, uhf);
        EXPECT_EQ(r.text, c.shown);
        EXPECT_EQ(r.outOfRange, c.outOfRange);
    }
}

TEST(FrequencyText, FmBandCheck)
{
    EXPECT_EQ(checkFmFre(87.5, 76, 108).value, 87.5);
    EXPECT_FALSE(checkFmFre(76, 76, 108).outOfRange);
    struct Case {
        std::u16string_view text;
        std::u16string_view shown;
        bool outOfRange;
    };
    // showFmFre prints two decimals and clamps to the FM limits given. Non-numeric text gives an
    // empty result that is not out of range.
    const Case cases[] = {
        {u"87.5", u"87.50", false},
        {u"120", u"108.00", true},
        {u"50", u"76.00", true},
        {u"abc", u"", false},
    };
    for (const auto& c : cases) {
        CheckedText r = showFmFre(c.text, 76, 108);
        EXPECT_EQ(r.text, c.shown);
        EXPECT_EQ(r.outOfRange, c.outOfRange);
    }
}

TEST(FrequencyText, FineOffsetIsLimitedAndCutToTens)
{
    EXPECT_EQ(truncTen(1257), 1250);
    EXPECT_EQ(truncTen(-1257), -1250);
    // showLimit1250 clamps the parsed value to plus or minus 1250 and truncates to tens toward
    // zero, so -3 and 7.5 both show 0. Unparseable text shows the default.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"1255", u"1250"}, {u"-3", u"0"},   {u"15", u"10"},       {u"-1300", u"-1250"},
        {u"25", u"20"},     {u"7.5", u"0"},  {u"1e300", u"1250"},  {u"-19", u"-10"},
    };
    for (auto [text, shown] : cases)
        EXPECT_EQ(showLimit1250(text, 0), shown);
    EXPECT_EQ(showLimit1250(u"abc", 20), u"20");
}

} // namespace
} // namespace qm
