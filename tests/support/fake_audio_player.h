#pragma once
// An AudioPlayer for tests: files open as the test says, and every call is
// recorded.

#include "recordings/audio_player.h"

#include <map>
#include <string>
#include <vector>

namespace qm::test {

class FakeAudioPlayer : public AudioPlayer {
public:
    // Lengths of the files that open; any other file fails to open.
    std::map<std::filesystem::path, std::int64_t> lengths;
    // Answers open() at once; false: the test calls answerOpen().
    bool answerAtOnce = true;
    std::int64_t position = 0;
    bool ended = false;
    // "open <file>", "play <from>", "pause", "stop".
    std::vector<std::string> calls;

    void setListener(AudioPlayerListener* listener) override { listener_ = listener; }
    void open(const std::filesystem::path& file) override
    {
        calls.push_back("open " + file.string());
        pending_ = file;
        if (answerAtOnce)
            answerOpen();
    }
    void answerOpen()
    {
        const auto length = lengths.find(pending_);
        if (length == lengths.end())
            listener_->audioFailed();
        else
            listener_->audioOpened(length->second);
    }
    void play(std::int64_t fromMs) override { calls.push_back("play " + std::to_string(fromMs)); }
    void pause() override { calls.push_back("pause"); }
    void stop() override { calls.push_back("stop"); }
    std::int64_t positionMs() const override { return position; }
    bool stopped() const override { return ended; }

private:
    AudioPlayerListener* listener_ = nullptr;
    std::filesystem::path pending_;
};

} // namespace qm::test
