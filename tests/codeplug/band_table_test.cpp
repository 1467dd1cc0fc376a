// Band texts, their parse into frequency limits, the band adjustment of the
// channels and the display texts.

#include "codeplug/band_table.h"
#include "codeplug/data_set.h"

#include <gtest/gtest.h>

#include <optional>

namespace qm {
namespace {

// One band text with the limits expected in slots 0 and 1 after parsing it.
struct RangeCase {
    std::u16string text;
    // Slots 0 and 1: rx low, rx high, tx low, tx high.
    std::array<double, 4> slot0, slot1;
};

// The cases cover a single range, which sets receive and transmit alike; the Rx/Tx form, which
// sets them apart; two families, which fill slot 0 from the first and slot 1 from the second; and
// a single family, which fills both slots the same; the last case shows spaces around the dash and
// before MHz are optional.
TEST(BandText, ParsesEveryGrammarForm)
{
    const RangeCase cases[] = {
        {u"UHF{400 - 480 MHz}", {400, 480, 400, 480}, {400, 480, 400, 480}},
        {u"VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}", {136, 174, 144, 148}, {136, 174, 144, 148}},
        {u"MHF{245 - 246.9875 MHz}", {245, 246.9875, 245, 246.9875}, {245, 246.9875, 245, 246.9875}},
        {u"LHF{66 - 88 MHz}", {66, 88, 66, 88}, {66, 88, 66, 88}},
        {u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}", {400, 480, 400, 480}, {136, 174, 136, 174}},
        {u"UHF{400-480MHz}", {400, 480, 400, 480}, {400, 480, 400, 480}},
    };
    for (const auto& c : cases) {
        BandLimits lim;
        ASSERT_TRUE(getBandFreRange(c.text, lim)) << std::string(c.text.begin(), c.text.end());
        // The extra parentheses keep the commas inside std::array{...} from splitting the macro's
        // arguments.
        EXPECT_EQ((std::array{lim.RxLowLimits[0], lim.RxHighLimits[0], lim.TxLowLimits[0], lim.TxHighLimits[0]}),
                  c.slot0);
        EXPECT_EQ((std::array{lim.RxLowLimits[1], lim.RxHighLimits[1], lim.TxLowLimits[1], lim.TxHighLimits[1]}),
                  c.slot1);
        // Slot 2 is never filled from a band text.
        EXPECT_EQ(lim.RxLowLimits[2], 0);
        EXPECT_EQ(lim.TxHighLimits[2], 0);
    }
}

TEST(BandText, MalformedTextsFailAndLeaveTheLimitsAlone)
{
    const std::u16string cases[] = {
        u"",
        u"Band 400 - 480 MHz",            // no family prefix
        u"XHF{400 - 480 MHz}",
        u"UHF{400 - 480}",                // no MHz
        u"UHF{400 480 MHz}",              // no dash
        u"UHF{abc - 480 MHz}",            // limit not a number
        u"UHF{400 - 480 MHz",             // no closing brace
        u"VHF{Rx(136 - 174 MHz)}",        // Rx without Tx
        u"VHF{Rx(136 - 174 MHz) Tx(144 - x MHz)}",
    };
    // Every case first gets a good parse of UHF{430 - 440 MHz}, so the checks show a failing text
    // leaves those limits as they were, even the last case whose Rx part is well formed.
    for (const auto& text : cases) {
        BandLimits lim;
        ASSERT_TRUE(getBandFreRange(u"UHF{430 - 440 MHz}", lim));
        EXPECT_FALSE(getBandFreRange(text, lim)) << std::string(text.begin(), text.end());
        EXPECT_EQ(lim.RxLowLimits[0], 430);
        EXPECT_EQ(lim.RxHighLimits[1], 440);
    }
}

// The band table as the user sees it in the model dialog and the window
// caption: every code in table order with its text, and the limits that
// text gives both band slots.
TEST(BandTable, EveryBandWithItsTextAndLimits)
{
    struct Band {
        int code;
        std::u16string_view text;
        std::array<double, 4> limits;  // rx low, rx high, tx low, tx high
    };
    // Codes are not contiguous: 0 to 11 are UHF, 32 to 36 VHF, 64 LHF and 96 to 100 MHF; codes in
    // the gaps are refused in a later test.
    const Band bands[] = {
        {0, u"UHF{400 - 480 MHz}", {400, 480, 400, 480}},
        {1, u"UHF{430 - 440 MHz}", {430, 440, 430, 440}},
        {2, u"UHF{440 - 480 MHz}", {440, 480, 440, 480}},
        {3, u"UHF{446 - 447 MHz}", {446, 447, 446, 447}},
        {4, u"UHF{400 - 520 MHz}", {400, 520, 400, 520}},
        {5, u"UHF{450 - 520 MHz}", {450, 520, 450, 520}},
        {6, u"UHF{400 - 470 MHz}", {400, 470, 400, 470}},
        {7, u"UHF{420 - 450 MHz}", {420, 450, 420, 450}},
        {8, u"UHF{403 - 470 MHz}", {403, 470, 403, 470}},
        {9, u"UHF{466 - 467 MHz}", {466, 467, 466, 467}},
        {10, u"UHF{400 - 440 MHz}", {400, 440, 400, 440}},
        {11, u"UHF{450 - 470 MHz}", {450, 470, 450, 470}},
        {32, u"VHF{136 - 174 MHz}", {136, 174, 136, 174}},
        {33, u"VHF{144 - 146 MHz}", {144, 146, 144, 146}},
        {34, u"VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}", {136, 174, 144, 148}},
        {35, u"VHF{Rx(136 - 174 MHz) Tx(144 - 146 MHz)}", {136, 174, 144, 146}},
        {36, u"VHF{144 - 148 MHz}", {144, 148, 144, 148}},
        {64, u"LHF{66 - 88 MHz}", {66, 88, 66, 88}},
        {96, u"MHF{220 - 280 MHz}", {220, 280, 220, 280}},
        {97, u"MHF{220 - 260 MHz}", {220, 260, 220, 260}},
        {98, u"MHF{Rx(220 - 260 MHz) Tx(222 - 225 MHz)}", {220, 260, 222, 225}},
        {99, u"MHF{245 - 246.9875 MHz}", {245, 246.9875, 245, 246.9875}},
        {100, u"MHF{244 - 247 MHz}", {244, 247, 244, 247}},
    };
    // The table must hold exactly these entries in this order, since each is checked by index as
    // well as by code.
    ASSERT_EQ(bandList().size(), std::size(bands));
    for (std::size_t i = 0; i < std::size(bands); ++i) {
        const Band& b = bands[i];
        EXPECT_EQ(bandList()[i].Code, b.code) << i;
        EXPECT_EQ(bandList()[i].Text, b.text) << b.code;
        EXPECT_EQ(bandTextByCode(b.code), b.text) << b.code;
        // A fresh state per code; no text here names two families, so both slots end with the same
        // limits.
        BandState state;
        ASSERT_TRUE(selectBand(state, b.code)) << b.code;
        for (int slot : {0, 1}) {
            const BandLimits& l = state.Limits;
            EXPECT_EQ((std::array{l.RxLowLimits[slot], l.RxHighLimits[slot], l.TxLowLimits[slot],
                                  l.TxHighLimits[slot]}),
                      b.limits)
                << b.code << " slot " << slot;
        }
    }
}

TEST(BandTable, LookupsByCodeAndText)
{
    EXPECT_EQ(bandTextByCode(12), u"");  // codes 12 to 31 do not exist
    // Rx/Tx texts are split into two lines joined by \r\n, each with the family in front; a
    // single-range text comes back as it is, and code 101, past the table, gives an empty text.
    EXPECT_EQ(bandShowText(34), u"VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 148 MHz)");
    EXPECT_EQ(bandShowText(35), u"VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 146 MHz)");
    EXPECT_EQ(bandShowText(64), u"LHF{66 - 88 MHz}");
    EXPECT_EQ(bandShowText(101), u"");

    std::u16string selected = u"before";
    // A table text found anywhere inside a longer text gives its code, and selected takes the
    // whole given text; the spaceless form, which getBandFreRange accepts, matches no table text,
    // so -1 comes back and selected is untouched.
    EXPECT_EQ(bandCodeByText(u"Radio UHF{400 - 480 MHz} from file", selected), 0);
    EXPECT_EQ(selected, u"Radio UHF{400 - 480 MHz} from file");
    selected = u"before";
    EXPECT_EQ(bandCodeByText(u"UHF{400-480MHz}", selected), -1);
    EXPECT_EQ(selected, u"before");
}

TEST(BandTable, AnUnknownBandCodeIsRefusedWithoutChangingTheBand)
{
    BandState state;
    ASSERT_TRUE(selectBand(state, 64));
    EXPECT_EQ(state.BandText, u"LHF{66 - 88 MHz}");
    EXPECT_EQ(state.Limits.RxLowLimits[0], 66);
    EXPECT_EQ(state.Limits.RxHighLimits[1], 88);

    // 12 and 31 lie in the gap between UHF and VHF codes, -1 and 128 outside every block; each is
    // refused and code, text and limits stay those of 64.
    for (int bad : {12, -1, 128, 31})
        EXPECT_FALSE(selectBand(state, bad)) << bad;
    EXPECT_EQ(state.BandCode, 64);
    EXPECT_EQ(state.BandText, u"LHF{66 - 88 MHz}");
    EXPECT_EQ(state.Limits.RxLowLimits[0], 66);
}

TEST(BandTable, ModelAndVersionDisplayTexts)
{
    // K414T with a band code becomes QM73_B- plus that band's family, trailing spaces ignored;
    // code 128, which has no band, gives an empty name; other models come back unchanged.
    EXPECT_EQ(modelShowName(u"K414T", 0), u"QM73_B-UHF");
    EXPECT_EQ(modelShowName(u"K414T   ", 36), u"QM73_B-VHF");
    EXPECT_EQ(modelShowName(u"K414T", 64), u"QM73_B-LHF");
    EXPECT_EQ(modelShowName(u"K414T", 100), u"QM73_B-MHF");
    EXPECT_EQ(modelShowName(u"K414T", 128), u"");
    EXPECT_EQ(modelShowName(u"K212RX", 0), u"K212RX");
    // A dot goes after the first digit, V101 giving V1.01; a text with no digits stays as it is.
    EXPECT_EQ(versionShowText(u"V101"), u"V1.01");
    EXPECT_EQ(versionShowText(u"V110"), u"V1.10");
    EXPECT_EQ(versionShowText(u"V"), u"V");
}

// The tone texts the channel editor, the APRS settings, the grid and the
// channel CSV files show and read, index by index.
TEST(BandTable, CtcssTableHoldsThe51TonesInOrder)
{
    const std::u16string_view tones[] = {
        u"62.5",  u"67.0",  u"69.3",  u"71.9",  u"74.4",  u"77.0",  u"79.7",  u"82.5",  u"85.4",  u"88.5",
        u"91.5",  u"94.8",  u"97.4",  u"100.0", u"103.5", u"107.2", u"110.9", u"114.8", u"118.8", u"123.0",
        u"127.3", u"131.8", u"136.5", u"141.3", u"146.2", u"151.4", u"156.7", u"159.8", u"162.2", u"165.5",
        u"167.9", u"171.3", u"173.8", u"177.3", u"179.9", u"183.5", u"186.2", u"189.9", u"192.8", u"196.6",
        u"199.5", u"203.5", u"206.5", u"210.7", u"218.1", u"225.7", u"229.1", u"233.6", u"241.8", u"250.3",
        u"254.1",
    };
    // Both size and order are checked, since tones are read index by index: index 0 is 62.5, index
    // 50 is 254.1.
    ASSERT_EQ(ctcssList().size(), std::size(tones));
    for (std::size_t i = 0; i < std::size(tones); ++i)
        EXPECT_EQ(ctcssList()[i], tones[i]) << i;
}

// A used channel with receive frequency, Dup and offset; in the cases below Dup 1 transmits at rx
// + offset and Dup 2 at rx − offset, so channel(395.0, 1, 10) transmits on 405.
ChannelData channel(double rx, int dup, double offset)
{
    ChannelData ch{};
    ch.Valid = 1;
    ch.RX_Fre = rx;
    ch.Dup = static_cast<std::int16_t>(dup);
    ch.Offset_Fre = offset;
    return ch;
}

TEST(FitChannelsToBand, MovesOrDropsChannelsOutsideTheBand)
{
    struct Case {
        const char* what;
        int index;
        ChannelData in;
        double rx;
        int dup;
        double offset;
        int valid;
    };
    ChannelData tmpl = channel(440.0, 0, 0);
    // In UHF 400 to 480: 439.5 + 50 = 489.5 is out, so the offset goes; 395 is out but 395 + 10 =
    // 405 is in, so receive moves to 405; 145.5 is in neither, so a memory channel is marked
    // unused while VFO A takes the template; 480.0 shows the upper limit is included.
    const Case cases[] = {
        {"both inside", 0, channel(439.5, 1, 5), 439.5, 1, 5, 1},
        {"tx outside loses its offset", 1, channel(439.5, 1, 50), 439.5, 0, 0, 1},
        {"rx outside takes tx", 2, channel(395.0, 1, 10), 405.0, 0, 0, 1},
        {"both outside: unused", 3, channel(145.5, 0, 0), 145.5, 0, 0, 0},
        {"VFO A outside: template", VfoA, channel(145.5, 2, 0.6), 440.0, 0, 0, 1},
        {"VFO B inside", VfoB, channel(480.0, 0, 0), 480.0, 0, 0, 1},
    };
    // Every channel not set by a case is 440 simplex, well inside the band.
    std::vector<ChannelData> channels(ChannelCount, channel(440.0, 0, 0));
    for (const auto& c : cases)
        channels[c.index] = c.in;

    ASSERT_TRUE(fitChannelsToBand(channels, u"UHF{400 - 480 MHz}", tmpl));
    for (const auto& c : cases) {
        const ChannelData& ch = channels[c.index];
        EXPECT_DOUBLE_EQ(ch.RX_Fre, c.rx) << c.what;
        EXPECT_EQ(ch.Dup, c.dup) << c.what;
        EXPECT_DOUBLE_EQ(ch.Offset_Fre, c.offset) << c.what;
        EXPECT_EQ(ch.Valid, c.valid) << c.what;
    }
}

TEST(FitChannelsToBand, SplitRangesAndUnreadableTexts)
{
    std::vector<ChannelData> channels(ChannelCount, channel(150.0, 0, 0));
    channels[0] = channel(150.0, 1, 5.0);  // tx 155, outside tx 144..148
    ChannelData tmpl = channel(155.0, 0, 0);
    // Receive 150 is inside Rx 136 to 174, so the channel keeps its receive frequency and only
    // drops its out-of-range transmit offset.
    ASSERT_TRUE(fitChannelsToBand(channels, u"VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}", tmpl));
    EXPECT_EQ(channels[0].Dup, 0);
    EXPECT_EQ(channels[0].Valid, 1);
    EXPECT_EQ(channels[1].Valid, 1);  // tx on 150 is outside, rx inside: stays

    auto before = channels;
    // A text that does not parse returns false and leaves every channel as it was.
    EXPECT_FALSE(fitChannelsToBand(channels, u"no band here", tmpl));
    EXPECT_EQ(channels, before);
}

// A text of several parts fits every channel to every part: a channel keeps
// what lies within one part, and only what lies in none is moved or dropped.
TEST(FitChannelsToBand, EveryPartOfTheTextCounts)
{
    struct Case {
        const char* what;
        ChannelData in;
        double rx;
        int dup;
        int valid;
    };
    // Receive and transmit must fall in one part: 435 − 290 = 145 is in the VHF transmit range but
    // 435 only in the UHF receive range, so the offset goes; 130 is in no receive range, so
    // receive takes transmit 130 + 15 = 145; 450 simplex transmits outside both transmit ranges
    // yet keeps receiving.
    const Case cases[] = {
        {"UHF simplex", channel(435.0, 0, 0), 435.0, 0, 1},
        {"VHF repeater", channel(145.0, 2, 0.6), 145.0, 2, 1},
        {"UHF receive, transmit outside both transmit ranges", channel(450.0, 0, 0), 450.0, 0, 1},
        {"transmit in VHF only from a UHF receive", channel(435.0, 2, 290), 435.0, 0, 1},
        {"receive outside, transmit in VHF", channel(130.0, 1, 15), 145.0, 0, 1},
        {"in no part", channel(300.0, 0, 0), 300.0, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<ChannelData> channels{c.in};
        ASSERT_TRUE(fitChannelsToBand(
            channels, u"UHF {Rx(400 - 480MHz) Tx(430-440MHz)} VHF {Rx(136-174MHz) Tx(144-146 MHz)}", {}));
        EXPECT_DOUBLE_EQ(channels[0].RX_Fre, c.rx) << c.what;
        EXPECT_EQ(channels[0].Dup, c.dup) << c.what;
        EXPECT_EQ(channels[0].Valid, c.valid) << c.what;
    }
}

TEST(FirstBandInText, TheBandThatComesFirstInTheText)
{
    // The code comes from the table text found earliest in the given text: UHF{434 - 438 MHz} is
    // not a table text, so VHF{144 - 146 MHz}, code 33, comes first; a text holding no table text
    // gives -1.
    EXPECT_EQ(firstBandInText(u"VHF{136 - 174 MHz} UHF{400 - 480 MHz}"), 32);
    EXPECT_EQ(firstBandInText(u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}"), 0);
    EXPECT_EQ(firstBandInText(u"UHF{434 - 438 MHz} VHF{144 - 146 MHz}"), 33);
    EXPECT_EQ(firstBandInText(u"UHF {Rx(400 - 480MHz) Tx(430-440MHz)}"), -1);
}

} // namespace
} // namespace qm
