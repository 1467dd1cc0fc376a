#pragma once
// The viewer's three grids as texts, from the record store: messages,
// the other reports and the weather reports, each a header row and numbered
// data rows (one empty numbered row when there is nothing to show). The
// window's models and the CSV export show the same cells.

#include "aprs/aprs_records.h"

#include <array>
#include <string>
#include <vector>

namespace qm {

class LangTexts;

inline constexpr int ReportColumns = 19;
inline constexpr int WeatherColumns = 13;

using AprsRow = std::vector<std::u16string>;

struct AprsGrid {
    AprsRow header;
    std::vector<AprsRow> rows;  // column 0 the row number
};

enum AprsGridIndex : int { MessageGrid = 0, ReportGrid = 1, WeatherGrid = 2 };

struct AprsGrids {
    std::array<AprsGrid, 3> grids;
};

// The type text of a report kind; empty for a kind without one.
std::u16string_view reportTypeText(std::int16_t type);

// Columns 1 to 18 of a report's row and 1 to 12 of a weather report's row
// (column 0, the number, is the row's).
AprsRow reportCells(const AprsReportData& r);
AprsRow weatherCells(const AprsWeatherData& w);

// The design widths of the columns, in twips.
const std::vector<int>& reportColumnTwips();
const std::vector<int>& weatherColumnTwips();

AprsGrids buildAprsGrids(const AprsStore& store, const LangTexts& texts);

} // namespace qm
