// Pictures: converting a photograph of 6,000 x 4,000 pixels to the radio's
// 160 x 128 (decoding aside; goal under 200 ms), and a picture written to
// the radio and read back as the picture window runs them, through the
// programming transfer and the real serial link against the simulated radio
// paced like a line at 921,600 baud (goal: each at most 1.10 x its wire
// time). Counters: wire_ms, the wire time of every frame and answer
// (10 bits a byte); transfer_ms, from the command to the port closed;
// time_ratio, their ratio.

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
#include "wire_time.h"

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
        ctx.pictures.picSlot = PicSlot::Standby2;
        PicData picture;
        for (std::size_t i = 0; i < picture.size(); ++i)
            picture[i] = static_cast<std::uint8_t>(i * 7 + i / 16);
        commitPicData(ctx.pictures, picture);
    }

    test::SimulatedRadio radio;
    ProgramContext ctx;
    SerialLink link;
    test::ScriptedUi ui;
    test::ScriptedTransferWindows windows;
    ProgrammingTransfer transfer{ctx, ui, windows, link};
    PictureWindow window{ctx, ui, transfer, {}};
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
    double wire = 0;
    double spent = 0;
    for (auto _ : state) {
        const std::size_t firstFrame = program.radio.frameCount();
        program.ui.messages.clear();
        program.ui.answers = {Answer::Ok};
        const auto start = std::chrono::steady_clock::now();
        mode == TransferMode::PictureRead ? program.window.read() : program.window.write();
        program.link.runUntilClosed();
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto frames = program.radio.frames();
        // A success shows the question and its one message, after "END".
        if (program.ui.messages.size() != 2 || frames.size() != firstFrame + 2 + PicBlockCount + 1) {
            state.SkipWithError("the transfer failed");
            return;
        }
        wire += bench::wireSeconds(frames, firstFrame);
    }
    state.counters["wire_ms"] = wire * 1e3 / static_cast<double>(state.iterations());
    state.counters["transfer_ms"] = spent * 1e3 / static_cast<double>(state.iterations());
    state.counters["time_ratio"] = spent / wire;
}

void BM_PictureWrite(benchmark::State& state) { measurePictureTransfer(state, TransferMode::PictureWrite); }
void BM_PictureRead(benchmark::State& state) { measurePictureTransfer(state, TransferMode::PictureRead); }

BENCHMARK(BM_PictureWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_PictureRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
} // namespace qm
