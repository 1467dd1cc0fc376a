/*
 * Turns tone steps into calls on a ToneSink, and through ToneRenderer into 16-bit sine samples
 * with ramped ends, where pauses become zeros.
 */
#include "editors/options/tone_playback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm {
namespace {

constexpr double Amplitude = 0.5 * 32767;
constexpr double RampMs = 5;

} // namespace

void playToneSteps(std::span<const ToneStep> steps, ToneSink& sink)
{
    for (const ToneStep& step : steps) {
        const std::int32_t ms = std::max(step.Time, 0);
        if (step.Freq < LowestToneHz)
            sink.pause(ms);
        else
            sink.tone(step.Freq, ms);
    }
}

std::size_t ToneRenderer::sampleCount(std::int32_t ms) const
{
    // The length is widened to 64 bits before multiplying so that long steps do not overflow; 250
    // ms at 44100 Hz gives 11025 samples.
    return static_cast<std::size_t>(static_cast<std::int64_t>(std::max(ms, 0)) * sampleRate_ / 1000);
}

void ToneRenderer::tone(std::int32_t hz, std::int32_t ms)
{
    const std::size_t n = sampleCount(ms);
    const double ramp = std::max(1.0, RampMs * sampleRate_ / 1000);
    const double step = 2 * std::numbers::pi * hz / sampleRate_;
    samples_.reserve(samples_.size() + n);
    for (std::size_t i = 0; i < n; ++i) {
        // The gain climbs over the first ramp samples and falls over the last; at 44100 Hz the
        // ramp is 220.5 samples, so sample 0 gets about 0.0045.
        const double edge = std::min({1.0, (static_cast<double>(i) + 1) / ramp, static_cast<double>(n - i) / ramp});
        samples_.push_back(static_cast<std::int16_t>(std::lround(Amplitude * edge * std::sin(step * static_cast<double>(i)))));
    }
}

void ToneRenderer::pause(std::int32_t ms) { samples_.insert(samples_.end(), sampleCount(ms), 0); }

} // namespace qm
