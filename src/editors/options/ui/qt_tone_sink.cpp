/*
 * Renders tone steps with ToneRenderer at the output device's rate, converts the samples to the
 * device's format and plays them from an in-memory buffer through a QAudioSink. Each way out of
 * play, whether done, failed or nothing to play, goes through finishLater, which defers finish to
 * the event loop. sequence_ and done_ together make sure that only the current play's callback
 * runs, and only once.
 */
#include "editors/options/ui/qt_tone_sink.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

#include <cstring>

namespace qm {
namespace {

constexpr int PreferredSampleRate = 44100;

// The device's own format when it does not take 16-bit mono.
QAudioFormat outputFormat(const QAudioDevice& device)
{
    QAudioFormat format;
    format.setSampleRate(PreferredSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // If 44100 Hz Int16 mono is refused, the device's preferred format is taken and convert adapts
    // the samples to it.
    return device.isFormatSupported(format) ? format : device.preferredFormat();
}

template <class Sample>
void append(QByteArray& out, Sample value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The mono 16-bit samples in the output's format, on every channel.
QByteArray convert(const std::vector<std::int16_t>& samples, const QAudioFormat& format)
{
    QByteArray out;
    const int channels = std::max(format.channelCount(), 1);
    out.reserve(static_cast<qsizetype>(samples.size()) * channels * std::max(format.bytesPerSample(), 1));
    for (std::int16_t s : samples) {
        for (int c = 0; c < channels; ++c) {
            switch (format.sampleFormat()) {
            // Sample 16384 becomes 192 as UInt8, 1073741824 as Int32 and 0.5 as Float.
            case QAudioFormat::UInt8: append(out, static_cast<std::uint8_t>((s >> 8) + 128)); break;
            case QAudioFormat::Int32: append(out, static_cast<std::int32_t>(s) * 65536); break;
            case QAudioFormat::Float: append(out, static_cast<float>(s) / 32768.0f); break;
            default: append(out, s); break;
            }
        }
    }
    return out;
}

} // namespace

QtToneSink::QtToneSink(QObject* parent) : QObject(parent) {}

QtToneSink::~QtToneSink()
{
    done_ = {};
    release();
}

void QtToneSink::play(std::span<const ToneStep> steps, std::function<void()> done)
{
    // Clearing done_ before release drops the earlier sequence's callback.
    done_ = {};
    release();
    done_ = std::move(done);
    // The new number turns finish calls still pending from earlier plays into no-ops.
    ++sequence_;

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        finishLater();
        return;
    }
    const QAudioFormat format = outputFormat(device);
    if (!format.isValid()) {
        finishLater();
        return;
    }
    ToneRenderer renderer(format.sampleRate());
    playToneSteps(steps, renderer);
    // Steps that all have zero length give no samples, so the device is never opened.
    if (renderer.samples().empty()) {
        finishLater();
        return;
    }
    buffer_.setData(convert(renderer.samples(), format));
    buffer_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // Idle means the buffer has run out; Stopped also covers an error or a stop.
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            finishLater();
    });
    sink_->start(&buffer_);
    if (sink_->error() != QAudio::NoError)
        finishLater();
}

// The sink is not released inside its own signal.
void QtToneSink::finishLater()
{
    QTimer::singleShot(0, this, [this, sequence = sequence_] { finish(sequence); });
}

void QtToneSink::finish(unsigned sequence)
{
    // exchange clears done_ before the callback runs, so isPlaying is false and done may start a
    // new play.
    if (sequence != sequence_ || !done_)
        return;
    auto done = std::exchange(done_, {});
    release();
    done();
}

void QtToneSink::release()
{
    if (sink_) {
        // Disconnecting before stop keeps the stop's state change from scheduling another finish.
        sink_->disconnect(this);
        sink_->stop();
        sink_.reset();
    }
    buffer_.close();
}

} // namespace qm
