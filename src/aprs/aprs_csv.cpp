/*
 * Writes the grids as CSV in the order messages, reports, weather. The report header is skipped,
 * so the report rows follow on under the message header. exportAprsCsv encodes the whole text in
 * the given code page and passes it to replaceFile as one part.
 */
#include "aprs/aprs_csv.h"

#include "csv/csv_line.h"
#include "platform/code_page.h"
#include "platform/file_io.h"

namespace qm {
namespace {

void appendLine(std::u16string& out, const AprsRow& row)
{
    // Every cell except the last is quoted whatever it holds.
    for (std::size_t c = 0; c + 1 < row.size(); ++c) {
        csv::appendQuoted(out, row[c]);
        out += u',';
    }
    // An empty row gives a bare CR LF.
    if (!row.empty()) {
        const std::u16string& last = row.back();
        // The last cell is quoted only when it holds a quote, comma, CR or LF, so a,b is written
        // as "a,b" and ab stays bare.
        if (last.find_first_of(u"\",\r\n") != std::u16string::npos)
            csv::appendQuoted(out, last);
        else
            out += last;
    }
    out += u"\r\n";
}

} // namespace

std::u16string aprsCsvText(const AprsGrids& grids)
{
    std::u16string out;
    for (int grid : {MessageGrid, ReportGrid, WeatherGrid}) {
        const AprsGrid& g = grids.grids[static_cast<std::size_t>(grid)];
        if (grid != ReportGrid)
            appendLine(out, g.header);
        for (const AprsRow& row : g.rows)
            appendLine(out, row);
    }
    return out;
}

std::error_code exportAprsCsv(const std::filesystem::path& file, const AprsGrids& grids, int codePage)
{
    const std::string bytes = codepage::encode(aprsCsvText(grids), codePage);
    const std::span<const std::uint8_t> parts[] = {
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}};
    return replaceFile(file, parts);
}

} // namespace qm
