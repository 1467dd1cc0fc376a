#pragma once
// Bands, models and tones: the band table with its band texts, the parse of
// a band text into frequency limits, the band adjustment of channels, the
// model and version display texts and the CTCSS table.

#include "codeplug/channel.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace qm {

struct BandEntry {
    std::int16_t Code;
    std::u16string_view Text;
};

// The 23 bands in table order.
std::span<const BandEntry> bandList();

// Frequency limits of the current band, MHz. Slot 0 is the first band slot
// (the UHF part), slot 1 the second (VHF, LHF or MHF part); a band text with
// one part fills both. Slot 2 is never filled and stays 0.
struct BandLimits {
    std::array<double, 3> RxLowLimits{};
    std::array<double, 3> RxHighLimits{};
    std::array<double, 3> TxLowLimits{};
    std::array<double, 3> TxHighLimits{};
    std::array<std::u16string, 3> RxRangeText;
    std::array<std::u16string, 3> TxRangeText;

    // Middle of receive range k.
    double rxMid(int k) const { return (RxLowLimits[k] + RxHighLimits[k]) / 2; }
};

// The band and model of the current code plug.
struct BandState {
    std::u16string ModelName = u"K414T";
    std::u16string BandText = u"UHF{400 - 480 MHz}";
    std::int16_t BandCode = 0;
    BandLimits Limits;
    std::u16string SelectedBandText;  // band text last matched by bandCodeByText
};

std::u16string bandTextByCode(int code);  // empty when the code is not in the table
// First table entry whose text occurs in text; -1 when none. On a match
// selectedBandText becomes text.
int bandCodeByText(std::u16string_view text, std::u16string& selectedBandText);
std::u16string bandShowText(int code);

// Parses a band text into limits. False (limits untouched) when the text has
// none of the four family prefixes or a range is malformed: the caller
// reports "Band Error!" and keeps its data.
bool getBandFreRange(std::u16string_view bandText, BandLimits& limits);
// Parses one range part ("400 - 480 MHz" or "Rx(...) Tx(...)") into slot k.
bool getBandRangeSlot(std::u16string_view rangePart, int k, BandLimits& limits);

// Makes band the current one: code, text and limits. False when the code is
// not in the table; the state is then unchanged.
bool selectBand(BandState& state, int code);

// Transmit frequency: the receive frequency moved by the offset in the
// direction dup says (1 up, 2 down, any other value not at all).
double txFrequency(double rxFre, int dup, double offsetFre);
double txFrequency(const ChannelData& ch);

// The code of the band whose table text occurs first in text (at the
// smallest position); -1 when none occurs.
int firstBandInText(std::u16string_view text);

// Adjusts every channel to the ranges that bandText describes: each part
// between "{" and "}" (the whole text when it has no "{") that holds a
// readable range, a receive and a transmit range when it names "Rx(" and
// "Tx(". A channel whose receive and transmit frequencies lie in the ranges
// of one part stays; one whose receive frequency lies in some range loses
// its shift; one whose transmit frequency lies in some range takes it as
// its receive frequency and loses its shift; any other channel is taken out
// of use, but VFO A and B take the default channel's frequency and shift.
// The program's limits are not touched. False, with nothing changed, when
// the text holds no readable range.
bool fitChannelsToBand(std::span<ChannelData> channels, std::u16string_view bandText,
                       const ChannelData& defaultChannel);

std::u16string modelShowName(std::u16string_view model, int bandCode);
std::u16string versionShowText(std::u16string_view version);

// The 51 CTCSS tones, index 0..50.
std::span<const std::u16string_view> ctcssList();

} // namespace qm
