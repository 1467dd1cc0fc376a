// Opening full K212RX files through File > Open, each target under 1 s: a
// data file with every list full and all 200,000 received contacts packed,
// read, checked and dropped; and a record file in the full form, every
// record of every list. The tree is built and imported into the code plug.
// A PL-WQ7 data file with every list full and all 160,000 received
// contacts, which the PL-WQ7 keeps and imports; a K414RX data file of the
// newest version with every list full and all 200,000 received contacts; a
// K393RX data file of the newest version with every list full and all
// 500,000 received contacts, of which the import takes the first 200,000;
// and a K414RXMK data file of the newest version likewise. A PLWQ7S data
// file of the newest version with every list full and all 200,000 received
// contacts, which the PLWQ7S keeps and imports; a WQ900 data file of the
// newest version with every list full and all 300,000 received contacts,
// which its tree carries and of which the import takes the first 200,000.
// The process's peak resident size is reported beside the time.

#include "files/data_file.h"
#include "files/other_data_files.h"
#include "import/other_model_bodies.h"
#include "program/new_code_plug.h"
#include "support/k212rx_files.h"
#include "support/k212rx_record_files.h"
#include "support/k393rx_files.h"
#include "support/k414rx_files.h"
#include "support/k414rxmk_files.h"
#include "support/pl_wq7_files.h"
#include "support/plwq7s_files.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "support/wq900_files.h"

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
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    initAllData(ctx);
    std::filesystem::path path = folder / "k212.dat";
    write(path);
    for (auto _ : state) {
        if (!load(ctx, bodies, ui, path, true)) {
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

void BM_OpenFullPlWq7DataFile(benchmark::State& state)
{
    openRepeatedly(state, &openFileData, [](const std::filesystem::path& path) {
        auto body = test::fullPlWq7Body();
        test::writeBytes(path, test::plWq7DataFile(*body, 1243));
    });
}

void BM_OpenFullK414RxDataFile(benchmark::State& state)
{
    openRepeatedly(state, &openFileData, [](const std::filesystem::path& path) {
        auto body = test::fullK414Body();
        test::writeBytes(path, test::k414DataFile(*body, 1298));
    });
}

void BM_OpenFullK393RxDataFile(benchmark::State& state)
{
    openRepeatedly(state, &openFileData, [](const std::filesystem::path& path) {
        auto body = test::fullK393Body();
        std::vector<ContactData> beyond = test::receivedBeyondKept(300'000);
        test::writeBytes(path, test::k393DataFile(*body, 1053, 1, beyond));
    });
}

void BM_OpenFullK414RxmkDataFile(benchmark::State& state)
{
    openRepeatedly(state, &openFileData, [](const std::filesystem::path& path) {
        auto body = test::fullK414mkBody();
        std::vector<ContactData> beyond = test::receivedBeyondKept(300'000);
        test::writeBytes(path, test::k414mkDataFile(*body, 1299, 1, beyond));
    });
}

void BM_OpenFullPlwq7sDataFile(benchmark::State& state)
{
    openRepeatedly(state, &openFileData, [](const std::filesystem::path& path) {
        auto body = test::fullPlwq7sBody();
        test::writeBytes(path, test::plwq7sDataFile(*body, 1274));
    });
}

void BM_OpenFullWq900DataFile(benchmark::State& state)
{
    openRepeatedly(state, &openFileData, [](const std::filesystem::path& path) {
        auto body = test::fullWq900Body();
        test::writeBytes(path, test::wq900DataFile(*body, 1028));
    });
}

BENCHMARK(BM_OpenFullK212RxDataFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFullFormK212RxRecordFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFullPlWq7DataFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFullK414RxDataFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFullK393RxDataFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFullK414RxmkDataFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFullPlwq7sDataFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFullWq900DataFile)->Unit(benchmark::kMillisecond);

} // namespace
