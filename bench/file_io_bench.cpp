// Saving and opening the data file of a full code plug: every channel, zone,
// scan list and group list in use, 10,000 contacts and 200,000 received
// contacts. Target: under 300 ms each.

#include "copy_counters.h"
#include "files/data_file.h"
#include "import/other_model_bodies.h"
#include "support/code_plugs.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qm;

struct FullCodePlugFile {
    FullCodePlugFile()
    {
        auto plug = test::fullCodePlug();
        *ctx.working = *plug;
        ctx.settings.editionCode = "Soft_English";
        ctx.curFileName = (folder / "full.rdt").u16string();
    }

    test::TempDir folder, config;
    ProgramContext ctx{folder.path(), config.path()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
};

void BM_SaveFullCodePlug(benchmark::State& state)
{
    FullCodePlugFile f;
    bench::CopyCounters counters;
    for (auto _ : state) {
        if (!saveFileData(f.ctx, f.ui))
            state.SkipWithError("the save failed");
    }
    counters.report(state);
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(f.folder / "full.rdt"));
}

void BM_OpenFullCodePlug(benchmark::State& state)
{
    FullCodePlugFile f;
    if (!saveFileData(f.ctx, f.ui))
        state.SkipWithError("the save failed");
    bench::CopyCounters counters;
    for (auto _ : state) {
        if (!openFileData(f.ctx, f.bodies, f.ui, f.folder / "full.rdt", true))
            state.SkipWithError("the open failed");
    }
    counters.report(state);
}

BENCHMARK(BM_SaveFullCodePlug)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFullCodePlug)->Unit(benchmark::kMillisecond);

} // namespace
