// The module kavrel_sound: the real sound, loaded by LazySound on the first
// sound the game plays, which looks the factory up by its name
// (kCreateSoundSymbol in LazySound.h; the module does not link the game's
// side, so the name is spelled here again).
#include <QtGlobal>

#include "platform/AudioSinkSound.h"

extern "C" Q_DECL_EXPORT kavrel::Sound* kavrel_create_sound() {
    return new kavrel::AudioSinkSound;
}
