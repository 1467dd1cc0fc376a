/*
 * Adapts QMediaPlayer to the AudioPlayer interface. open() sets the source and raises opening_.
 * While opening_ is set, each status, duration or error signal runs statusChanged(). That method
 * reports audioOpened once the media is loaded with a positive length, or audioFailed on invalid
 * media or an error, and clears opening_ so each open gets one outcome. started_ records that
 * play() ran, so stopped() reports an end only after playback began.
 */
#include "recordings/qt/qt_audio_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QString>
#include <QUrl>

namespace qm {

QtAudioPlayer::QtAudioPlayer(QObject* parent)
    : QObject(parent), player_(new QMediaPlayer(this)), output_(new QAudioOutput(this))
{
    player_->setAudioOutput(output_);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, &QtAudioPlayer::statusChanged);
    // The length can arrive after the loaded status, so a later durationChanged checks again.
    connect(player_, &QMediaPlayer::durationChanged, this, &QtAudioPlayer::statusChanged);
    // Errors matter only while opening; once the outcome is given, they reach no listener.
    connect(player_, &QMediaPlayer::errorOccurred, this, [this] {
        if (opening_)
            statusChanged();
    });
}

// Cuts the signals before the QObject base destroys the child player, so nothing it emits then
// reaches this object.
QtAudioPlayer::~QtAudioPlayer() { disconnect(player_, nullptr, this, nullptr); }

void QtAudioPlayer::open(const std::filesystem::path& file)
{
    // A newly opened file has not started, so stopped() reads false until play() runs.
    started_ = false;
    opening_ = true;
    player_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

void QtAudioPlayer::statusChanged()
{
    if (!opening_)
        return;
    const QMediaPlayer::MediaStatus status = player_->mediaStatus();
    const bool loaded = status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia;
    // A loaded file whose duration is still 0 reports nothing yet and waits for durationChanged.
    if (loaded && player_->duration() > 0) {
        opening_ = false;
        if (listener_)
            listener_->audioOpened(player_->duration());
    } else if (status == QMediaPlayer::InvalidMedia || player_->error() != QMediaPlayer::NoError) {
        opening_ = false;
        // Drops the source that failed.
        player_->setSource({});
        if (listener_)
            listener_->audioFailed();
    }
}

void QtAudioPlayer::play(std::int64_t fromMs)
{
    player_->setPosition(fromMs);
    player_->play();
    started_ = true;
}

void QtAudioPlayer::pause() { player_->pause(); }

void QtAudioPlayer::stop()
{
    opening_ = false;
    started_ = false;
    player_->stop();
    player_->setSource({});
}

std::int64_t QtAudioPlayer::positionMs() const { return player_->position(); }

bool QtAudioPlayer::stopped() const
{
    // Without started_, a freshly opened file, which sits in StoppedState, would read as finished.
    return started_ && player_->playbackState() == QMediaPlayer::StoppedState;
}

} // namespace qm
