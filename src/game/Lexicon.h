#pragma once
// The vocabulary of a run and the index that searches it. The index of a
// large vocabulary takes a while to build, so it may be built on a worker
// thread; that thread alone touches the vocabulary while a build runs.
//
// The index holds every word, so the words are handed to it: their memory is
// given back while it is built, and the vocabulary and its index never take
// room at the same time.

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <string_view>

#include "game/Vocabulary.h"
#include "game/WordIndex.h"

namespace kavrel {

class Lexicon {
  public:
    explicit Lexicon(Vocabulary words = {});
    // Waits for a build still reading the vocabulary.
    ~Lexicon();
    Lexicon(const Lexicon&) = delete;
    Lexicon& operator=(const Lexicon&) = delete;

    // The number of words, as loaded.
    std::size_t size() const { return size_; }

    // Starts building the index on a worker thread, unless it is built or
    // being built. `whenBuilt` runs on that thread once the build has ended,
    // well or not; the index is then taken by index(). Without a thread to
    // be had, index() builds it.
    void buildIndexInBackground(std::function<void()> whenBuilt = {});
    // True once the index is ready, so that no search waits for it.
    bool indexReady() const { return index_ != nullptr; }

    // The index: the one built in the background (waiting for it), or built
    // now. Throws std::bad_alloc or std::length_error when it does not fit in
    // memory, and std::bad_alloc on every later call, since the words went
    // with the failed build.
    const WordIndex& index();

    // True when some word equals `word` byte for byte; builds the index, or
    // waits for it, as index() does.
    bool contains(std::string_view word) { return index().contains(word); }

  private:
    Vocabulary words_;
    std::size_t size_ = 0;
    bool wordsGone_ = false;
    std::unique_ptr<WordIndex> index_;
    // Declared after words_, so that it is destroyed first.
    std::future<std::unique_ptr<WordIndex>> build_;
};

}  // namespace kavrel
