#pragma once
// Plays prompt-tone steps on the computer's default audio output: the steps
// rendered into one buffer of samples, played without blocking the window.
// Without an output device, or when the output fails, nothing is heard and
// nothing is told: playing simply ends.

#include "editors/options/tone_playback.h"

#include <QBuffer>
#include <QObject>

#include <functional>
#include <memory>
#include <span>

class QAudioSink;

namespace qm {

class QtToneSink final : public QObject {
    Q_OBJECT
public:
    explicit QtToneSink(QObject* parent = nullptr);
    ~QtToneSink() override;

    // Plays the steps; `done` runs on the window's thread once they have
    // been played or playing could not start. A sequence still playing
    // ends first, without its `done`.
    void play(std::span<const ToneStep> steps, std::function<void()> done);
    bool isPlaying() const { return static_cast<bool>(done_); }

private:
    void finishLater();
    void finish(unsigned sequence);
    void release();

    std::unique_ptr<QAudioSink> sink_;
    QBuffer buffer_;
    std::function<void()> done_;
    unsigned sequence_ = 0;  // counts the sequences played, so that a late end of one does not end the next
};

} // namespace qm
