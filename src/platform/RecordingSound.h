#pragma once
// A Sound double for tests: remembers what it was asked to play.

#include <QStringList>

#include "platform/Sound.h"

namespace kavrel {

class RecordingSound final : public Sound {
  public:
    void play(const QString& fileName) override { played.append(fileName); }
    QStringList played;
};

}  // namespace kavrel
