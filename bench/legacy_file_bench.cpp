// Opening an older data file of the full layout (every list whole, about
// 40 MB) and exporting a full code plug in the K212RXP layout: every
// channel, zone, scan list and group list in use, 10,000 contacts and
// 200,000 received contacts. Targets: under 1 s to open, under 500 ms to
// export.

#include "files/data_file.h"
#include "files/k212rxp_export.h"
#include "import/other_model_bodies.h"
#include "support/code_plugs.h"
#include "support/legacy_files.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

using namespace qm;

void BM_OpenFullLegacyFile(benchmark::State& state)
{
    test::TempDir folder, config;
    ProgramContext ctx{folder.path(), config.path()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    const std::filesystem::path path = folder / "full.dat";
    {
        auto plug = test::fullCodePlug();
        plug->Globe.Head.Model.assign(u"K414T");
        plug->Globe.Head.Version.assign(u"V101");
        test::setFormatFlags(*plug, test::Full);
        const std::vector<std::uint8_t> bytes = test::legacyFileBytes(*plug);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    for (auto _ : state) {
        if (!openFileData(ctx, bodies, ui, path, true))
            state.SkipWithError("the open failed");
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void BM_ExportFullCodePlug(benchmark::State& state, const char* edition)
{
    test::TempDir folder, config;
    ProgramContext ctx{folder.path(), config.path()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    *ctx.working = *test::fullCodePlug();
    ctx.settings.editionCode = edition;
    const std::filesystem::path path = folder / "export.dat";
    for (auto _ : state) {
        if (!exportFileData(ctx, ui, path))
            state.SkipWithError("the export failed");
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

BENCHMARK(BM_OpenFullLegacyFile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportFullCodePlug, packed_contacts, "Soft_English")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportFullCodePlug, plain_contacts, "Soft_German")->Unit(benchmark::kMillisecond);

} // namespace
