// Speed of the signalling windows on a full code plug (4,000 channels in
// use, every signalling list full): opening the alert window with its two
// channel lists (target under 100 ms), and OK of the DTMF and 2-tone
// windows with the reference upkeep over every channel and the refill of
// the channel grid (target under 50 ms each); opening the 5-tone window,
// and leaving its own-ID box, which stores everything and shows all 100
// encode rows and every list again (target under 30 ms each).

#include "app/ui/list_grids.h"
#include "codeplug/list_type.h"
#include "editors/signalling/ui/alert_form.h"
#include "editors/signalling/ui/dtmf_form.h"
#include "editors/signalling/ui/five_tone_form.h"
#include "editors/signalling/ui/two_tone_form.h"
#include "no_tips.h"
#include "offscreen_application.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/code_plugs.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace qm {
namespace {

std::filesystem::path programFolder()
{
    bench::offscreenApplication();
    return QCoreApplication::applicationDirPath().toStdString();
}

struct Bench {
    Bench()
    {
        *ctx.working = *test::fullCodePlug();
        grids.setUpGrids();
        grids.showListByData();
        // The channel grid on screen, as in the main window.
        mainWindow.resize(1200, 800);
        grids.grid(LtChannels)->resize(mainWindow.size());
        grids.grid(LtChannels)->show();
        mainWindow.show();
        QApplication::processEvents();
        // Every text read once, as after the first opening.
        AlertForm warmUp(ctx, texts, tips);
    }
    test::TempDir config;
    ProgramContext ctx{programFolder(), config.path()};
    ProgramLangTexts texts{ctx};
    test::ScriptedUi ui;
    bench::NoTips tips;
    QWidget mainWindow;
    ListGrids grids{ctx, &mainWindow};

    std::function<void(GridRefills)> refill()
    {
        return [this](GridRefills refills) { refills.forEach([this](int t) { grids.reShowGridData(t); }); };
    }
};

Bench& bench()
{
    static Bench b;
    return b;
}

void BM_AlertFormOpenAndShow(benchmark::State& state)
{
    Bench& b = bench();
    for (auto _ : state) {
        AlertForm form(b.ctx, b.texts, b.tips);
        form.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_AlertFormOpenAndShow)->Unit(benchmark::kMillisecond);

// OK alone: the window is opened outside the measured time.
template <class Form, class... Args>
void measureOk(benchmark::State& state, Args&... args)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<Form>(args...);
        auto* ok = form->template findChild<QPushButton*>(QStringLiteral("CommandOK"));
        state.ResumeTiming();
        ok->click();
        QApplication::processEvents();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}

void BM_DtmfFormOk(benchmark::State& state)
{
    Bench& b = bench();
    auto refill = b.refill();
    measureOk<DtmfForm>(state, b.ctx, b.texts, b.ui, b.tips, refill);
}
BENCHMARK(BM_DtmfFormOk)->Unit(benchmark::kMillisecond);

void BM_TwoToneFormOk(benchmark::State& state)
{
    Bench& b = bench();
    auto refill = b.refill();
    measureOk<TwoToneForm>(state, b.ctx, b.texts, b.tips, refill);
}
BENCHMARK(BM_TwoToneFormOk)->Unit(benchmark::kMillisecond);

std::unique_ptr<FiveToneForm> fiveToneForm(Bench& b)
{
    return std::make_unique<FiveToneForm>(b.ctx, b.texts, b.ui, b.tips, b.refill(),
                                          [](QWidget&, SpecialCallHost&, SpecialCallTarget) {});
}

void BM_FiveToneFormOpenAndShow(benchmark::State& state)
{
    Bench& b = bench();
    for (auto _ : state) {
        auto form = fiveToneForm(b);
        form->show();
        QApplication::processEvents();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FiveToneFormOpenAndShow)->Unit(benchmark::kMillisecond);

void BM_FiveToneLeaveOwnId(benchmark::State& state)
{
    Bench& b = bench();
    auto form = fiveToneForm(b);
    form->show();
    QApplication::processEvents();
    auto* ownId = form->findChild<QLineEdit*>(QStringLiteral("Text2"));
    for (auto _ : state) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(ownId, &out);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FiveToneLeaveOwnId)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
