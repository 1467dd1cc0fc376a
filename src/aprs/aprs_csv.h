#pragma once
// The viewer's grids as one CSV file: the messages with their header, the
// other reports without (their columns are the messages'), the weather
// reports with their header; lines end with CR LF. Every cell but the last
// of a line is quoted; the last is quoted only when it holds a quote, a
// comma or a line break. Quotes inside a quoted cell are doubled.

#include "aprs/aprs_cells.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace qm {

std::u16string aprsCsvText(const AprsGrids& grids);

// The text in the system code page, through a new file that replaces the
// old one only when complete.
std::error_code exportAprsCsv(const std::filesystem::path& file, const AprsGrids& grids, int codePage);

} // namespace qm
