#pragma once
// Playing a prompt tone: its five steps in order, each a tone of its
// frequency and length or, below 50 Hz, a pause of that length, handed to
// a sink that makes them heard. The renderer turns the steps into one run
// of 16-bit mono samples (sine tones and silence) for an audio output.

#include "codeplug/options.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qm {

// A step of a sequence to play, with the layout of a prompt tone entry.
using ToneStep = ToneTipEntry;

inline constexpr std::int32_t LowestToneHz = 50;  // below it a step is a pause

class ToneSink {
public:
    virtual ~ToneSink() = default;
    virtual void tone(std::int32_t hz, std::int32_t ms) = 0;
    virtual void pause(std::int32_t ms) = 0;
};

// Hands the steps to the sink in order; a negative length counts as 0.
void playToneSteps(std::span<const ToneStep> steps, ToneSink& sink);

// The steps as samples at a sample rate: sine tones at half the full
// scale, with 5 ms ramps at both ends so that no step clicks.
class ToneRenderer final : public ToneSink {
public:
    explicit ToneRenderer(int sampleRate) : sampleRate_(sampleRate) {}

    void tone(std::int32_t hz, std::int32_t ms) override;
    void pause(std::int32_t ms) override;

    int sampleRate() const { return sampleRate_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }

private:
    std::size_t sampleCount(std::int32_t ms) const;

    int sampleRate_;
    std::vector<std::int16_t> samples_;
};

} // namespace qm
