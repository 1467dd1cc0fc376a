// Program > Read and Program > Write of a code plug with every channel in
// use (over 30,000 units each way) through the real serial link, against
// the simulated radio paced like a line at 921,600 baud.
//
// The link waits for each reply, so the floor is the wire time of every
// byte both ways (10 bits a byte) plus each side's turnaround. Counters:
// - wire_ms, transfer_ms, time_ratio: the wire time of all frames and
//   replies, the transfer's time from the command to its end, and their
//   ratio (goal 1.10 at most, aim 1.05);
// - radio_us_per_unit, program_ratio: the simulated radio's own share, from
//   a frame handed to the port to the last byte of its answer written,
//   beyond the wire time of both (the pseudo-terminal carrying the frame,
//   the radio's wake-up, its pacing coming late), per unit; and the time
//   ratio with that share taken out, which is the program's;
// - turnaround_median_us, turnaround_p99_us, turnaround_mean_us: the
//   program's own turnaround, from the moment the last byte of a reply is
//   in the line's receive buffer to the moment the next frame is handed to
//   the port (goal: median 20 us at most). Of it, handling_median_us runs
//   from the reply's arrival in the transfer to the frame written (the
//   write into the line included), code_median_us from the reply's arrival
//   to the frame handed to the link; the rest is the pseudo-terminal
//   carrying the reply, the thread's wake-up and the port's read;
// - cpu_us_per_unit, user_us_per_unit, kernel_us_per_unit: the program
//   thread's CPU time per unit (goal: under 20 us), in its own code and Qt's
//   event loop, and in the kernel (the pseudo-terminal's reads, writes and
//   purges, the sleeps and wake-ups).
//
// PlainLoop is the yardstick of the machine: the same unit reads against
// the same radio, from a loop that does nothing but write each frame, wait
// on the descriptor with poll and read the answer. What it measures is the
// least any program gets on this machine and its pseudo-terminals; the
// program's figures are to be read beside it.

#include "app/radio_commands.h"
#include "offscreen_application.h"
#include "platform/utf8.h"
#include "program/new_code_plug.h"
#include "radio/link/qt/serial_link.h"
#include "support/code_plugs.h"
#include "support/scripted_transfer_windows.h"
#include "support/scripted_ui.h"
#include "support/simulated_radio.h"
#include "link_figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <fcntl.h>
#include <poll.h>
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

struct Program {
    Program()
    {
        bench::offscreenApplication();
        initAllData(ctx);
        ctx.settings.user.comPort = fromUtf8(radio.portPath());
        radio.setBaudRate(Baud);
        windows.objects = TransferObjSel{0, 1};
    }

    test::SimulatedRadio radio;
    ProgramState programState;
    ProgramContext& ctx = programState.ctx;
    SerialLink link;
    TimedPort port{link};
    test::ScriptedUi ui;
    test::ScriptedTransferWindows windows;
    RadioCommands commands{programState, ui, windows, port, {}};
};

void measure(benchmark::State& state, bool write)
{
    Program program;
    const auto plug = test::fullCodePlug();
    DataSet& d = *program.ctx.working;
    d.Channels = plug->Channels;
    d.RadioIDs = plug->RadioIDs;
    d.Zones = plug->Zones;
    if (!write) {
        // The radio holds the code plug: written once, unpaced.
        program.radio.setBaudRate(0);
        program.ui.answers = {Answer::Ok};
        program.commands.write();
        program.ui.messages.clear();
        program.radio.setBaudRate(Baud);
    }

    Figures figures;
    for (auto _ : state) {
        const std::size_t firstFrame = program.radio.frameCount();
        program.port.handedOver.clear();
        program.port.replies.clear();
        program.port.decided.clear();
        program.ui.answers = {Answer::Ok};
        const ThreadTimes before = threadTimes();
        const auto start = Clock::now();
        write ? program.commands.write() : program.commands.read();
        const auto took = Clock::now() - start;
        const ThreadTimes after = threadTimes();
        const auto frames = program.radio.frames();
        // A success ends with "END" and shows the question and one message;
        // a failure says more.
        if (program.ui.messages.size() != 2 || frames.back() != std::vector<std::uint8_t>(EndFrame.begin(), EndFrame.end())) {
            state.SkipWithError("the transfer failed");
            return;
        }
        program.ui.messages.clear();

        figures.addRun(frames, firstFrame, program.port, program.radio.answerTimes());
        figures.spent += std::chrono::duration<double>(took).count();
        figures.cpu.user += after.user - before.user;
        figures.cpu.system += after.system - before.system;
    }
    figures.report(state);
}

// The yardstick: unit reads in a plain loop on the descriptor.
void PlainLoop(benchmark::State& state)
{
    constexpr std::uint32_t Units = 20000;
    test::SimulatedRadio radio;
    radio.setBaudRate(Baud);
    bench::PlainLine line(radio.portPath());
    const auto exchange = [&line](std::span<const std::uint8_t> frame, std::size_t answerLen) {
        return line.exchange(frame, answerLen);
    };
    std::vector<Clock::time_point>& handed = line.handed;

    Figures figures;
    for (auto _ : state) {
        const std::size_t firstFrame = radio.frameCount();
        handed.clear();
        const ThreadTimes before = threadTimes();
        const auto start = Clock::now();
        bool ok = exchange(ConnectFrame, ConnectReplyLen);
        for (std::uint32_t unit = 0; ok && unit < Units; ++unit)
            ok = exchange(unitReadFrame(unit * UnitSize), UnitReplyLen);
        ok = ok && exchange(EndFrame, AckReplyLen);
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

void ProgramRead(benchmark::State& state) { measure(state, false); }
void ProgramWrite(benchmark::State& state) { measure(state, true); }

BENCHMARK(ProgramRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(ProgramWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(PlainLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
} // namespace qm
