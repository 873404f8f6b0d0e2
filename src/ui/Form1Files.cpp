/*
 * Binds the language and vocabulary file functions to their fixed file names. A failed vocabulary
 * load gives an empty optional rather than a partial word list.
 */
#include "ui/Form1Files.h"

#include "language/LanguageFile.h"
#include "vocabulary/VocabularyFile.h"

namespace kavrel::ui {

std::optional<Sprache> readLanguageFile() {
    return kavrel::readLanguageFile(languageFileName());
}

bool writeLanguageFile(Sprache language) {
    return kavrel::writeLanguageFile(languageFileName(), language);
}

std::optional<Wortschatz> loadVocabularyFile(Sprache language) {
    VocabularyLoad load = loadVocabulary(vocabularyFileName(language));
    if (!load.ok()) return std::nullopt;
    return std::move(load.words);
}

}  // namespace kavrel::ui
