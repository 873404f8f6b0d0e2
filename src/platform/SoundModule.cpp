// The module kavrel_sound: the real sound, loaded by LazySound on the first
// sound the game plays.
#include <QtGlobal>

#include "platform/AudioSinkSound.h"
#include "platform/LazySound.h"

extern "C" Q_DECL_EXPORT kavrel::Sound* kavrel_create_sound() {
    return new kavrel::AudioSinkSound;
}
