// A full read of the radio's APRS log (256 analog and 256 digital records:
// 2 counts, 512 units, 4,096 content pieces) through the real serial link,
// against the simulated radio paced like a line at 921,600 baud; then the
// log turned into the records window's store.
//
// Counters of FullRead:
// - requests: the frames of one read ("kaprs" to the last content piece);
// - wire_ms, transfer_ms, time_ratio: the wire time of those frames and
//   their answers (10 bits a byte), the read's time from its first frame to
//   its end, and their ratio (goal: 1.10 at most);
// - cpu_us_per_request, user_us_per_request, kernel_us_per_request: the
//   program thread's CPU time per request, in its own code and Qt's event
//   loop, and in the kernel.
// DecodeLog times decodeAprsLog on the same full log.

#include "offscreen_application.h"
#include "link_figures.h"
#include "platform/utf8.h"
#include "radio/link/qt/aprs_read.h"
#include "recordings/aprs/aprs_log_decode.h"
#include "support/simulated_radio.h"
#include "support/simulated_radio_aprs.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>

#include <string_view>

namespace qm {
namespace {

using bench::Clock;
using bench::ThreadTimes;
using bench::threadTimes;

std::vector<test::AprsEntry> fullList(bool digital)
{
    std::vector<test::AprsEntry> list(AprsListCapacity);
    for (std::size_t i = 0; i < list.size(); ++i) {
        test::AprsEntry& e = list[i];
        for (std::size_t k = 0; k < e.content.size(); ++k)
            e.content[k] = static_cast<std::uint8_t>('0' + (i + k) % 75);
        if (digital) {
            const std::string_view info = "$GPRMC,092750,A,48.5,N,11.5,E,22.4,84.4,230394,";
            std::ranges::copy(info, e.content.begin() + 5);
            e.unit[5] = static_cast<std::uint8_t>(i);
        } else {
            std::ranges::copy(std::string_view("BG5ABC"), e.unit.begin() + 2);
            e.unit[19] = static_cast<std::uint8_t>(i % 8);
        }
    }
    return list;
}

// The answer length of a frame of the APRS read.
std::size_t answerLength(const std::vector<std::uint8_t>& frame)
{
    switch (frame.front()) {
    case 'k': return 3;
    case 'X': return 6;
    case 'V': return 38;
    case 'M': return 44;
    default: return 0;  // "END": not waited for
    }
}

void FullRead(benchmark::State& state)
{
    bench::offscreenApplication();
    test::SimulatedRadio radio;
    radio.aprs().setLists(fullList(false), fullList(true));
    radio.setBaudRate(bench::LinkBaud);
    AprsRead read;
    bool ok = false;
    QEventLoop loop;
    read.onEnd = [&](AprsRead::End end) {
        ok = end.ok;
        loop.quit();
    };

    double wire = 0;
    double spent = 0;
    std::size_t requests = 0;
    ThreadTimes cpu;
    for (auto _ : state) {
        const std::size_t first = radio.frameCount();
        if (read.start(fromUtf8(radio.portPath())) != PortProblem::None) {
            state.SkipWithError("the port did not open");
            return;
        }
        // From the first frame on: the start waits 100 ms on purpose.
        while (radio.frameCount() == first)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const ThreadTimes before = threadTimes();
        const auto start = Clock::now();
        loop.exec();
        const auto took = Clock::now() - start;
        const ThreadTimes after = threadTimes();
        if (!ok) {
            state.SkipWithError("the read failed");
            return;
        }
        const auto frames = radio.frames();
        for (std::size_t i = first; i < frames.size(); ++i) {
            const std::size_t answer = answerLength(frames[i]);
            requests += answer > 0;
            wire += static_cast<double>(frames[i].size() + answer) * bench::SecondsPerByte;
        }
        spent += std::chrono::duration<double>(took).count();
        cpu.user += after.user - before.user;
        cpu.system += after.system - before.system;
    }
    const double runs = static_cast<double>(state.iterations());
    const double perRequest = 1e6 / static_cast<double>(std::max<std::size_t>(requests, 1));
    state.counters["requests"] = static_cast<double>(requests) / runs;
    state.counters["wire_ms"] = wire * 1e3 / runs;
    state.counters["transfer_ms"] = spent * 1e3 / runs;
    state.counters["time_ratio"] = spent / wire;
    state.counters["cpu_us_per_request"] = (cpu.user + cpu.system) * perRequest;
    state.counters["user_us_per_request"] = cpu.user * perRequest;
    state.counters["kernel_us_per_request"] = cpu.system * perRequest;
}
BENCHMARK(FullRead)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void DecodeLog(benchmark::State& state)
{
    AprsRadioLog log;
    const auto analog = fullList(false);
    const auto digital = fullList(true);
    ListTables& t = log.tables;
    t.countA = t.countB = static_cast<std::int32_t>(AprsListCapacity);
    t.unitsA.resize(AprsListCapacity);
    t.unitsB.resize(AprsListCapacity);
    for (std::size_t i = 0; i < AprsListCapacity; ++i) {
        t.unitsA[i].data = analog[i].unit;
        t.unitsB[i].data = digital[i].unit;
        log.contentA[i] = analog[i].content;
        log.contentB[i] = digital[i].content;
    }
    for (auto _ : state) {
        AprsReadResult read = decodeAprsLog(log, 1252);
        benchmark::DoNotOptimize(read.store->reportCount);
    }
}
BENCHMARK(DecodeLog)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
