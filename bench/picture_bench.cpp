// Pictures: converting a photograph of 6,000 x 4,000 pixels to the radio's
// 160 x 128 (decoding aside; goal under 200 ms).

#include "pictures/picture_conversion.h"

#include <benchmark/benchmark.h>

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

} // namespace
} // namespace qm
