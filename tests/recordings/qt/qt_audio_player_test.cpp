/*
 * Opens a generated MP3 with QtAudioPlayer, waits for the listener to receive its length, plays it
 * to the end, then checks that a missing file reports a failure. Opening reports back
 * asynchronously, so each step waits with the event loop running.
 */
#include "recordings/qt/qt_audio_player.h"

#include "support/qt_application.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace qm {
namespace {

// A short MP3: silent MPEG-1 layer III frames, mono, 44.1 kHz, 128 kbit/s,
// 1152 samples each.
void writeSilentMp3(const std::filesystem::path& file, int frames)
{
    // 144 × 128000 / 44100 is about 417.96, so an unpadded frame takes 417 bytes.
    constexpr std::size_t FrameSize = 417;  // 144 x 128000 / 44100, no padding
    std::vector<char> frame(FrameSize, 0);
    frame[0] = static_cast<char>(0xFF);
    frame[1] = static_cast<char>(0xFB);
    frame[2] = static_cast<char>(0x90);
    frame[3] = static_cast<char>(0xC0);
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < frames; ++i)
        out.write(frame.data(), static_cast<std::streamsize>(frame.size()));
}

struct Outcome : AudioPlayerListener {
    std::optional<std::int64_t> length;
    bool failed = false;
    void audioOpened(std::int64_t lengthMs) override { length = lengthMs; }
    void audioFailed() override { failed = true; }
};

TEST(QtAudioPlayer, OpensAShortMp3AndPlaysItToItsEnd)
{
    test::qtApplication();
    test::TempDir dir;
    const auto file = dir / "rec 1.mp3";
    writeSilentMp3(file, 40);  // 1.045 s
    QtAudioPlayer player;
    Outcome outcome;
    player.setListener(&outcome);
    player.open(file);
    ASSERT_TRUE(test::waitUntil([&] { return outcome.length || outcome.failed; }));
    ASSERT_TRUE(outcome.length);
    // 40 frames × 1152 samples / 44100 Hz is about 1045 ms; the 60 ms margin leaves room for the
    // media backend's estimate.
    EXPECT_NEAR(static_cast<double>(*outcome.length), 1045.0, 60.0);

    player.play(0);
    EXPECT_TRUE(test::waitUntil([&] { return player.stopped(); })) << "playback ends by itself";
    player.stop();

    Outcome missing;
    player.setListener(&missing);
    player.open(dir / "none.mp3");
    EXPECT_TRUE(test::waitUntil([&] { return missing.length || missing.failed; }));
    EXPECT_TRUE(missing.failed);
    // Cleared so the player keeps no pointer to a listener about to go out of scope.
    player.setListener(nullptr);
}

} // namespace
} // namespace qm
