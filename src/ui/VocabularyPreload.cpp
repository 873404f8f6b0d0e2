#include "ui/VocabularyPreload.h"

#include <system_error>

#include "ui/GameFiles.h"

namespace kavrel::ui {

VocabularyPreload::VocabularyPreload() : language_(readLanguageFile()) {
    if (!language_) return;
    try {
        words_ = std::async(std::launch::async, loadVocabularyFile, *language_);
    } catch (const std::system_error&) {
        // No thread to be had: take() reads it on the spot.
    }
}

std::optional<Vocabulary> VocabularyPreload::take(Language language) {
    if (words_.valid() && language_ == language) return words_.get();
    return loadVocabularyFile(language);
}

}  // namespace kavrel::ui
