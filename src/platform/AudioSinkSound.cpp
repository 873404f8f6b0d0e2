#include "platform/AudioSinkSound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>

#include "platform/WaveFile.h"

namespace kavrel {

namespace {

// A chime is a few hundred kilobytes at most; anything far larger is not the
// game's sound and is not read into memory.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

QAudioFormat::SampleFormat qtSample(WaveClip::Sample s) {
    switch (s) {
        case WaveClip::Sample::UInt8:
            return QAudioFormat::UInt8;
        case WaveClip::Sample::Int16:
            return QAudioFormat::Int16;
        case WaveClip::Sample::Int32:
            return QAudioFormat::Int32;
        case WaveClip::Sample::Float:
            return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

QByteArray readSmallFile(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.isFile() || info.size() > kMaxFileSize) return {};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

}  // namespace

AudioSinkSound::AudioSinkSound(QObject* parent) : QObject(parent) {}

AudioSinkSound::~AudioSinkSound() {
    stop();
}

bool AudioSinkSound::isPlaying() const {
    return sink_ && sink_->state() == QAudio::ActiveState;
}

void AudioSinkSound::stop() {
    if (!sink_) return;
    QAudioSink* sink = sink_;
    sink_ = nullptr;
    sink->disconnect(this);
    sink->stop();
    delete sink;
}

void AudioSinkSound::play(const QString& fileName) {
    stop();
    const QByteArray file = readSmallFile(fileName);
    const std::optional<WaveClip> clip = parseWave(file);
    if (!clip) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;

    QAudioFormat format;
    format.setSampleRate(clip->sampleRate);
    format.setChannelCount(clip->channels);
    format.setSampleFormat(qtSample(clip->sample));
    if (!device.isFormatSupported(format)) return;

    auto* sink = new QAudioSink(device, format, this);
    auto* samples = new QBuffer(sink);
    samples->setData(file.sliced(clip->dataOffset, clip->dataSize));
    samples->open(QIODevice::ReadOnly);
    // Idle means the samples are used up; Stopped means the sink gave up.
    // Either way the sink is done and is dropped once control is back in the
    // event loop (never inside its own signal).
    connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
        if (state != QAudio::IdleState && state != QAudio::StoppedState) return;
        if (sink_ == sink) sink_ = nullptr;
        sink->disconnect(this);
        sink->deleteLater();
    });
    sink_ = sink;
    sink->start(samples);
    if (sink->error() != QAudio::NoError && sink_ == sink) stop();
}

}  // namespace kavrel
