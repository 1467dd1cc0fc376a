// Speed of refilling the 21 list grids after the whole data set changed,
// with every list full: the refill itself, the refill with the shown grid
// painted, and (for comparison) formatting every cell of every grid.

#include "app/lang_texts.h"
#include "app/program_context.h"
#include "app/ui/list_grids.h"
#include "codeplug/grid_cells.h"
#include "codeplug/grid_layout.h"

#include <QApplication>
#include <QTableView>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace qm {
namespace {

QApplication& application()
{
    static int argc = 1;
    static char name[] = "list_grids_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *app;
}

std::u16string nameOf(const char* prefix, int i)
{
    std::string s = prefix + std::to_string(i);
    return {s.begin(), s.end()};
}

// Every list in use, the received contacts' first page full.
void fillEveryList(DataSet& d)
{
    for (int i = 0; i < ChannelCount; ++i) {
        ChannelData& ch = d.Channels[i];
        ch.Valid = 1;
        ch.ID = static_cast<std::int16_t>(i + 1);
        ch.RX_Fre = 400 + i * 0.0125;
        ch.Dup = static_cast<std::int16_t>(i % 3);
        ch.Offset_Fre = 5;
        ch.Type = static_cast<std::int16_t>(i % 4);
        ch.Dec_Type = 1;
        ch.Dec_CTCSS = static_cast<std::int16_t>(i % 52);
        ch.Enc_Type = 2;
        ch.Enc_DCS = 0x13;
        ch.Call_ID = i % ContactCount;
        ch.Own_ID = static_cast<std::int16_t>(i % RadioIdCount);
        ch.Name.assignWithNul(nameOf("Channel ", i));
    }
    for (int i = 0; i < ContactCount; ++i) {
        d.Contacts[i].Valid = 1;
        d.Contacts[i].Code = 1000 + i;
        d.Contacts[i].Name.assignWithNul(nameOf("Contact ", i));
    }
    for (int i = 0; i < RxContactPageRows; ++i) {
        d.RxContacts[i].Valid = 1;
        d.RxContacts[i].Code = 2000000 + i;
        d.RxContacts[i].Name.assignWithNul(nameOf("Heard ", i));
        d.RxContacts[i].City.assignWithNul(u"Somewhere");
    }
    for (int i = 0; i < GroupListCount; ++i) {
        GCallData& g = d.GroupLists[i];
        g.Valid = 1;
        g.G_Name.assignWithNul(nameOf("Group ", i));
        g.G_Count = GCallData::MaxMembers;
        for (int k = 0; k < GCallData::MaxMembers; ++k)
            g.ContactID[k] = (i * 64 + k) % ContactCount;
    }
    for (int i = 0; i < ZoneCount; ++i) {
        d.Zones[i].Valid = 1;
        d.Zones[i].CHs = 10;
        d.Zones[i].ZoneName.assignWithNul(nameOf("Zone ", i));
        d.RadioIDs[i].Valid = 1;
        d.RadioIDs[i].Name.assignWithNul(nameOf("ID ", i));
        d.ScanLists[i].Valid = 1;
        d.ScanLists[i].Name.assignWithNul(nameOf("Scan ", i));
        d.RoamChannels[i].Valid = 1;
        d.AutoRepFreqs[i] = 0.6;
    }
}

// The folder of the benchmark program, which holds the program's data files.
std::filesystem::path programFolder()
{
    application();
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
    ProgramContext ctx{programFolder()};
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
