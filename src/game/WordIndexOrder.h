#pragma once
// The words a board line can hold (1 to 13 bytes), put in character-code
// order without moving them: the order in which the WordIndex lays out its
// tree. Vocabulary files come in a few ascending runs (the shipped ones are
// grouped by length, each group sorted), so the runs are found first and
// merged; any other order is merged just the same, only with more runs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/Wortschatz.h"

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
    // Nodes of the tree per depth 0..13.
    std::array<std::size_t, kMaxIndexedLength + 1> nodesPerDepth{};
    std::array<bool, 256> usedBytes{};
    // Position of the first empty word, which no line of the tree holds.
    std::optional<std::uint32_t> firstEmpty;
};

WordOrder orderWords(const Wortschatz& words);

}  // namespace kavrel
