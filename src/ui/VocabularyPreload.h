#pragma once
// Reads the vocabulary on a worker thread while the main window is being
// built: a start-up with a language file spends as long reading a large
// vocabulary as building the window, and the two need not wait for each
// other. Without a language file the language dialog comes first, and the
// vocabulary is read once a language is chosen. Either way the changes of a
// new release are taken into the vocabulary before it is read
// (readUpdatedVocabulary).

#include <future>
#include <optional>

#include "game/Language.h"
#include "game/Vocabulary.h"

namespace kavrel::ui {

class VocabularyPreload {
  public:
    // Starts reading the vocabulary of `stored`, the language of
    // "Kavrel.ini", if there is one.
    explicit VocabularyPreload(std::optional<Language> stored);
    // Waits for a read still running.
    ~VocabularyPreload() = default;
    VocabularyPreload(const VocabularyPreload&) = delete;
    VocabularyPreload& operator=(const VocabularyPreload&) = delete;

    // The vocabulary of `language` as readUpdatedVocabulary gives it: the
    // one read ahead when it is of that language (once), otherwise read now.
    std::optional<Vocabulary> take(Language language);

  private:
    std::optional<Language> language_;
    std::future<std::optional<Vocabulary>> words_;
};

}  // namespace kavrel::ui
