#pragma once
// The real Sound: reads the wave file, checks it (WaveFile.h) and streams its
// samples to the default audio output through a QAudioSink.
//
// Chosen over QSoundEffect, which in Qt Multimedia 6.4 keeps reporting
// isPlaying() when there is no audio device and whose sample cache can hang
// after a file that fails to decode. Here nothing unchecked reaches the audio
// system, and without an output device nothing is started at all.

#include <QObject>

#include "platform/Sound.h"

namespace kavrel {

class AudioSinkSound final : public QObject, public Sound {
    Q_OBJECT
  public:
    explicit AudioSinkSound(QObject* parent = nullptr);
    ~AudioSinkSound() override;

    void play(const QString& fileName) override;

    // True while a sound is being played (for tests).
    bool isPlaying() const;

  private:
    // Stops and drops every sink at once.
    void stop();
};

}  // namespace kavrel
