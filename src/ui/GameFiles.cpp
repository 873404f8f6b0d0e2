/*
 * Binds the language file and vocabulary file functions to their file names, for reading and
 * writing the chosen language and loading one language's word list. A failed load gives nothing
 * rather than partial words.
 */
#include "ui/GameFiles.h"

#include "language/LanguageFile.h"
#include "vocabulary/VocabularyFile.h"

namespace kavrel::ui {

std::optional<Language> readLanguageFile() {
    return kavrel::readLanguageFile(languageFileName());
}

bool writeLanguageFile(Language language) {
    return kavrel::writeLanguageFile(languageFileName(), language);
}

std::optional<Vocabulary> loadVocabularyFile(Language language) {
    VocabularyLoad load = loadVocabulary(vocabularyFileName(language));
    if (!load.ok()) return std::nullopt;
    return std::move(load.words);
}

}  // namespace kavrel::ui
