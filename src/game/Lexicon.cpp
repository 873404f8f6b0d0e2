#include "game/Lexicon.h"

#include <system_error>
#include <utility>

#include "game/WordIndex.h"

namespace kavrel {

Lexicon::Lexicon(Vocabulary words) : words_(std::move(words)) {}

Lexicon::~Lexicon() {
    if (build_.valid()) build_.wait();
}

void Lexicon::buildIndexInBackground(std::function<void()> whenBuilt) {
    if (index_ || build_.valid()) return;
    auto build = [&words = words_, whenBuilt = std::move(whenBuilt)] {
        std::unique_ptr<WordFinder> index;
        try {
            index = std::make_unique<WordIndex>(words);
        } catch (...) {
            // Told of a failure too: it is taken with the index.
            if (whenBuilt) whenBuilt();
            throw;
        }
        if (whenBuilt) whenBuilt();
        return index;
    };
    try {
        build_ = std::async(std::launch::async, std::move(build));
    } catch (const std::system_error&) {
        // No thread to be had: search() builds it on the caller's thread.
    }
}

const WordFinder& Lexicon::search() {
    if (!index_) {
        // get() leaves the future empty, so a failed build is not taken twice.
        index_ = build_.valid() ? build_.get() : std::make_unique<WordIndex>(words_);
    }
    return *index_;
}

}  // namespace kavrel
