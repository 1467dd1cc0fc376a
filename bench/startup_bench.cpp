// Start-up to the main window shown, with the default code plug, on the
// offscreen platform. The program folder is the benchmark's own folder,
// beside which the build puts the language files, as beside the program;
// the configuration folder a fresh one.

#include "app/help_tips.h"
#include "app/program_state.h"
#include "app/ui/main_window.h"
#include "app/ui/program_start.h"
#include "app/ui/qt_user_interface.h"
#include "copy_counters.h"
#include "offscreen_application.h"
#include "support/temp_dir.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

void StartupToMainWindowShown(benchmark::State& state)
{
    QApplication& app = qm::bench::offscreenApplication();
    const std::filesystem::path folder(QCoreApplication::applicationDirPath().toStdU16String());
    const qm::StartupServices services = qm::systemStartupServices();
    const qm::test::TempDir config;
    qm::bench::CopyCounters counters;
    for (auto _ : state) {
        auto program = std::make_unique<qm::ProgramState>(folder, config.path());
        qm::QtUserInterface ui(program->ctx);
        qm::HelpTips helpTips(program->ctx);
        auto window = qm::startProgram(*program, ui, helpTips, services);
        app.processEvents();  // laid out and painted
        benchmark::DoNotOptimize(window.get());

        state.PauseTiming();
        window.reset();
        program.reset();
        state.ResumeTiming();
    }
    counters.report(state);
}
BENCHMARK(StartupToMainWindowShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
