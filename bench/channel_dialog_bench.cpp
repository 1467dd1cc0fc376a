// Speed of the channel dialog on a full code plug (4,000 channels in use,
// every list full): opening it on the first channel, and Next, which stores
// the row shown (checks, upkeep) and shows the next one, stepped through
// the whole channel list. Target: under 30 ms per step.

#include "app/grid_view.h"
#include "app/record_editing.h"
#include "codeplug/list_type.h"
#include "editors/channels/ui/channel_dialog.h"
#include "no_tips.h"
#include "offscreen_application.h"
#include "program/program_context.h"
#include "support/code_plugs.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace qm {
namespace {

using bench::NoTips;

// Answers row 1 as both the current row and the selection end, 20 visible rows and every row
// visible, and ignores every redraw, select and scroll request, so an edit session can run without
// a real grid.
class NoGrid final : public GridView {
public:
    int currentRow(int) const override { return 1; }
    int selectionEndRow(int) const override { return 1; }
    int visibleRowCount(int) const override { return 20; }
    bool isRowVisible(int, int) const override { return true; }
    void reShowGridRow(int, int) override {}
    void reShowGridRows(int, int, int) override {}
    void reShowGridData(int) override {}
    void selectRow(int, int) override {}
    void setTopRow(int, int) override {}
};

// The offscreen application is started first because applicationDirPath needs a QCoreApplication;
// ctx's initialiser calls this.
std::filesystem::path programFolder()
{
    bench::offscreenApplication();
    return QCoreApplication::applicationDirPath().toStdString();
}

// config is declared before ctx, so the temporary folder exists when ctx is built with its path;
// the constructor body then copies the full code plug in.
struct Bench {
    Bench() { *ctx.working = *test::fullCodePlug(); }
    test::TempDir config;
    ProgramContext ctx{programFolder(), config.path()};
    test::ScriptedUi ui;
    NoTips tips;
    NoGrid grid;
    ChannelEditorMemory memory;
};

// One Bench, built on first use, is shared by both benchmarks, so the edit row and the plug carry
// over from one to the next.
Bench& bench()
{
    static Bench b;
    return b;
}

void BM_ChannelDialogOpen(benchmark::State& state)
{
    Bench& b = bench();
    for (auto _ : state) {
        // The row is put back to 1 on each pass, so every timed opening starts on the first
        // channel.
        b.ctx.editState.editListRow[LtChannels] = 1;
        ChannelDialog dialog(b.ctx, b.ui, b.tips, b.memory, ContactPicker{});
        RecordEditSession session(b.ctx, b.ui, b.grid, dialog, LtChannels);
        dialog.model().load(*b.ctx.working, session.position());
        dialog.window().sync();
        dialog.window().show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ChannelDialogOpen)->Unit(benchmark::kMillisecond);

void BM_ChannelDialogNext(benchmark::State& state)
{
    Bench& b = bench();
    b.ctx.editState.editListRow[LtChannels] = 1;
    ChannelDialog dialog(b.ctx, b.ui, b.tips, b.memory, ContactPicker{});
    RecordEditSession session(b.ctx, b.ui, b.grid, dialog, LtChannels);
    dialog.model().load(*b.ctx.working, session.position());
    dialog.window().sync();
    dialog.window().show();
    QApplication::processEvents();
    for (auto _ : state) {
        // Past the last channel the row wraps to 1 and the first channel is loaded again.
        if (b.ctx.editState.editListRow[LtChannels] >= ChannelCount) {  // round again from the top
            b.ctx.editState.editListRow[LtChannels] = 1;
            dialog.model().load(*b.ctx.working, session.position());
        }
        session.store(StoreMove::Next);
        dialog.window().sync();
        QApplication::processEvents();
    }
    // A refused store leaves a message in the scripted UI; it is checked only after the loop.
    if (!b.ui.messages.empty())
        state.SkipWithError("a store was refused");
}
// With each Next moving one row, ChannelCount - 1 steps from row 1 walk the list exactly once, so
// the wrap above only matters on a longer run.
BENCHMARK(BM_ChannelDialogNext)->Unit(benchmark::kMillisecond)->Iterations(ChannelCount - 1);

} // namespace
} // namespace qm
