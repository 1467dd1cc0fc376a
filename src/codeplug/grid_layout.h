#pragma once
// The layout of the list grids, one per list type: data rows, columns,
// title texts, column widths and row designations.
//
// Column 0 holds the row designation; columns 1 .. columns - 2 are the data
// columns with their titles; the last column has no title and no content
// and takes the room the others leave. Widths are in twips (1/1440 inch);
// a width of 0 hides the column.

#include "common/lang_texts.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qm {

inline constexpr int TwipsPerPixel = 15;  // the assumed screen resolution
inline constexpr int TitleRowHeight = 500;
inline constexpr int DesignationWidth = 800;

constexpr int twipsToPixels(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

struct GridLayout {
    std::string_view tag;        // the list's name in the help tips; empty for unnamed grids
    int dataRows;                // rows below the title row
    int columns;                 // designation, data columns and the last column
    LangKeyList titles;          // title of column k is titles.at(k), k = 0 .. columns - 2
    std::array<std::int16_t, 11> widths;  // columns 1 .. columns - 2
};

// The layout of list types 0..20.
const GridLayout& gridLayout(int listType);

// The digital-contact columns that the contact column switches (bytes 0..4
// of the option switches: city, callsign, state, country, remarks) show or
// hide on the digital-contact grid; the received-contact grid always shows
// them.
inline constexpr std::array<int, 5> OptionalContactColumns{4, 6, 7, 8, 9};

// The width of column 1 .. columns - 2, with the contact columns by their
// switches.
int columnWidth(int listType, int column, std::span<const std::uint8_t, 5> contactColumns);

// The title of column 0 .. columns - 2. The radius column of the position
// zones names its unit: feet when bit value 4 of the position-zone format
// is set, metres otherwise.
std::u16string gridTitle(const LangTexts& texts, int listType, int column, std::uint8_t positionZoneFormat);

// The designation of data row r (1-based); the received contacts number
// their rows from page x 20000 + 1.
std::u16string gridRowDesignation(int listType, long row, int rxContactPage);

} // namespace qm
