/*
 * Turns the stored APRS records into the viewer's display texts. reportCells and weatherCells each
 * make one row and leave column 0 empty. buildAprsGrids adds the language headers and sends each
 * report to the message grid or the report grid by its type. It then appends the weather rows,
 * gives any empty grid one blank row and numbers column 0 last.
 */
#include "aprs/aprs_cells.h"

#include "aprs/aprs_symbols.h"
#include "codeplug/position_text.h"
#include "common/lang_texts.h"
#include "common/language_keys.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qm {
namespace {

// One knot is 1.852 km/h, so a speed text of 10 shows as 18.52Km/h.
constexpr double KmhPerKnot = 1.852;
constexpr std::int64_t NoAltitude = 65535;
constexpr auto ReportHeaders = langKeyList(31007, ReportColumns);
constexpr auto WeatherHeaders = langKeyList(31030, WeatherColumns);

struct TypeText {
    std::int16_t type;
    std::u16string_view text;
};
// A type missing from this table gets an empty text.
constexpr TypeText TypeTexts[] = {
    {DigitalReport, u"Digi Aprs"}, {PositionReport, u"POSITION"}, {TelemetryReport, u"TELEMTRY"},
    {MessageReport, u"MESSAGE"},   {ThirdPartyReport, u"THIRD PARTY"}, {StatusReport, u"STATUS"},
    {NmeaReport, u"NMEA DATA"},    {UndefinedReport, u"NO DEFINE"},
};

// An empty field stays empty instead of showing a bare unit. "25" with "%" gives "25%".
template <std::size_t N>
std::u16string withUnit(const FixedText<N>& field, std::u16string_view unit)
{
    std::u16string text = field.text();
    return text.empty() ? text : text + std::u16string(unit);
}

// The whole-number value of a numeric text.
std::optional<std::int64_t> wholeValue(std::u16string_view text)
{
    const std::optional<double> value = parseNumber(text);
    if (!value)
        return std::nullopt;
    return toInt64(*value);
}

// The call text, a hyphen and the SSID in decimal: "ABC" with SSID 7 gives "ABC-7".
std::u16string stationText(const FixedText<8>& call, std::uint8_t ssid)
{
    return call.text() + u"-" + decimalText(ssid);
}

} // namespace

std::u16string_view reportTypeText(std::int16_t type)
{
    for (const TypeText& t : TypeTexts)
        if (t.type == type)
            return t.text;
    return {};
}

AprsRow reportCells(const AprsReportData& r)
{
    // All 19 cells start empty; column 0 is numbered later by buildAprsGrids.
    AprsRow cells(ReportColumns);
    // Digital reports show the stored call as it is, with no SSID appended.
    cells[1] = r.ReportType == DigitalReport ? r.CallSign.stored() : stationText(r.CallSign, r.Ssid);
    cells[2] = reportTypeText(r.ReportType);
    cells[3] = r.ReceivedAt.stored();
    cells[4] = decimalText(r.Direction) + u"°";
    // Below 1000 the distance shows in whole metres; from 1000 up it shows in km, so 1500 gives
    // formatSignificant(1.5) plus "Km".
    cells[5] = r.Distance < 1000 ? decimalText(r.Distance) + u"m" : formatSignificant(r.Distance / 1000.0) + u"Km";
    cells[6] = withUnit(r.PercentText, u"%");
    cells[7] = symbolName(r.SymbolTable, r.SymbolCode);
    cells[8] = withUnit(r.TemperatureText, u"℃");
    // Path entry p goes to column 9 + p; the four entries of the record layout fill columns 9 to
    // 12.
    for (std::size_t p = 0; p < r.PathText.size(); ++p)
        cells[9 + p] = r.PathText[p].text();
    // The info column stays empty for digital reports.
    if (r.ReportType != DigitalReport)
        cells[13] = r.InfoText.text();
    if (const auto course = wholeValue(r.CourseText.text()))
        cells[14] = decimalText(*course) + u"°";
    // A speed that does not parse, or is zero, leaves the cell empty.
    if (const std::optional<double> speed = parseNumber(r.SpeedText.text()); speed && *speed != 0)
        cells[15] = formatSignificant(*speed * KmhPerKnot) + u"Km/h";
    // Feet become metres: 1000 shows as 1000 × MetresPerFoot plus " m". Zero and NoAltitude leave
    // the cell empty.
    if (const auto altitude = wholeValue(r.AltitudeText.text()); altitude && *altitude != 0 && *altitude != NoAltitude)
        cells[16] = formatSignificant(static_cast<double>(*altitude) * MetresPerFoot) + u" m";
    cells[17] = r.LatitudeText.text();
    cells[18] = r.LongitudeText.text();
    return cells;
}

