#pragma once
// Playing a short sound file in the background, the way the game announces a
// found word. Fire and forget: play() returns at once, a new sound replaces
// one still playing, and a file that cannot be played is silence, never an
// error, a message or a wait.

#include <QString>

namespace kavrel {

class Sound {
  public:
    virtual ~Sound() = default;
    virtual void play(const QString& fileName) = 0;
};

}  // namespace kavrel
