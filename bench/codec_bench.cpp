// Encode and decode of a full code plug with "Other Data": 4,000 channels,
// 250 zones of 250 members, 250 radio IDs, 128 address-book entries, 100
// prepared SMS, 101 FM channels, 250 scan lists and receive group lists,
// 10,000 contacts, the key tables, the options, the 5-tone, 2-tone, DTMF,
// alarm and one-touch settings, APRS and the roaming tables. Target: under
// 100 ms each. Clearing the 128 MiB radio image before a read or a write:
// target under 50 ms.

#include "copy_counters.h"
#include "program/program_context.h"
#include "radio/image/whole_image.h"
#include "support/radio_code_plug.h"
#include "support/scripted_ui.h"

#include <benchmark/benchmark.h>

namespace qm {
namespace {

constexpr int NameCodePage = 936;

struct Setup {
    ProgramContext ctx;
    RadioImage image;
    UnitMap plan;
    test::ScriptedUi ui;

    Setup() { *ctx.working = *test::fullRadioCodePlug(5); }
    bool encode()
    {
        image.clear();
        plan.clear();
        return encodeForWrite(ctx, BlockMarkingState{}, *ctx.working, image, marksInto(plan), {0, 1}, NameCodePage, ui);
    }
};

void BM_EncodeFullCodePlug(benchmark::State& state)
{
    Setup s;
    bench::CopyCounters counters;
    for (auto _ : state) {
        if (!s.encode())
            state.SkipWithError("encode failed");
    }
    counters.report(state);
}
BENCHMARK(BM_EncodeFullCodePlug)->Unit(benchmark::kMillisecond);

// The end of a read: the decode into a scratch set of the parts the
// decoders use and its commit.
void BM_DecodeFullCodePlug(benchmark::State& state)
{
    Setup s;
    s.encode();
    RadioBand band{u"UHF{400 - 480 MHz}", 0};
    bench::CopyCounters counters;
    for (auto _ : state) {
        if (!decodeRadioRead(s.ctx, s.image, band, {0, 1}, NameCodePage, s.ui))
            state.SkipWithError("decode failed");
    }
    counters.report(state);
}
BENCHMARK(BM_DecodeFullCodePlug)->Unit(benchmark::kMillisecond);

void BM_ClearRadioImage(benchmark::State& state)
{
    RadioImage image;
    bench::CopyCounters counters;
    for (auto _ : state) {
        state.PauseTiming();
        for (std::uint32_t a = 0; a < RadioAddressSpace; a += 4096)
            image.put(a, 0xA5);
        state.ResumeTiming();
        image.clear();
    }
    counters.report(state);
}
BENCHMARK(BM_ClearRadioImage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
