#include "platform/AudioSinkSound.h"

#include <algorithm>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>

#include "platform/WaveFile.h"

namespace kavrel {

namespace {

// A chime is a few hundred kilobytes at most; anything far larger is not the
// game's sound and is not read into memory.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

// Time after the last sample was handed over for the audio system to play
// what it still holds, beyond the length of the sink's own buffer.
constexpr int kDrainMarginMs = 250;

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
    const auto sinks = findChildren<QAudioSink*>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(sinks.begin(), sinks.end(),
                       [](const QAudioSink* sink) { return sink->state() == QAudio::ActiveState; });
}

void AudioSinkSound::stop() {
    // Also the sinks still playing out their last buffer: a new sound
    // replaces the old one at once.
    for (QAudioSink* sink : findChildren<QAudioSink*>(QString(), Qt::FindDirectChildrenOnly)) {
        sink->disconnect(this);
        sink->stop();
        delete sink;
    }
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
    // Idle means every sample has been handed to the audio system, which
    // still holds up to one buffer of them; Stopped means the sink gave up.
    // Either way the sink is dropped later, from the event loop (never inside
    // its own signal), once what it holds has been heard.
    connect(sink, &QAudioSink::stateChanged, this, [this, sink, format](QAudio::State state) {
        if (state != QAudio::IdleState && state != QAudio::StoppedState) return;
        sink->disconnect(this);
        const qint64 heldMs = format.durationForBytes(qint32(sink->bufferSize())) / 1000;
        QTimer::singleShot(int(heldMs) + kDrainMarginMs, sink, &QObject::deleteLater);
    });
    sink->start(samples);
}

}  // namespace kavrel
