#pragma once
// The 2-tone lists as their grids show them, and what an editor over a
// grid cell stores when it closes. A row always shows what its entry
// holds: an entry out of use shows an empty row, one in use its tones
// ("#0.0", the second empty below 1 Hz), response and name.
//
// Encode grid columns: 1 first tone, 2 second tone, 3 name. Decode grid
// columns: 1 first tone, 2 second tone, 3 response, 4 name.

#include "codeplug/signalling.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr double MinCellTone = 288.0;
inline constexpr double MaxTone = 3106.0;

// The tone of an editor's text: a number (digits with at most one "."),
// else nothing.
std::optional<double> toneOf(std::u16string_view text);
// A tone as the grids and tone boxes show it: "#0.0".
std::u16string toneText(double hz);

using EncodeRow = std::array<std::u16string, 3>;  // columns 1..3
using DecodeRow = std::array<std::u16string, 4>;  // columns 1..4

EncodeRow encodeRow(const Tone2EncodeEntry& entry);
// responses: the texts of the three decode responses; a stored response
// outside them shows the first.
DecodeRow decodeRow(const Tone2_DecodeData& entry, const std::vector<std::u16string>& responses);

// Column 1: a tone brings the entry into use with that first tone (within
// 288..3106 Hz); no tone takes it out of use and clears its name, keeping
// its tones. Column 2: a tone (within 288..3106) is the second tone, no
// tone removes it. Column 3: the name, cleaned and cut to the field.
void saveEncodeCell(Tone2EncodeEntry& entry, int column, std::u16string_view text);
// Column 1 as above, but no tone only takes the entry out of use. Column
// 2: no tone stores 0, a tone below 1 Hz is stored as it is (no second
// tone), any other is brought into 288..3106. Column 3: the response
// chosen (its position). Column 4: the name.
void saveDecodeCell(Tone2_DecodeData& entry, int column, std::u16string_view text, int response);

} // namespace qm
