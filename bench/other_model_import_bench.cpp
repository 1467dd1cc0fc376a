// Opening full K212RX files through File > Open, each target under 1 s: a
// data file with every list full and all 200,000 received contacts packed,
// read, checked and dropped; and a record file in the full form, every
// record of every list. The tree is built and imported into the code plug.
// The process's peak resident size is reported beside the time.

#include "files/data_file.h"
#include "files/other_data_files.h"
#include "program/new_code_plug.h"
#include "support/k212rx_files.h"
#include "support/k212rx_record_files.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

using namespace qm;

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Opens the file that write() puts at the path with load, again and again.
template <class Write>
void openRepeatedly(benchmark::State& state, DataFileLoader load, Write write)
{
    test::TempDir folder, config;
    ProgramContext ctx{folder.path(), config.path()};
    test::ScriptedUi ui;
    initAllData(ctx);
    std::filesystem::path path = folder / "k212.dat";
    write(path);
    for (auto _ : state) {
        if (!load(ctx, ui, path, true)) {
            std::string why = ui.texts().empty() ? "" : ui.texts().back();
            state.SkipWithError(("the open failed: " + why).c_str());
            break;
        }
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
    state.counters["peak_rss_mb"] = peakResidentMegabytes();
}

void BM_OpenFullK212RxDataFile(benchmark::State& state)
{
    openRepeatedly(state, &openFileData, [](const std::filesystem::path& path) {
        auto body = test::fullK212Body();
        std::vector<ContactData> received = test::fullReceivedContacts();
        test::writeBytes(path, test::k212DataFile(*body, 1244, 1, {received}));
    });
}

void BM_OpenFullFormK212RxRecordFile(benchmark::State& state)
{
    // The K212RX entry's loader, as the loader of unversioned files calls it.
    openRepeatedly(state, otherModelReaders().front().loadRecordFile, [](const std::filesystem::path& path) {
        auto body = test::fullK212Body();
        k212rx::record_file::Image image(*body);
        image.received = test::fullReceivedContacts();
        test::writeBytes(path, test::k212RecordFile(image));
    });
}

BENCHMARK(BM_OpenFullK212RxDataFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFullFormK212RxRecordFile)->Unit(benchmark::kMillisecond);

} // namespace
