#pragma once
// The words a board line can hold (1 to 13 bytes), put in character-code
// order without moving them: the order in which the WordIndex lays out its
// tree. Vocabulary files come in a few ascending runs (the shipped ones are
// grouped by length, each group sorted), so the runs are found first and
// merged; any other order is merged just the same, only with more runs.
//
// The words can be ordered in two parts, split at a first byte: all words of
// the first part come before all of the second, so each part can be ordered
// (and laid out) on a thread of its own, and the parts side by side are the
// order of all words.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/Vocabulary.h"

namespace kavrel {

inline constexpr std::size_t kMaxIndexedLength = 13;

struct WordOrder {
    // Vocabulary positions of the words in character-code order; equal words
    // next to each other in any order.
    std::vector<std::uint32_t> positions;
    // shared[i]: bytes that word i of that order has in common with word i - 1
    // (0 for the first).
    std::vector<std::uint8_t> shared;
    // depth[i]: how deep word i goes into the tree. Its nodes end at the
    // shortest prefix that no other word has (the rest of the word, its tail,
    // is compared with the word's bytes) or at its full length.
    std::vector<std::uint8_t> depth;
    // Nodes of the tree per depth 0..13; depth 0 is the root, which every
    // part counts.
    std::array<std::size_t, kMaxIndexedLength + 1> nodesPerDepth{};
    // The bytes that lead from a node to a child (those of the tails, read
    // from the words themselves, need no number in the tree).
    std::array<bool, 256> usedBytes{};
};

// Vocabulary positions [next, end) whose indexed words ascend.
struct WordRun {
    std::uint32_t next = 0;
    std::uint32_t end = 0;
};

// The ascending runs of the indexed words, each cut where the first bytes
// reach the pivot: runs[0] holds the words that begin below it, runs[1] the
// others. counts[p]: the indexed words of part p.
struct WordParts {
    std::array<std::vector<WordRun>, 2> runs;
    std::array<std::size_t, 2> counts{};
    // Position of the first empty word, which no line of the tree holds.
    std::optional<std::uint32_t> firstEmpty;
};

// One pass over the vocabulary positions [begin, end). A pivot of 256 puts
// every word in part 0.
WordParts findRuns(const Vocabulary& words, unsigned pivot, std::size_t begin, std::size_t end);
// The runs of two stretches found apart, `later` following `earlier`.
WordParts joinRuns(WordParts earlier, const WordParts& later);

// A first byte that splits the indexed words about in half, judged from a
// sample of them.
unsigned balancedPivot(const Vocabulary& words);

// Merges the runs of one part, `count` indexed words.
WordOrder orderRuns(const Vocabulary& words, const std::vector<WordRun>& runs, std::size_t count);

}  // namespace kavrel
