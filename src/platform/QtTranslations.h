#pragma once
// Qt's own texts for the standard buttons of message and input boxes ("Yes",
// "No", "Cancel") in the running language.

#include "game/Language.h"

namespace kavrel {

// In a German run installs Qt's German translation (qtbase_de from Qt's
// translations folder) on the application, so the boxes say "Ja", "Nein",
// "Abbrechen"; call it once the language is settled, before the first box.
// An English run needs nothing. Returns false when the translation cannot be
// found or loaded; the buttons then stay English. Needs a QCoreApplication.
bool installQtTranslations(Language language);

}  // namespace kavrel
