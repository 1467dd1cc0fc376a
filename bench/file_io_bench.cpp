// Saving and opening the data file of a full code plug: every channel, zone,
// scan list and group list in use, 10,000 contacts and 200,000 received
// contacts. Target: under 300 ms each. Each runs with the data sets sharing
// their pages (sharing:1) and with plain copies (sharing:0), side by side.

#include "copy_counters.h"
#include "files/data_file.h"
#include "import/other_model_bodies.h"
#include "platform/shared_pages.h"
#include "support/code_plugs.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qm;

// Page sharing as the benchmark's argument asks, for as long as this lives.
class Sharing {
public:
    explicit Sharing(const benchmark::State& state) { allowPageSharing(state.range(0) != 0); }
    ~Sharing() { allowPageSharing(true); }
    Sharing(const Sharing&) = delete;
    Sharing& operator=(const Sharing&) = delete;
};

struct FullCodePlugFile {
    explicit FullCodePlugFile(const benchmark::State& state) : sharing(state)
    {
        auto plug = test::fullCodePlug();
        *ctx.working = *plug;
        ctx.settings.editionCode = "Soft_English";
        ctx.curFileName = (folder / "full.rdt").u16string();
    }

    // The memory the two data sets hold, pages they share counted once.
    void reportDataSets(benchmark::State& state) const
    {
        state.counters["data_set_bytes"] =
            benchmark::Counter(static_cast<double>(heldBytes({ctx.working.get(), ctx.fileImage.get()})),
                               benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    }

    Sharing sharing;
    test::TempDir folder, config;
    ProgramContext ctx{folder.path(), config.path()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
};

void BM_SaveFullCodePlug(benchmark::State& state)
{
    FullCodePlugFile f(state);
    bench::CopyCounters counters;
    for (auto _ : state) {
        if (!saveFileData(f.ctx, f.ui))
            state.SkipWithError("the save failed");
    }
    counters.report(state);
    f.reportDataSets(state);
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(f.folder / "full.rdt"));
}

void BM_OpenFullCodePlug(benchmark::State& state)
{
    FullCodePlugFile f(state);
    if (!saveFileData(f.ctx, f.ui))
        state.SkipWithError("the save failed");
    bench::CopyCounters counters;
    for (auto _ : state) {
        if (!openFileData(f.ctx, f.bodies, f.ui, f.folder / "full.rdt", true))
            state.SkipWithError("the open failed");
    }
    counters.report(state);
    f.reportDataSets(state);
}

BENCHMARK(BM_SaveFullCodePlug)->Unit(benchmark::kMillisecond)->ArgName("sharing")->Arg(1)->Arg(0);
BENCHMARK(BM_OpenFullCodePlug)->Unit(benchmark::kMillisecond)->ArgName("sharing")->Arg(1)->Arg(0);

} // namespace
