/*
 * Holds the fixed band table and the string parsing behind it. A band text is a family prefix with
 * a braced range, such as UHF{400 - 480 MHz}, or with split receive and transmit ranges inside the
 * braces. between and bandParts cut out the brace contents, splitRangePart separates the Rx( and
 * Tx( parts, and parseRange reads the two numbers before MHz. getBandFreRange and selectBand turn
 * a table text into BandLimits slots, while fitChannelsToBand uses the parsed ranges to move or
 * disable channels.
 */
#include "codeplug/band_table.h"

#include "codeplug/data_set.h"
#include "platform/number_text.h"

#include <vector>

namespace qm {
namespace {

// Codes are grouped by family in steps of 32: 0 to 11 UHF, 32 to 36 VHF, 64 LHF and 96 to 100 MHF.
// code / 32 therefore yields 0 to 3, the index modelShowName uses into FamilyModelNames.
constexpr BandEntry Bands[] = {
    {0, u"UHF{400 - 480 MHz}"},
    {1, u"UHF{430 - 440 MHz}"},
    {2, u"UHF{440 - 480 MHz}"},
    {3, u"UHF{446 - 447 MHz}"},
    {4, u"UHF{400 - 520 MHz}"},
    {5, u"UHF{450 - 520 MHz}"},
    {6, u"UHF{400 - 470 MHz}"},
    {7, u"UHF{420 - 450 MHz}"},
    {8, u"UHF{403 - 470 MHz}"},
    {9, u"UHF{466 - 467 MHz}"},
    {10, u"UHF{400 - 440 MHz}"},
    {11, u"UHF{450 - 470 MHz}"},
    {32, u"VHF{136 - 174 MHz}"},
    {33, u"VHF{144 - 146 MHz}"},
    {34, u"VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}"},
    {35, u"VHF{Rx(136 - 174 MHz) Tx(144 - 146 MHz)}"},
    {36, u"VHF{144 - 148 MHz}"},
    {64, u"LHF{66 - 88 MHz}"},
    {96, u"MHF{220 - 280 MHz}"},
    {97, u"MHF{220 - 260 MHz}"},
    {98, u"MHF{Rx(220 - 260 MHz) Tx(222 - 225 MHz)}"},
    {99, u"MHF{245 - 246.9875 MHz}"},
    {100, u"MHF{244 - 247 MHz}"},
};

// Bands whose display text differs from the table text.
struct ShowText {
    std::int16_t Code;
    std::u16string_view Text;
};
// Codes 34 and 35 show their split ranges on two lines; bandShowText falls back to the table text
// for every other code.
constexpr ShowText ShowTexts[] = {
    {34, u"VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 148 MHz)"},
    {35, u"VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 146 MHz)"},
};

constexpr std::u16string_view Ctcss[] = {
    u"62.5",  u"67.0",  u"69.3",  u"71.9",  u"74.4",  u"77.0",  u"79.7",  u"82.5",  u"85.4",  u"88.5",
    u"91.5",  u"94.8",  u"97.4",  u"100.0", u"103.5", u"107.2", u"110.9", u"114.8", u"118.8", u"123.0",
    u"127.3", u"131.8", u"136.5", u"141.3", u"146.2", u"151.4", u"156.7", u"159.8", u"162.2", u"165.5",
    u"167.9", u"171.3", u"173.8", u"177.3", u"179.9", u"183.5", u"186.2", u"189.9", u"192.8", u"196.6",
    u"199.5", u"203.5", u"206.5", u"210.7", u"218.1", u"225.7", u"229.1", u"233.6", u"241.8", u"250.3",
    u"254.1",
};

// Model display names by band family (code / 32).
constexpr std::u16string_view FamilyModelNames[] = {u"QM73_B-UHF", u"QM73_B-VHF", u"QM73_B-LHF", u"QM73_B-MHF"};

// The text between open (exclusive) and the next close after it; to the end
// when close is missing and toEnd is set.
std::optional<std::u16string_view> between(std::u16string_view text, std::u16string_view open,
                                           std::u16string_view close, bool toEnd = false)
{
    // Only the first occurrence of open is used. With text UHF{400 - 480 MHz}, open UHF{ and close
    // }, the result is 400 - 480 MHz.
    auto p = text.find(open);
    if (p == std::u16string_view::npos)
        return std::nullopt;
    auto start = p + open.size();
    auto q = text.find(close, start);
    if (q == std::u16string_view::npos) {
        if (!toEnd)
            return std::nullopt;
        return text.substr(start);
    }
    return text.substr(start, q - start);
}

// "low - high MHz" into two limits.
bool parseRange(std::u16string_view range, double& low, double& high)
{
    // The first '-' splits the two limits, and the first MHz after it ends the high one. For 400 -
    // 480 MHz, the substrings 400 and 480, with their surrounding spaces, reach parseDecimal; if
    // either fails to parse, the range is rejected. On failure low and high are not written.
    auto d = range.find(u'-');
    if (d == std::u16string_view::npos)
        return false;
    auto m = range.find(u"MHz", d);
    if (m == std::u16string_view::npos)
        return false;
    auto lo = parseDecimal(range.substr(0, d));
    auto hi = parseDecimal(range.substr(d + 1, m - d - 1));
    if (!lo || !hi)
        return false;
    low = *lo;
    high = *hi;
    return true;
}

// Receive and transmit range texts of a range part.
bool splitRangePart(std::u16string_view part, std::u16string_view& rx, std::u16string_view& tx)
{
    // With no Rx(, the same text serves as both ranges. Otherwise the Tx( search starts right
    // after the Rx( contents, at their closing parenthesis. Rx(136 - 174 MHz) Tx(144 - 148 MHz)
    // gives rx 136 - 174 MHz and tx 144 - 148 MHz.
    if (part.find(u"Rx(") == std::u16string_view::npos) {
        rx = tx = part;
        return true;
    }
    auto r = between(part, u"Rx(", u")");
    if (!r)
        return false;
    auto rest = part.substr(part.find(u"Rx(") + 3 + r->size());
    auto t = between(rest, u"Tx(", u")");
    if (!t)
        return false;
    rx = *r;
    tx = *t;
    return true;
}

struct Ranges {
    double rxLow, rxHigh, txLow, txHigh;
    // Both ends are inclusive, so 480.0 lies in 400 - 480.
    bool contains(double rx, double lo, double hi) const { return lo <= rx && rx <= hi; }
};

bool parseRanges(std::u16string_view part, Ranges& r, std::u16string_view& rxText, std::u16string_view& txText)
{
    // The rx and tx views point into part and stay valid only while the text behind part lives.
    return splitRangePart(part, rxText, txText) && parseRange(rxText, r.rxLow, r.rxHigh) &&
           parseRange(txText, r.txLow, r.txHigh);
}

// The parts of a band text between "{" and the next "}" (to the end when
// none follows); the whole text when it has no "{".
std::vector<std::u16string_view> bandParts(std::u16string_view text)
{
    // A{x}B{y} gives the parts x and y, and A{x gives x. A text without a brace is a single part,
    // the text itself.
    std::size_t open = text.find(u'{');
    if (open == std::u16string_view::npos)
        return {text};
    std::vector<std::u16string_view> parts;
    while (open != std::u16string_view::npos) {
        std::size_t close = text.find(u'}', open + 1);
        if (close == std::u16string_view::npos) {
            parts.push_back(text.substr(open + 1));
            break;
        }
        parts.push_back(text.substr(open + 1, close - open - 1));
        open = text.find(u'{', close + 1);
    }
    return parts;
}

} // namespace

std::span<const BandEntry> bandList() { return Bands; }

std::u16string bandTextByCode(int code)
{
    for (const auto& b : Bands)
        if (b.Code == code)
            return std::u16string(b.Text);
    return {};
}

int bandCodeByText(std::u16string_view text, std::u16string& selectedBandText)
{
    // Matching is by containment in table order, so the first table entry found anywhere in text
    // wins, not the one at the earliest position; firstBandInText picks by position instead.
    for (const auto& b : Bands) {
        if (text.find(b.Text) != std::u16string_view::npos) {
            selectedBandText = std::u16string(text);
            return b.Code;
        }
    }
    return -1;
}

std::u16string bandShowText(int code)
{
    for (const auto& s : ShowTexts)
        if (s.Code == code)
            return std::u16string(s.Text);
    return bandTextByCode(code);
}

// A slot k outside 0 to 2 is rejected before parsing. The limits are written only after
// parseRanges succeeds, so a parse failure leaves them as they were.
bool getBandRangeSlot(std::u16string_view rangePart, int k, BandLimits& limits)
{
    Ranges r{};
    std::u16string_view rxText, txText;
    if (k < 0 || k > 2 || !parseRanges(rangePart, r, rxText, txText))
        return false;
    limits.RxRangeText[k] = std::u16string(rxText);
    limits.TxRangeText[k] = std::u16string(txText);
    limits.RxLowLimits[k] = r.rxLow;
    limits.RxHighLimits[k] = r.rxHigh;
    limits.TxLowLimits[k] = r.txLow;
    limits.TxHighLimits[k] = r.txHigh;
    return true;
}

bool getBandFreRange(std::u16string_view bandText, BandLimits& limits)
{
    // The work happens on a copy, so a malformed second range leaves limits unchanged even after
    // the first slot has parsed. VHF{136 - 174 MHz} has no UHF part, so its range fills slot 1 and
    // then slot 0 as well. UHF{400 - 480 MHz} fills slot 0 and then slot 1.
    BandLimits parsed = limits;
    auto uhf = between(bandText, u"UHF{", u"}");
    std::optional<std::u16string_view> second;
    for (auto prefix : {u"VHF{", u"LHF{", u"MHF{"}) {
        if (auto part = between(bandText, prefix, u"}"))
            second = part;  // a later prefix overrides an earlier one
    }
    if (!uhf && !second)
        return false;
    if (uhf && !getBandRangeSlot(*uhf, 0, parsed))
        return false;
    if (second && !getBandRangeSlot(*second, 1, parsed))
        return false;
    if (!uhf && !getBandRangeSlot(*second, 0, parsed))
        return false;
    if (!second && !getBandRangeSlot(*uhf, 1, parsed))
        return false;
    limits = std::move(parsed);
    return true;
}

bool selectBand(BandState& state, int code)
{
    // This also fails when the table text does not parse. The state fields are assigned only after
    // both checks pass.
    std::u16string text = bandTextByCode(code);
    BandLimits limits;
    if (text.empty() || !getBandFreRange(text, limits))
        return false;
    state.BandCode = static_cast<std::int16_t>(code);
    state.BandText = std::move(text);
    state.Limits = std::move(limits);
    return true;
}

double txFrequency(double rxFre, int dup, double offsetFre)
{
    // Receive 145.0 with dup 2 and offset 0.6 gives 144.4.
    switch (dup) {
    case 1:
        return rxFre + offsetFre;
    case 2:
        return rxFre - offsetFre;
    default:
        return rxFre;
    }
}

double txFrequency(const ChannelData& ch) { return txFrequency(ch.RX_Fre, ch.Dup, ch.Offset_Fre); }

int firstBandInText(std::u16string_view text)
{
    // text.find returns npos when the text is absent, which is never below first, so code stays -1
    // when no entry occurs. At equal positions the earlier table entry is kept, because the test
    // is strict.
    int code = -1;
    std::size_t first = std::u16string_view::npos;
    for (const auto& b : Bands) {
        std::size_t at = text.find(b.Text);
        if (at < first) {
            first = at;
            code = b.Code;
        }
    }
    return code;
}

bool fitChannelsToBand(std::span<ChannelData> channels, std::u16string_view bandText,
                       const ChannelData& defaultChannel)
{
    // Unreadable parts are skipped rather than treated as errors. Only a text with no readable
    // part returns false, and it does so before any channel is touched.
    std::vector<Ranges> ranges;
    for (std::u16string_view part : bandParts(bandText)) {
        Ranges r{};
        std::u16string_view rxText, txText;
        if (parseRanges(part, r, rxText, txText))
            ranges.push_back(r);
    }
    if (ranges.empty())
        return false;

    for (std::size_t i = 0; i < channels.size(); ++i) {
        ChannelData& ch = channels[i];
        double rx = ch.RX_Fre;
        double tx = txFrequency(ch);
        // both needs receive and transmit inside the same part, while rxIn and txIn may come from
        // different parts. With one part 400 - 480, receive 470 with dup 1 and offset 20 gives
        // transmit 490, so rxIn holds and the channel keeps 470 with Dup and Offset_Fre set to 0.
        // Receive 390 with transmit 410 takes 410 as its receive frequency.
        bool both = false, rxIn = false, txIn = false;
        for (const Ranges& r : ranges) {
            bool rxHere = r.contains(rx, r.rxLow, r.rxHigh);
            bool txHere = r.contains(tx, r.txLow, r.txHigh);
            both = both || (rxHere && txHere);
            rxIn = rxIn || rxHere;
            txIn = txIn || txHere;
        }
        if (both)
            continue;
        if (rxIn || txIn) {
            ch.RX_Fre = rxIn ? rx : tx;
            ch.Dup = 0;
            ch.Offset_Fre = 0;
        } else if (i == VfoA || i == VfoB) {
            ch.RX_Fre = defaultChannel.RX_Fre;
            ch.Dup = defaultChannel.Dup;
            ch.Offset_Fre = defaultChannel.Offset_Fre;
        } else {
            ch.Valid = 0;
        }
    }
    return true;
}

std::u16string modelShowName(std::u16string_view model, int bandCode)
{
    // Only the one model name compared here is mapped through the band family; any other name
    // comes back as given after rtrimNullStr. Band code 34 gives family 1, the second entry of
    // FamilyModelNames. A code of -32 or below, or of 128 or more, yields empty text.
    std::u16string m = rtrimNullStr(model);
    if (m != u"K414T")
        return m;
    int family = bandCode / 32;  // truncates toward zero, as the band family rule says
    if (family < 0 || family >= static_cast<int>(std::size(FamilyModelNames)))
        return {};
    return std::u16string(FamilyModelNames[family]);
}

std::u16string versionShowText(std::u16string_view version)
{
    // The last two characters move behind a dot: 0123 gives 01.23 and 12 gives .12. Texts shorter
    // than two characters come back unchanged.
    std::u16string s = rtrimNullStr(version);
    if (s.size() < 2)
        return s;
    return s.substr(0, s.size() - 2) + u"." + s.substr(s.size() - 2);
}

std::span<const std::u16string_view> ctcssList() { return Ctcss; }

} // namespace qm
