// A full store of received APRS records (256 reports of every kind, 256
// weather reports, every text filled): turned into the three grid models of
// the records window, and exported as CSV (target: under 10 ms each).

#include "aprs/aprs_csv.h"
#include "aprs/ui/aprs_grid_model.h"
#include "support/numbered_texts.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace qm;

// Writes every one of the N units, with no end mark, cycling through 26 letters from first; with
// first u'A', unit 27 gets 'B' (27 % 26 = 1), so each text is as long as its field allows.
template <std::size_t N>
void fill(FixedText<N>& text, char16_t first)
{
    for (std::size_t i = 0; i < N; ++i)
        text.units[i] = static_cast<char16_t>(first + i % 26);
}

std::unique_ptr<AprsStore> fullStore()
{
    auto store = std::make_unique<AprsStore>();
    // Reports cycle through these eight kinds in order, so report i takes kind i % 8 and each kind
    // fills every eighth slot.
    const std::int16_t types[] = {DigitalReport, PositionReport, TelemetryReport, MessageReport,
                                  ThirdPartyReport, StatusReport, NmeaReport, UndefinedReport};
    // Both counts are set to the full capacity directly rather than counted in the loops below.
    store->reportCount = AprsStoreCapacity;
    store->weatherCount = AprsStoreCapacity;
    for (std::size_t i = 0; i < store->reports.size(); ++i) {
        AprsReportData& r = store->reports[i];
        r.InUse = 1;
        r.ReportType = types[i % std::size(types)];
        fill(r.CallSign, u'A');
        r.Ssid = static_cast<std::uint8_t>(i % 16);
        // The symbol table rotates through '/', '\\' and 'D' with i % 3.
        r.SymbolTable = i % 3 == 0 ? '/' : i % 3 == 1 ? '\\' : 'D';
        // 33 + i % 94 keeps the code within printable ASCII, 33 to 126.
        r.SymbolCode = static_cast<std::uint8_t>(33 + i % 94);
        r.Direction = static_cast<std::int16_t>(i);
        // Distances grow by 37 per report; report 255 gets 9,435.
        r.Distance = static_cast<std::int32_t>(i * 37);
        r.PercentText.assign(u"80");
        r.TemperatureText.assign(u"25");
        r.ReceivedAt.assign(u"2025-12-31 23:59:59");
        for (auto& p : r.PathText)
            p.assign(u"WIDE2-1");
        fill(r.InfoText, u'a');
        r.CourseText.assign(u"123");
        r.SpeedText.assign(u"25.5");
        r.AltitudeText.assign(u"035000");
        r.LatitudeText.assign(u"2230.50N");
        r.LongitudeText.assign(u"11403.20E");
    }
    for (AprsWeatherData& w : store->weather) {
        w.InUse = 1;
        fill(w.CallSign, u'W');
        w.ReceivedAt.assign(u"2025-12-31 23:59:59");
        w.ReportHead.assign(u"_1231235");
        w.WindDirection.assign(u"220");
        w.WindSpeed.assign(u"004");
        w.Temperature.assign(u"077");
        w.Pressure.assign(u"10132");
    }
    return store;
}

void BM_DecodeIntoTheThreeModels(benchmark::State& state)
{
    // The store is built once outside the loop, so only the grid build and the three shows are
    // timed.
    const auto store = fullStore();
    const test::NumberedTexts texts;
    // The three models outlive the iterations, so each show lands on a model already holding the
    // previous iteration's grid.
    std::array<AprsGridModel, 3> models;
    for (auto _ : state) {
        const AprsGrids grids = buildAprsGrids(*store, texts);
        // Each grid id indexes both the models and grids.grids, so these three ids must lie in 0
        // to 2.
        for (int g : {MessageGrid, ReportGrid, WeatherGrid})
            models[static_cast<std::size_t>(g)].show(grids.grids[static_cast<std::size_t>(g)]);
        // Summing the row counts and passing them to DoNotOptimize keeps the shows from being
        // optimised away.
        benchmark::DoNotOptimize(models[0].rowCount() + models[1].rowCount() + models[2].rowCount());
    }
}

void BM_CsvExport(benchmark::State& state)
{
    const auto store = fullStore();
    // The grids are built once, so each iteration times only the export, which rewrites the same
    // file.
    const AprsGrids grids = buildAprsGrids(*store, test::NumberedTexts());
    test::TempDir dir;
    for (auto _ : state) {
        // A true (non-zero) result is treated as a failed export here.
        if (exportAprsCsv(dir / "aprs.csv", grids, 1252))
            state.SkipWithError("not written");
    }
}

} // namespace

BENCHMARK(BM_DecodeIntoTheThreeModels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond);