AprsRow weatherCells(const AprsWeatherData& w)
{
    // The first entry is the empty number column; the 13 entries match WeatherColumns.
    return {std::u16string(),      stationText(w.CallSign, w.Ssid), w.ReceivedAt.stored(),
            w.ReportHead.stored(), w.WindDirection.stored(),       w.WindSpeed.stored(),
            w.WindGust.stored(),   w.Temperature.stored(),         w.RainHour.stored(),
            w.RainDay.stored(),    w.RainMidnight.stored(),        w.Humidity.stored(),
            w.Pressure.stored()};
}

const std::vector<int>& reportColumnTwips()
{
    // 19 widths, one per report column; the weather list below has 13.
    static const std::vector<int> widths{500,  1000, 1000, 2000, 1200, 1200, 1200, 1200, 1200, 1200,
                                         1200, 1200, 1200, 3600, 1000, 1200, 1000, 1400, 1400};
    return widths;
}

const std::vector<int>& weatherColumnTwips()
{
    static const std::vector<int> widths{500, 1000, 2000, 1000, 1200, 1000, 800, 1200, 1200, 1200, 1200, 1000, 1000};
    return widths;
}

AprsGrids buildAprsGrids(const AprsStore& store, const LangTexts& texts)
{
    AprsGrids g;
    for (int grid : {MessageGrid, ReportGrid, WeatherGrid}) {
        const bool weather = grid == WeatherGrid;
        AprsRow& header = g.grids[static_cast<std::size_t>(grid)].header;
        // The message and report grids both take the report headers; only the weather grid has its
        // own.
        for (int c = 0; c < (weather ? WeatherColumns : ReportColumns); ++c)
            header.push_back(texts.text(weather ? WeatherHeaders.at(c) : ReportHeaders.at(c)));
    }
    // The count is clamped to the store's capacity, and a negative count reads as 0, so the loop
    // never indexes past the array.
    const int reports = std::clamp(store.reportCount, 0, AprsStoreCapacity);
    for (int i = 0; i < reports; ++i) {
        const AprsReportData& r = store.reports[static_cast<std::size_t>(i)];
        // Only MessageReport goes to the message grid; every other type, digital included, goes to
        // the report grid.
        g.grids[r.ReportType == MessageReport ? MessageGrid : ReportGrid].rows.push_back(reportCells(r));
    }
    const int weather = std::clamp(store.weatherCount, 0, AprsStoreCapacity);
    for (int i = 0; i < weather; ++i)
        g.grids[WeatherGrid].rows.push_back(weatherCells(store.weather[static_cast<std::size_t>(i)]));
    for (AprsGrid& grid : g.grids) {
        // An empty grid gets one row of empty cells as wide as its header.
        if (grid.rows.empty())
            grid.rows.emplace_back(grid.header.size());
        // Numbering comes after all rows are in, so each grid counts from 1 on its own.
        for (std::size_t row = 0; row < grid.rows.size(); ++row)
            grid.rows[row][0] = decimalText(static_cast<std::int64_t>(row + 1));
    }
    return g;
}

} // namespace qm
