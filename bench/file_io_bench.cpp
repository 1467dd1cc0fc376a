// Saving and opening the data file of a full code plug: every channel, zone,
// scan list and group list in use, 10,000 contacts and 200,000 received
// contacts. Target: under 300 ms each. Each runs with the data sets sharing
// their pages (sharing:1) and with plain copies (sharing:0); the SideBySide
// benchmarks run both in turn within each iteration and give the ratio.

#include "copy_counters.h"
#include "files/data_file.h"
#include "import/other_model_bodies.h"
#include "platform/shared_pages.h"
#include "support/code_plugs.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

namespace {

using namespace qm;

// Page sharing on or off, for as long as this lives.
class Sharing {
public:
    explicit Sharing(bool on) { allowPageSharing(on); }
    ~Sharing() { allowPageSharing(true); }
    Sharing(const Sharing&) = delete;
    Sharing& operator=(const Sharing&) = delete;
};

// A full code plug saved once, so that the two sets are as an open leaves
// them: views of one base with sharing, plain copies without.
struct FullCodePlugFile {
    explicit FullCodePlugFile(bool sharingOn) : sharing(sharingOn)
    {
        Sharing on(sharing);
        auto plug = test::fullCodePlug();
        *ctx.working = *plug;
        ctx.settings.editionCode = "Soft_English";
        ctx.curFileName = file().u16string();
        saved = saveFileData(ctx, ui);
    }

    std::filesystem::path file() const { return folder / "full.rdt"; }

    // The memory the two data sets hold, pages they share counted once.
    void reportDataSets(benchmark::State& state) const
    {
        state.counters["data_set_bytes"] =
            benchmark::Counter(static_cast<double>(heldBytes({ctx.working.get(), ctx.fileImage.get()})),
                               benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    }

    bool sharing;
    test::TempDir folder, config;
    ProgramContext ctx{folder.path(), config.path()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    bool saved = false;
    std::size_t edits = 0;
};

// A save after an edit: one channel's receive frequency moves a step.
bool editAndSave(FullCodePlugFile& f)
{
    auto& channels = f.ctx.working->Channels;
    channels[f.edits++ % channels.size()].RX_Fre += 0.0125;
    return saveFileData(f.ctx, f.ui);
}

bool open(FullCodePlugFile& f) { return openFileData(f.ctx, f.bodies, f.ui, f.file(), true); }

using Operation = bool (*)(FullCodePlugFile&);

void onePath(benchmark::State& state, Operation operation)
{
    FullCodePlugFile f(state.range(0) != 0);
    if (!f.saved)
        state.SkipWithError("the save failed");
    Sharing on(f.sharing);
    bench::CopyCounters counters;
    for (auto _ : state) {
        if (!operation(f))
            state.SkipWithError("the operation failed");
    }
    counters.report(state);
    f.reportDataSets(state);
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(f.file()));
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Both paths in turn, their order swapped each iteration, so that whatever
// else the machine does weighs on both alike: the median milliseconds of
// each and the median of the ratios, shared to plain.
void sideBySide(benchmark::State& state, Operation operation)
{
    FullCodePlugFile shared(true), plain(false);
    if (!shared.saved || !plain.saved)
        state.SkipWithError("the save failed");
    std::vector<double> sharedMs, plainMs, ratios;
    for (auto _ : state) {
        for (FullCodePlugFile* f : state.iterations() % 2 ? std::array{&shared, &plain} : std::array{&plain, &shared}) {
            Sharing on(f->sharing);
            const auto start = std::chrono::steady_clock::now();
            if (!operation(*f))
                state.SkipWithError("the operation failed");
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            (f->sharing ? sharedMs : plainMs).push_back(took.count());
        }
        ratios.push_back(sharedMs.back() / plainMs.back());
    }
    if (ratios.empty())
        return;
    state.counters["shared_ms"] = median(sharedMs);
    state.counters["plain_ms"] = median(plainMs);
    state.counters["ratio"] = median(ratios);
}

void BM_SaveFullCodePlug(benchmark::State& state) { onePath(state, editAndSave); }
void BM_OpenFullCodePlug(benchmark::State& state) { onePath(state, open); }
void BM_SaveSideBySide(benchmark::State& state) { sideBySide(state, editAndSave); }
void BM_OpenSideBySide(benchmark::State& state) { sideBySide(state, open); }

BENCHMARK(BM_SaveFullCodePlug)->Unit(benchmark::kMillisecond)->ArgName("sharing")->Arg(1)->Arg(0);
BENCHMARK(BM_OpenFullCodePlug)->Unit(benchmark::kMillisecond)->ArgName("sharing")->Arg(1)->Arg(0);
BENCHMARK(BM_SaveSideBySide)->Unit(benchmark::kMillisecond)->MinTime(5);
BENCHMARK(BM_OpenSideBySide)->Unit(benchmark::kMillisecond)->MinTime(5);

} // namespace
