// Tools > Update's write of an update set of 8,192 pages (256 KiB) through
// the real serial link, against the simulated radio's boot side paced like
// a line at 921,600 baud.
//
// Each page is a 40-byte frame answered by one byte, and the link waits for
// each answer, so the floor is the wire time of every byte both ways plus
// each side's turnaround. The counters are link_bench.cpp's, a page counting
// as a unit: wire_ms, transfer_ms and time_ratio (goal 1.10 at most),
// radio_us_per_unit and program_ratio, the turnaround from a page's answer
// in the line to the next page handed to the port, and the program
// thread's CPU time per page.
//
// PlainLoop is the yardstick: the same frames to the same radio from a loop
// that does nothing but write each frame, wait on the descriptor with poll
// and read the answer.

#include "link_figures.h"
#include "offscreen_application.h"
#include "platform/utf8.h"
#include "program/program_context.h"
#include "radio/link/qt/serial_link.h"
#include "support/scripted_transfer_windows.h"
#include "support/scripted_ui.h"
#include "support/simulated_radio.h"
#include "update/update_blocks.h"
#include "update/update_write.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <span>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace qm {
namespace {

using bench::Clock;
using bench::Figures;
using bench::ThreadTimes;
using bench::threadTimes;
using bench::TimedPort;
constexpr int Baud = bench::LinkBaud;
constexpr std::int64_t Pages = 8192;
constexpr std::uint32_t FirstAddress = 0x08000000;

// A set of one block of Pages pages for the radio the simulated one is.
UpdateSet benchSet()
{
    UpdateSet set;
    set.head.headMark = UpdateHeadMark;
    setByteText(set.head.modelCode, "K414T");
    setByteText(set.head.modelText, "QM73-B");
    setByteText(set.head.versionText, "V1.00");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(Pages) * UpdatePageBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    addBlockFile(set, u"firmware.bin", bytes, 1252);
    set.blocks.back().startAddr = static_cast<std::int32_t>(FirstAddress);
    return set;
}

void UpdateWrite(benchmark::State& state)
{
    bench::offscreenApplication();
    test::SimulatedRadio radio;
    radio.setBootMode(test::SimulatedRadio::Boot::V200);
    radio.setBaudRate(Baud);
    ProgramContext ctx;
    SerialLink link;
    TimedPort port{link};
    test::ScriptedUi ui;
    test::ScriptedTransferWindows windows;
    UpdateTransfer transfer{ctx, ui, windows, port};
    const UpdateSet set = benchSet();
    const PageMap map = makePageMap(set).map;
    if (map.pageTotal != Pages) {
        state.SkipWithError("the set is not 8,192 pages");
        return;
    }
    const UpdateWriteRequest request{&set, &map, UpdateLayout::V200, fromUtf8(radio.portPath()), Baud, true};

    Figures figures;
    for (auto _ : state) {
        const std::size_t firstFrame = radio.frameCount();
        port.handedOver.clear();
        port.replies.clear();
        port.decided.clear();
        ui.answers = {Answer::Ok};
        ui.messages.clear();
        const ThreadTimes before = threadTimes();
        const auto start = Clock::now();
        const UpdateTransfer::Outcome outcome = writeUpdateSet(transfer, request);
        const auto took = Clock::now() - start;
        const ThreadTimes after = threadTimes();
        // A success shows the confirmation and one message.
        if (outcome != UpdateTransfer::Outcome::Written || ui.messages.size() != 2 ||
            transfer.pagesAcknowledged() != Pages) {
            state.SkipWithError("the update failed");
            return;
        }
        figures.addRun(radio.frames(), firstFrame, port, radio.answerTimes());
        figures.spent += std::chrono::duration<double>(took).count();
        figures.cpu.user += after.user - before.user;
        figures.cpu.system += after.system - before.system;
    }
    figures.report(state);
}

// The yardstick: the update's frames in a plain loop on the descriptor.
void PlainLoop(benchmark::State& state)
{
    test::SimulatedRadio radio;
    radio.setBootMode(test::SimulatedRadio::Boot::V200);
    radio.setBaudRate(Baud);
    bench::PlainLine line(radio.portPath());
    const auto exchange = [&line](std::span<const std::uint8_t> frame, std::size_t answerLen) {
        return line.exchange(frame, answerLen);
    };
    std::vector<Clock::time_point>& handed = line.handed;
    const std::array<std::uint8_t, UpdatePageBytes> data{};

    Figures figures;
    for (auto _ : state) {
        const std::size_t firstFrame = radio.frameCount();
        handed.clear();
        const ThreadTimes before = threadTimes();
        const auto start = Clock::now();
        bool ok = exchange(UpdateConnectFrame, AckReplyLen) && exchange(IdentifyFrame, IdentifyReplyLen);
        for (std::int64_t page = 0; ok && page < Pages; ++page)
            ok = exchange(updatePageFrame(FirstAddress + static_cast<std::uint32_t>(page) * UpdatePageBytes, data),
                          AckReplyLen);
        ok = ok && exchange(UpdateEndFrame, AckReplyLen);
        const auto took = Clock::now() - start;
        const ThreadTimes after = threadTimes();
        if (!ok) {
            state.SkipWithError("the radio did not answer");
            break;
        }
        figures.addExchanges(radio.frames(), firstFrame, handed, radio.answerTimes());
        figures.spent += std::chrono::duration<double>(took).count();
        figures.cpu.user += after.user - before.user;
        figures.cpu.system += after.system - before.system;
    }
    figures.report(state);
}

BENCHMARK(UpdateWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(PlainLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
} // namespace qm
