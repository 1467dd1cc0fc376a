// The production file of a full code plug: the encode of the export with
// every box ticked, then the file of about 143 million lines (the production
// map and the 128 MiB image, one number a line) written into a temporary
// folder. Target for the file: under 5 s.

#include "program/program_context.h"
#include "radio/image/production_file.h"
#include "support/numbered_texts.h"
#include "support/radio_code_plug.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

namespace qm {
namespace {

struct Setup {
    ProgramContext ctx;
    RadioImage image;
    UnitMap map;
    test::ScriptedUi ui;
    test::NumberedTexts texts;
    AutoTestSummary summary{texts};
    AutoTestBoxes boxes;
    BlockMarkingState marking;

    Setup()
    {
        *ctx.working = *test::fullRadioCodePlug(5);
        boxes.fill(true);
    }
    void encode() { encodeForAutoTest(ctx, marking, image, map, boxes, 936, summary, ui); }
};

void BM_EncodeForProductionFile(benchmark::State& state)
{
    Setup s;
    for (auto _ : state)
        s.encode();
    state.counters["channels"] = s.summary.channelCount();
}
BENCHMARK(BM_EncodeForProductionFile)->Unit(benchmark::kMillisecond);

void BM_WriteProductionFile(benchmark::State& state)
{
    Setup s;
    s.encode();
    test::TempDir dir;
    const auto path = dir / "production.txt";
    for (auto _ : state) {
        if (saveAutoTestFile(path, s.summary, s.map.entries(), s.image.all(), 1252))
            state.SkipWithError("the file was not written");
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(BM_WriteProductionFile)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace qm
