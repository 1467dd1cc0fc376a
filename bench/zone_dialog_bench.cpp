// Speed of the zone dialog on a full code plug (4,000 channels in use):
// opening it, In of every available channel selected (250 move), Out, the
// four sorts, Up repeated, and Next through all zones. Target: under 20 ms
// per action.

#include "app/grid_view.h"
#include "app/record_editing.h"
#include "codeplug/list_type.h"
#include "editors/channels/ui/member_list_views.h"
#include "editors/channels/ui/zone_dialog.h"
#include "no_tips.h"
#include "offscreen_application.h"
#include "program/program_context.h"
#include "support/code_plugs.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <numeric>

namespace qm {
namespace {

using bench::NoTips;

// Answers the session's grid questions with fixed values and ignores every refresh, so no grid is
// drawn. The current row and the selection end are row 1, 20 rows are visible and every row counts
// as visible.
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

// The offscreen application must exist before applicationDirPath is asked, so it is started here,
// while ctx is being built.
std::filesystem::path programFolder()
{
    bench::offscreenApplication();
    return QCoreApplication::applicationDirPath().toStdString();
}

// config is declared before ctx so that its path exists when ctx is built. The full code plug
// replaces the working one only after all members are built.
struct Bench {
    Bench() { *ctx.working = *test::fullCodePlug(); }
    test::TempDir config;
    ProgramContext ctx{programFolder(), config.path()};
    test::ScriptedUi ui;
    NoTips tips;
    NoGrid grid;
};

// One Bench serves every benchmark and is built on first use, so edit rows and zone contents left
// by one benchmark carry into the next.
Bench& bench()
{
    static Bench b;
    return b;
}

// A dialog open on zone 1, emptied, shown.
struct OpenZone {
    // Zone 1's record is marked invalid before the load, so the dialog opens on an empty zone.
    explicit OpenZone(Bench& b) : session(b.ctx, b.ui, b.grid, dialog, LtZones)
    {
        b.ctx.editState.editListRow[LtZones] = 1;
        b.ctx.working->Zones[0].Valid = 0;
        dialog.model().load(*b.ctx.working, session.position());
        dialog.window().sync();
        dialog.window().show();
        QApplication::processEvents();
    }
    // The window is synced and the lists refreshed after each press, so the timed action includes
    // showing its result.
    void press(int memberControl)
    {
        dialog.editor().press(ZoneMembersBase + memberControl);
        dialog.window().sync();
        dialog.lists().refresh();
    }
    // Selects rows 0 to the available count less one, and that count is taken anew on each call.
    void inAll()
    {
        std::vector<int> rows(static_cast<std::size_t>(dialog.editor().lists().available().count()));
        std::iota(rows.begin(), rows.end(), 0);
        dialog.editor().lists().selectAvailable(rows, 0);
        press(InButton);
    }
    ZoneDialog dialog{bench().ctx, bench().ui, bench().tips};
    RecordEditSession session;
};

void BM_ZoneDialogOpen(benchmark::State& state)
{
    for (auto _ : state)
        OpenZone open(bench());
}
BENCHMARK(BM_ZoneDialogOpen)->Unit(benchmark::kMillisecond);

// Opening is paused, but the dialog's destruction at the end of each pass falls in the timed part.
void BM_ZoneDialogInOfAllSelected(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        OpenZone open(bench());
        state.ResumeTiming();
        open.inAll();
    }
}
BENCHMARK(BM_ZoneDialogInOfAllSelected)->Unit(benchmark::kMillisecond);

void BM_ZoneDialogOutAndSorts(benchmark::State& state)
{
    OpenZone open(bench());
    open.inAll();
    for (auto _ : state) {
        open.dialog.editor().lists().selectMember(0);
        open.press(OutButton);
        for (int order : {0, 1, 4, 5})
            open.press(FirstOrderButton + order);
        state.PauseTiming();
        open.inAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ZoneDialogOutAndSorts)->Unit(benchmark::kMillisecond);

// Member 249 is the last of the 250 moved In. Once Up has carried the current member to row 0, it
// is set back to 249, so each press has a row to move.
void BM_ZoneDialogUp(benchmark::State& state)
{
    OpenZone open(bench());
    open.inAll();
    open.dialog.editor().lists().selectMember(249);
    for (auto _ : state) {
        if (open.dialog.editor().lists().members().current == 0)
            open.dialog.editor().lists().selectMember(249);
        open.press(FirstOrderButton + 2);
    }
}
BENCHMARK(BM_ZoneDialogUp)->Unit(benchmark::kMillisecond);

// The reset reloads the dialog from zone 1 once the edit row reaches ZoneCount, so the row never
// passes the last zone.
void BM_ZoneDialogNext(benchmark::State& state)
{
    OpenZone open(bench());
    open.inAll();
    for (auto _ : state) {
        if (bench().ctx.editState.editListRow[LtZones] >= ZoneCount) {
            bench().ctx.editState.editListRow[LtZones] = 1;
            open.dialog.model().load(*bench().ctx.working, open.session.position());
        }
        open.session.store(StoreMove::Next);
        open.dialog.window().sync();
        open.dialog.lists().refresh();
        QApplication::processEvents();
    }
    if (!bench().ui.messages.empty())
        state.SkipWithError("a store was refused");
}
BENCHMARK(BM_ZoneDialogNext)->Unit(benchmark::kMillisecond)->Iterations(ZoneCount - 1);

} // namespace
} // namespace qm
