// Pictures: converting a photograph of 6,000 x 4,000 pixels to the radio's
// 160 x 128 (decoding aside; goal under 200 ms), and a picture written to
// the radio and read back as the picture window runs them, through the
// programming transfer and the real serial link against the simulated radio
// paced like a line at 921,600 baud (goal: each at most 1.10 x its wire
// time). The counters are those of the link benchmark (link_bench.cpp):
// time_ratio is the whole transfer's, program_ratio the same with the
// simulated radio's own share taken out; "units" counts the blocks.

#include "offscreen_application.h"
#include "pictures/picture_conversion.h"
#include "pictures/picture_window.h"
#include "platform/utf8.h"
#include "program/new_code_plug.h"
#include "radio/link/programming_transfer.h"
#include "radio/link/qt/serial_link.h"
#include "support/scripted_transfer_windows.h"
#include "support/scripted_ui.h"
#include "support/simulated_radio.h"
#include "link_figures.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace qm {
namespace {

void BM_ConvertLargePicture(benchmark::State& state)
{
    constexpr int Width = 6000;
    constexpr int Height = 4000;
    std::vector<std::uint8_t> bits(3 * std::size_t{Width} * Height);
    std::uint32_t seed = 1;
    for (auto& b : bits) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(seed >> 24);
    }
    const RgbPixels source{bits.data(), Width, Height, 3 * std::size_t{Width}};
    auto out = std::make_unique<Picture>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pictureToPicData(source, *out));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ConvertLargePicture)->Unit(benchmark::kMillisecond)->MinTime(2.0);

struct PictureProgram {
    PictureProgram()
    {
        bench::offscreenApplication();
        initAllData(ctx);
        ctx.settings.user.comPort = fromUtf8(radio.portPath());
        radio.setBaudRate(bench::LinkBaud);
        pictures.picSlot = PicSlot::Standby2;
        PicData picture;
        for (std::size_t i = 0; i < picture.size(); ++i)
            picture[i] = static_cast<std::uint8_t>(i * 7 + i / 16);
        commitPicData(pictures, picture);
    }

    test::SimulatedRadio radio;
    ProgramContext ctx;
    CommLog commLog;
    BlockMarkingState marking;
    PictureState pictures;
    SerialLink link;
    bench::TimedPort port{link};
    test::ScriptedUi ui;
    test::ScriptedTransferWindows windows;
    ProgrammingTransfer transfer{ctx, commLog, marking, ui, windows, port};
    PictureWindow window{ctx, pictures, ui, transfer, {}};
};

void measurePictureTransfer(benchmark::State& state, TransferMode mode)
{
    PictureProgram program;
    if (mode == TransferMode::PictureRead) {
        // The radio holds the picture: written once, unpaced.
        program.radio.setBaudRate(0);
        program.ui.answers = {Answer::Ok};
        program.window.write();
        program.link.runUntilClosed();
        program.radio.setBaudRate(bench::LinkBaud);
    }
    bench::Figures figures;
    for (auto _ : state) {
        const std::size_t firstFrame = program.radio.frameCount();
        program.port.handedOver.clear();
        program.port.replies.clear();
        program.port.decided.clear();
        program.ui.messages.clear();
        program.ui.answers = {Answer::Ok};
        const bench::ThreadTimes before = bench::threadTimes();
        const auto start = bench::Clock::now();
        mode == TransferMode::PictureRead ? program.window.read() : program.window.write();
        program.link.runUntilClosed();
        const auto took = bench::Clock::now() - start;
        const bench::ThreadTimes after = bench::threadTimes();
        const auto frames = program.radio.frames();
        // A success shows the question and its one message, after "END".
        if (program.ui.messages.size() != 2 || frames.size() != firstFrame + 2 + PicBlockCount + 1) {
            state.SkipWithError("the transfer failed");
            return;
        }
        figures.addRun(frames, firstFrame, program.port, program.radio.answerTimes());
        figures.spent += std::chrono::duration<double>(took).count();
        figures.cpu.user += after.user - before.user;
        figures.cpu.system += after.system - before.system;
    }
    figures.report(state);
}

void BM_PictureWrite(benchmark::State& state) { measurePictureTransfer(state, TransferMode::PictureWrite); }
void BM_PictureRead(benchmark::State& state) { measurePictureTransfer(state, TransferMode::PictureRead); }

BENCHMARK(BM_PictureWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_PictureRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
} // namespace qm
