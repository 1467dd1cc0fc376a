// CSV files of the full code plug (every channel, zone, scan list and group
// list in use, 10,000 contacts, 200,000 received contacts): the received
// contacts alone exported and imported (target: 2 s each), and every list
// as a list file and its 23 files.

#include "codeplug/default_channel.h"
#include "csv/csv_export.h"
#include "csv/csv_import.h"
#include "program/program_context.h"
#include "support/code_plugs.h"
#include "support/numbered_texts.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qm;
using namespace qm::csv;

struct Fixture {
    Fixture()
    {
        source.working = test::fullCodePlug();
        initDefaultChannel(target.defaultChannel, target.band.Limits);
    }

    ExportSource exportSource() { return exportSourceOf(source, texts); }

    test::NumberedTexts texts;
    test::ScriptedUi ui;
    test::TempDir dir;
    ProgramContext source;
    ProgramContext target;
};

void BM_ExportReceivedContacts(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        if (!exportToFile(f.exportSource(), f.ui, KindIdDatabase, f.dir / "rx.csv"))
            state.SkipWithError("not written");
    }
}

void BM_ImportReceivedContacts(benchmark::State& state)
{
    Fixture f;
    exportToFile(f.exportSource(), f.ui, KindIdDatabase, f.dir / "rx.csv");
    ChosenFiles files;
    files[KindIdDatabase] = (f.dir / "rx.csv").u16string();
    ImportRun run(f.target, f.texts, f.ui);
    for (auto _ : state) {
        if (importChosenFiles(run, files) != RunResult::Completed)
            state.SkipWithError("not read");
    }
    if (run.copies().RxContacts[RxContactCount - 1].Valid != 1)
        state.SkipWithError("the last received contact is missing");
}

void BM_ExportAllLists(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        if (!exportToFileList(f.exportSource(), f.ui, f.dir / "all.LST"))
            state.SkipWithError("not written");
    }
}

void BM_ImportAllLists(benchmark::State& state)
{
    Fixture f;
    exportToFileList(f.exportSource(), f.ui, f.dir / "all.LST");
    ImportRun run(f.target, f.texts, f.ui);
    for (auto _ : state) {
        if (importListFile(run, f.dir / "all.LST") != RunResult::Completed)
            state.SkipWithError("not read");
    }
}

BENCHMARK(BM_ExportReceivedContacts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportReceivedContacts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportAllLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportAllLists)->Unit(benchmark::kMillisecond);

} // namespace
