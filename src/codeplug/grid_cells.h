#pragma once
// What the cells of the list grids show: the value formatters (frequencies,
// tones, codes, choices) and the text of any data cell of any list type,
// computed from the record behind the row. Column 0 (the designation) and
// the titles are the grid layout's (grid_layout.h).
//
// A row whose record is not in use shows empty cells; the position zones,
// keys, auto-repeater offsets and code pairs have no in-use test and show
// every row. A stored reference outside its list shows as an empty cell.

#include "codeplug/data_set.h"
#include "common/lang_texts.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

// Value formatters. Frequencies are MHz.
std::u16string getTxFreText(double rxFre, int dup, double offsetFre);  // "#0.00000"
// The channel's transmit frequency; a Dup other than 0, 1 and 2 gives 0.
std::u16string getTxFreVar(const ChannelData& ch);
std::u16string getFreText5(double f);  // "#0.00000"
std::u16string getFreText2(double f);  // "#0.00", FM broadcast frequencies
// Empty below 0.001; "600.00 KHz" below 1; "5.00000 MHz" from 1.
std::u16string getFreUnitText(double f);
// 0: off; 1..250: the auto-repeater offset choice - 1; empty otherwise.
std::u16string getAutoRepFreText(const DataSet& d, const LangTexts& texts, int choice);
// Kind 0 none; 1 the CTCSS tone of the index, or the user tone (0.1 Hz)
// for an index past the table; 2 the DCS code "D023N" / "D023I" (bit 9
// inverted); anything else, and a negative CTCSS index, empty.
std::u16string getToneText(const LangTexts& texts, int kind, int ctcssIndex, int dcsCode, int userCtcss);
std::u16string getOptSignalText(const LangTexts& texts, int kind);
std::u16string getCCText(const LangTexts& texts, int colourCode);  // 0..15, else "free"
std::u16string getSlotText(const LangTexts& texts, int slot);      // slot above 2 counts as 2
// The cleaned text with every CR LF replaced by "|".
std::u16string getOneLineText(std::u16string_view text);
// The text as a 16-bit number, divided by 10 toward zero; 0 when it is not one.
std::int16_t strToIntDiv10(std::u16string_view text);
std::u16string intToStrMul10(std::int16_t value);

// What a grid cell reads besides the data set.
struct GridCellSource {
    const DataSet& data;
    const LangTexts& texts;
    int rxContactPage = 0;               // the page of the received contacts shown
    std::uint8_t positionZoneFormat = 0; // bit value 4: radius in feet
};

// The text of data row `row` (1-based) and data column `column` (1 ..) of a
// list type's grid; empty outside the grid.
std::u16string gridCellText(const GridCellSource& source, int listType, long row, int column);

// Whether the channel grid shows the cell greyed, as not applying to the
// channel's type: bandwidth and tones (columns 5, 6, 7) of digital channels
// (types 1 and 3); contact and radio ID (9, 10) of analog ones (types 0
// and 2); optional signalling (11) of every type but 0 and 2. Unused rows
// and the other lists grey nothing.
bool gridCellGreyed(const DataSet& d, int listType, long row, int column);

} // namespace qm
