#pragma once
// The vocabulary of a run and the index that searches it. The index of a
// large vocabulary takes a while to build, so it may be built on a worker
// thread; that thread reads the vocabulary and nothing else, and nothing
// changes the vocabulary while a build runs.

#include <functional>
#include <future>
#include <memory>

#include "game/Vocabulary.h"
#include "game/WordFinder.h"

namespace kavrel {

class Lexicon {
  public:
    explicit Lexicon(Vocabulary words = {});
    // Waits for a build still reading the vocabulary.
    ~Lexicon();
    Lexicon(const Lexicon&) = delete;
    Lexicon& operator=(const Lexicon&) = delete;

    // The words in file order.
    const Vocabulary& words() const { return words_; }

    // Starts building the index on a worker thread, unless it is built or
    // being built. `whenBuilt` runs on that thread once the build has ended,
    // well or not; the index is then taken by search(). Without a thread to
    // be had, search() builds it.
    void buildIndexInBackground(std::function<void()> whenBuilt = {});
    // True once the index is ready, so that no search waits for it.
    bool indexReady() const { return index_ != nullptr; }

    // The index: the one built in the background (waiting for it), or built
    // now. Throws std::bad_alloc or std::length_error when it does not fit in
    // memory; the next call tries again.
    const WordFinder& search();

  private:
    Vocabulary words_;
    std::unique_ptr<WordFinder> index_;
    // Declared after words_, so that it is destroyed first.
    std::future<std::unique_ptr<WordFinder>> build_;
};

}  // namespace kavrel
