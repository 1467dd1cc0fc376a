/*
 * Turns 2-tone encode and decode entries into the text rows their grids show, and stores an edited
 * cell's text back into an entry. Text becomes a tone only through toneOf, and tones become text
 * through toneText with one decimal. The row builders give an all-empty row for an entry out of
 * use. The save functions dispatch on the grid column and bring tones into MinCellTone..MaxTone.
 */
#include "editors/signalling/two_tone_cells.h"

#include "codeplug/choice_lists.h"
#include "codeplug/data_set.h"
#include "platform/number_text.h"

#include <algorithm>

namespace qm {
namespace {

constexpr double NoSecondTone = 1.0;  // a second tone below this is none

// For example, 100 becomes 288, 4000 becomes 3106, and 1000 is kept.
double clampCellTone(double hz) { return std::clamp(hz, MinCellTone, MaxTone); }

// A stored 0 or 0.5 shows as an empty cell, while 1000 shows as "1000.0".
std::u16string secondToneText(double hz) { return hz < NoSecondTone ? std::u16string() : toneText(hz); }

} // namespace

std::optional<double> toneOf(std::u16string_view text)
{
    // Every character must be a digit or "."; anything else, even a space or sign, rejects the
    // whole text.
    int digits = 0;
    int points = 0;
    for (char16_t c : text) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.')
            ++points;
        else
            return std::nullopt;
    }
    // An empty text, "." alone and "1.2.3" all give no tone.
    if (digits == 0 || points > 1)
        return std::nullopt;
    return parseDecimal(text);
}

std::u16string toneText(double hz) { return formatFixed(hz, 1); }

EncodeRow encodeRow(const Tone2EncodeEntry& entry)
{
    if (!inUse(entry.Valid))
        return {};
    return {toneText(entry.FirstTone), secondToneText(entry.SecondTone), entry.ToneShow.text()};
}

DecodeRow decodeRow(const Tone2_DecodeData& entry, const std::vector<std::u16string>& responses)
{
    if (!inUse(entry.Valid))
        return {};
    return {toneText(entry.FirstTone), secondToneText(entry.SecondTone), getComboItem(responses, entry.Decode_ACK),
            entry.ToneShow.text()};
}

void saveEncodeCell(Tone2EncodeEntry& entry, int column, std::u16string_view text)
{
    // Parsed once for every column, although column 3 uses the raw text instead.
    const std::optional<double> tone = toneOf(text);
    switch (column) {
    case 1:
        if (tone) {
            entry.Valid = 1;
            entry.FirstTone = clampCellTone(*tone);
        } else {
            // Taking the entry out of use leaves FirstTone and SecondTone as they were.
            entry.Valid = 0;
            entry.ToneShow.assign({});
        }
        break;
    // No tone stores 0.0, which secondToneText then shows as an empty cell.
    case 2: entry.SecondTone = tone ? clampCellTone(*tone) : 0.0; break;
    case 3: entry.ToneShow.assign(rtrimNullStr(text)); break;
    default: break;
    }
}

void saveDecodeCell(Tone2_DecodeData& entry, int column, std::u16string_view text, int response)
{
    switch (column) {
    case 1:
        if (const std::optional<double> tone = toneOf(text)) {
            entry.Valid = 1;
            entry.FirstTone = clampCellTone(*tone);
        } else {
            entry.Valid = 0;
        }
        break;
    case 2: {
        const double tone = toneOf(text).value_or(0.0);
        // For example, 0.5 is kept as 0.5, 100 becomes 288, and an empty or non-numeric text
        // stores 0.0.
        entry.SecondTone = tone < NoSecondTone ? tone : clampCellTone(tone);
        break;
    }
    // A negative response position is stored as 0.
    case 3: entry.Decode_ACK = static_cast<std::uint8_t>(std::max(response, 0)); break;
    case 4: entry.ToneShow.assign(rtrimNullStr(text)); break;
    default: break;
    }
}

} // namespace qm
