#pragma once
// The words of a vocabulary that a board line can hold, in character-code
// order, one at a time and without an array of that order: the order in
// which the WordIndex lays out its tree. Vocabulary files come in a few
// ascending runs (the shipped ones are grouped by length, each group
// sorted), so the runs are found in one pass and merged through a heap of
// their first words; any other order is merged just the same, only with more
// runs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/Vocabulary.h"

namespace kavrel {

inline constexpr std::size_t kMaxIndexedLength = 13;

class SortedWords {
  public:
    // With `consumed` (the same vocabulary as `words`), the memory of the
    // words already passed is given back as the merge goes on
    // (Vocabulary::giveBackWords), so that the words and a structure built from
    // them need not be resident at once; they can then not be read
    // afterwards.
    explicit SortedWords(const Vocabulary& words, Vocabulary* consumed = nullptr);

    // The next word, or false when every indexed word has been given.
    // Equal words come next to each other, the earliest first.
    bool next();
    std::string_view word() const { return word_; }
    std::uint32_t position() const { return position_; }

    // What the runs' pass saw besides: the bytes of the indexed words, the
    // first empty word, and the words longer than a board line.
    const std::array<bool, 256>& usedBytes() const { return usedBytes_; }
    std::optional<std::uint32_t> firstEmpty() const { return firstEmpty_; }
    const std::vector<std::uint32_t>& longWords() const { return longWords_; }
    // Per depth 0..13, at least as many as the tree of the words has nodes
    // there (the distinct prefixes of that length within each run, added up)
    // and words end there, so that its levels can be allocated once and
    // never copied while they grow.
    using DepthCounts = std::array<std::size_t, kMaxIndexedLength + 1>;
    const DepthCounts& nodesAtMost() const { return nodesAtMost_; }
    const DepthCounts& wordsOfLength() const { return wordsOfLength_; }

  private:
    struct Run {
        std::uint32_t next = 0;  // the word after the head
        std::uint32_t end = 0;
        std::uint32_t start = 0;
        std::uint32_t givenBack = 0;  // words before this one are given back
    };
    struct Head {
        std::uint64_t key = 0;  // the first bytes of the word, for a quick order
        std::string_view word;
        std::uint32_t position = 0;
        std::uint32_t run = 0;
    };

    void findRuns();
    // The run's next indexed word, if it has one.
    std::optional<Head> advance(std::uint32_t run);
    // Words in byte order, equal ones by position: the heap's order.
    static bool before(const Head& a, const Head& b);
    // Restores the heap below i, the first word on top.
    void siftDown(std::size_t i);
    void giveBackPassed(Run& run, std::uint32_t head);

    const Vocabulary& words_;
    Vocabulary* consumed_;
    std::vector<Run> runs_;
    std::vector<Head> heap_;
    std::string_view word_;
    std::uint32_t position_ = 0;
    std::array<bool, 256> usedBytes_{};
    std::optional<std::uint32_t> firstEmpty_;
    std::vector<std::uint32_t> longWords_;
    DepthCounts nodesAtMost_{};
    DepthCounts wordsOfLength_{};
};

}  // namespace kavrel
