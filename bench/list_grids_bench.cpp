// Speed of refilling the 21 list grids after the whole data set changed,
// with every list full: the refill itself, the refill with the shown grid
// painted, and (for comparison) formatting every cell of every grid.

#include "app/ui/list_grids.h"
#include "codeplug/grid_cells.h"
#include "codeplug/grid_layout.h"
#include "offscreen_application.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/code_plugs.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QTableView>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace qm {
namespace {

// Every list full, and channels with every kind of tone and offset, so the
// cells take each of their formatting paths.
void fillEveryList(DataSet& d)
{
    d = *test::fullCodePlug();
    for (int i = 0; i < ChannelCount; ++i) {
        ChannelData& ch = d.Channels[i];
        ch.Dup = static_cast<std::int16_t>(i % 3);
        ch.Type = static_cast<std::int16_t>(i % 4);
        ch.Dec_Type = 1;
        ch.Dec_CTCSS = static_cast<std::int16_t>(i % 52);
        ch.Enc_Type = 2;
        ch.Enc_DCS = 0x13;
        ch.Own_ID = static_cast<std::int16_t>(i % RadioIdCount);
    }
    d.AutoRepFreqs.fill(0.6);
}

// The folder of the benchmark program, which holds the program's data files.
std::filesystem::path programFolder()
{
    bench::offscreenApplication();
    return QCoreApplication::applicationDirPath().toStdString();
}

struct Bench {
    Bench()
    {
        fillEveryList(*ctx.working);
        window.resize(1280, 800);
        grids.setUpGrids();
        QTableView* channels = grids.grid(0);
        channels->setGeometry(0, 0, 1280, 800);
        channels->show();
        window.show();
        QApplication::processEvents();
    }
    test::TempDir config;
    ProgramContext ctx{programFolder(), config.path()};
    QWidget window;
    ListGrids grids{ctx, &window};
};

Bench& bench()
{
    static Bench b;
    return b;
}

void BM_ShowListByData(benchmark::State& state)
{
    Bench& b = bench();
    for (auto _ : state)
        b.grids.showListByData();
}
BENCHMARK(BM_ShowListByData)->Unit(benchmark::kMillisecond);

void BM_ShowListByDataAndPaint(benchmark::State& state)
{
    Bench& b = bench();
    QTableView* shown = b.grids.grid(0);
    for (auto _ : state) {
        b.grids.showListByData();
        shown->viewport()->repaint();
    }
}
BENCHMARK(BM_ShowListByDataAndPaint)->Unit(benchmark::kMillisecond);

void BM_FormatEveryCell(benchmark::State& state)
{
    Bench& b = bench();
    ProgramLangTexts texts(b.ctx);
    GridCellSource source{*b.ctx.working, texts, 0, 0};
    for (auto _ : state) {
        std::size_t characters = 0;
        for (int t = 0; t < 21; ++t) {
            const GridLayout& layout = gridLayout(t);
            for (int row = 1; row <= layout.dataRows; ++row) {
                for (int column = 1; column <= layout.columns - 2; ++column)
                    characters += gridCellText(source, t, row, column).size();
            }
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_FormatEveryCell)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
