#include "ui/VocabularyPreload.h"

#include <system_error>

#include "vocabulary/ReleaseUpdate.h"

namespace kavrel::ui {

VocabularyPreload::VocabularyPreload(std::optional<Language> stored) : language_(stored) {
    if (!language_) return;
    try {
        words_ = std::async(std::launch::async, readUpdatedVocabulary, *language_);
    } catch (const std::system_error&) {
        // No thread to be had: take() reads it on the spot.
    }
}

std::optional<Vocabulary> VocabularyPreload::take(Language language) {
    if (words_.valid() && language_ == language) return words_.get();
    return readUpdatedVocabulary(language);
}

}  // namespace kavrel::ui
