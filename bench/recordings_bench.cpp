// The recording list built from a full directory of 50,000 units: many
// recordings share a start time, and the grouping by time distance is on.

#include "recordings/record_list.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace qm;

// A fixed seed of 11 gives every run and every argument the same random sequence, so timings
// compare across runs. Bytes 0 and 1 hold the unit's index, low byte first.
std::vector<ToolUnit> directory(int count, int distinctTimes)
{
    std::mt19937 random(11);
    std::vector<ToolUnit> units(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ToolUnit& u = units[static_cast<std::size_t>(i)];
        u.index = i;
        auto& d = u.data;
        d[0] = static_cast<std::uint8_t>(i);
        d[1] = static_cast<std::uint8_t>(i >> 8);
        d[4] = static_cast<std::uint8_t>(5 + random() % 100);
        d[6] = 0xE8;  // 2024
        d[7] = 0x07;
        // The slot counts minutes. Slot 1500 gives month 1, day 2 (1 + 1500 / 1440 % 28), hour 1
        // (1500 / 60 % 24) and minute 0. Days stop at 28, so every month has each day.
        const int slot = static_cast<int>(random() % static_cast<unsigned>(distinctTimes));
        d[8] = static_cast<std::uint8_t>(1 + slot / (28 * 24 * 60) % 12);
        d[9] = static_cast<std::uint8_t>(1 + slot / (24 * 60) % 28);
        d[10] = static_cast<std::uint8_t>(slot / 60 % 24);
        d[11] = static_cast<std::uint8_t>(slot % 60);
        d[12] = static_cast<std::uint8_t>(random() % 2 * 30);
        d[13] = static_cast<std::uint8_t>(random() % 5);
        d[14] = static_cast<std::uint8_t>(random() % 2);
        d[28] = 'A';
        d[29] = '0';
    }
    return units;
}

// The argument sets how many start times the 50,000 units share, so 50 gives about 1,000 units to
// each time. The directory and filter are set once, and only buildRecordList is timed.
void BM_BuildRecordList(benchmark::State& state)
{
    const std::vector<ToolUnit> units = directory(50000, static_cast<int>(state.range(0)));
    RecordFilter filter;
    filter.byTime2 = 1;
    filter.startDuration = 0;
    filter.startInterval = 0;
    filter.endInterval = 120;
    for (auto _ : state) {
        std::vector<RecordInfo> list = buildRecordList(units, RecordFormat::Files, filter);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetLabel("50,000 units, " + std::to_string(state.range(0)) + " distinct start times");
}
BENCHMARK(BM_BuildRecordList)->Arg(50)->Arg(2000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
