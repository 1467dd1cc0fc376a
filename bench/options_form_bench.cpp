// Speed of opening the optional settings: the model's opening and show
// step (every list of the code plug full: 250 zones, 100 FM channels, 250
// repeater offsets, 64 roaming zones), and the whole window opened and
// shown on the offscreen platform.

#include "editors/options/options_model.h"
#include "editors/options/ui/options_form.h"
#include "no_tips.h"
#include "offscreen_application.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/code_plugs.h"
#include "support/temp_dir.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace qm {
namespace {

using bench::NoTips;

std::filesystem::path programFolder()
{
    bench::offscreenApplication();
    return QCoreApplication::applicationDirPath().toStdString();
}

struct Bench {
    Bench()
    {
        *ctx.working = *test::fullCodePlug();
        for (int i = 0; i < AutoRepFreqCount; ++i)
            ctx.working->AutoRepFreqs[static_cast<std::size_t>(i)] = 0.1 + 0.01 * i;
        for (auto& zone : ctx.working->RoamZones)
            zone.Valid = 1;
        for (int s : {5, 6, 7, 8})
            ctx.settings.extendedOptions[static_cast<std::size_t>(s)] = 1;
        // Every text read once, as after the first opening.
        OptionsModel(ctx, texts).open();
    }
    test::TempDir config;
    ProgramContext ctx{programFolder(), config.path()};
    ProgramLangTexts texts{ctx};
    NoTips tips;
};

Bench& bench()
{
    static Bench b;
    return b;
}

void BM_OptionsModelOpen(benchmark::State& state)
{
    Bench& b = bench();
    for (auto _ : state) {
        OptionsModel model(b.ctx, b.texts);
        model.open();
        benchmark::DoNotOptimize(model.choice(0).selected);
    }
}
BENCHMARK(BM_OptionsModelOpen)->Unit(benchmark::kMillisecond);

void BM_OptionsFormOpenAndShow(benchmark::State& state)
{
    Bench& b = bench();
    for (auto _ : state) {
        OptionsForm form(b.ctx, b.texts, b.tips, {});
        form.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OptionsFormOpenAndShow)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
