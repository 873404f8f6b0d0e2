#pragma once
// The game's Sound: the real one (AudioSinkSound, on Qt Multimedia) lives in
// the module kavrel_sound beside the game, loaded on the first sound. Qt
// Multimedia brings the audio system's libraries along, which would cost
// every start milliseconds and megabytes before the window appears, for a
// sound that plays only once a word is found.
//
// A module that cannot be loaded is silence, like any sound that cannot be
// played; it is tried once.

#include <QLibrary>
#include <QString>
#include <memory>

#include "platform/Sound.h"

namespace kavrel {

class LazySound final : public Sound {
  public:
    // `directory`: where the module lies, the game's own folder.
    explicit LazySound(const QString& directory);
    ~LazySound() override;

    void play(const QString& fileName) override;

    // True once the module is loaded (for tests).
    bool loaded() const { return sound_ != nullptr; }

  private:
    QLibrary library_;  // never unloaded: the sound's code lives in it
    bool tried_ = false;
    std::unique_ptr<Sound> sound_;
};

// The name the module exports its factory under: a new AudioSinkSound.
inline constexpr char kCreateSoundSymbol[] = "kavrel_create_sound";

}  // namespace kavrel
