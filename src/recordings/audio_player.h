#pragma once
// Playback of a recording's MP3 file on the computer. The program's player
// is Qt Multimedia's (qt/qt_audio_player.h); tests script a fake. Opening
// is asynchronous: the listener learns the file's length, or that it
// cannot be played.

#include <cstdint>
#include <filesystem>

namespace qm {

class AudioPlayerListener {
public:
    virtual ~AudioPlayerListener() = default;
    virtual void audioOpened(std::int64_t lengthMs) = 0;
    virtual void audioFailed() = 0;
};

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    virtual void setListener(AudioPlayerListener* listener) = 0;
    // Opens the file (always a local file, never a command); the listener
    // hears the outcome.
    virtual void open(const std::filesystem::path& file) = 0;
    virtual void play(std::int64_t fromMs) = 0;
    virtual void pause() = 0;
    // Stops and closes the file.
    virtual void stop() = 0;
    virtual std::int64_t positionMs() const = 0;
    // Playback ran to its end, or stopped by itself.
    virtual bool stopped() const = 0;
};

} // namespace qm
