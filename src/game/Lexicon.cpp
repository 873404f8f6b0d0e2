#include "game/Lexicon.h"

#include <new>
#include <system_error>
#include <utility>

namespace kavrel {

Lexicon::Lexicon(Vocabulary words) : words_(std::move(words)), size_(words_.size()) {}

Lexicon::~Lexicon() {
    if (build_.valid()) build_.wait();
}

void Lexicon::buildIndexInBackground(std::function<void()> whenBuilt) {
    if (index_ || wordsGone_ || build_.valid()) return;
    auto build = [&words = words_, whenBuilt = std::move(whenBuilt)] {
        std::unique_ptr<WordIndex> index;
        try {
            index = std::make_unique<WordIndex>(std::move(words));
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
        // No thread to be had: index() builds it on the caller's thread.
    }
}

const WordIndex& Lexicon::index() {
    if (index_) return *index_;
    if (wordsGone_) throw std::bad_alloc();
    // Whatever happens now, the words are handed over.
    wordsGone_ = true;
    // get() leaves the future empty, so a failed build is not taken twice.
    index_ = build_.valid() ? build_.get() : std::make_unique<WordIndex>(std::move(words_));
    return *index_;
}

}  // namespace kavrel
