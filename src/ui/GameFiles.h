#pragma once
// The files that start-up and the language items of the main window use, in
// the working directory.

#include <optional>

#include "game/Language.h"
#include "game/Vocabulary.h"

namespace kavrel::ui {

// The language of "Kavrel.ini"; nothing when the file is missing or holds
// no item (then the language dialog asks).
std::optional<Language> readLanguageFile();

// Replaces "Kavrel.ini" with the word of `language`; false when that failed,
// and then the old file is left as it was.
bool writeLanguageFile(Language language);

// "Deutsch.ix" or "English.ix" in file order; nothing when it cannot be read.
std::optional<Vocabulary> loadVocabularyFile(Language language);

}  // namespace kavrel::ui
