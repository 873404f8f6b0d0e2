/*
 * Loads the sound module on the first play() and passes each sound to the Sound its factory makes;
 * a failed load is tried only once, leaving every later sound silent.
 */
#include "platform/LazySound.h"

#include <QDir>

namespace kavrel {

LazySound::LazySound(const QString& directory)
    : library_(QDir(directory).filePath(QStringLiteral("kavrel_sound"))) {}

LazySound::~LazySound() = default;

void LazySound::play(const QString& fileName) {
    if (!tried_) {
        tried_ = true;
        using Create = Sound* (*)();
        // resolve() loads the library itself when needed, so this lookup is also the load.
        if (const auto create = reinterpret_cast<Create>(library_.resolve(kCreateSoundSymbol)))
            sound_.reset(create());
        else
            qWarning("no sound: %s", qPrintable(library_.errorString()));
    }
    if (sound_) sound_->play(fileName);
}

}  // namespace kavrel
