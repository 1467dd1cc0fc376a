#pragma once
// The program's player of recording files: Qt Multimedia, given the file as
// a local-file URL.

#include "recordings/audio_player.h"

#include <QObject>

class QAudioOutput;
class QMediaPlayer;

namespace qm {

class QtAudioPlayer : public QObject, public AudioPlayer {
    Q_OBJECT
public:
    explicit QtAudioPlayer(QObject* parent = nullptr);
    ~QtAudioPlayer() override;

    void setListener(AudioPlayerListener* listener) override { listener_ = listener; }
    void open(const std::filesystem::path& file) override;
    void play(std::int64_t fromMs) override;
    void pause() override;
    void stop() override;
    std::int64_t positionMs() const override;
    bool stopped() const override;

private:
    void statusChanged();

    QMediaPlayer* player_;
    QAudioOutput* output_;
    AudioPlayerListener* listener_ = nullptr;
    bool opening_ = false;
    bool started_ = false;
};

} // namespace qm
