#pragma once
// The words a board line can hold (1 to 13 bytes), each packed into two
// integers so that sorting them and comparing their prefixes costs a few
// integer operations instead of byte-by-byte string work. Used to build the
// WordIndex in one pass over the sorted keys.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/Wortschatz.h"

namespace kavrel {

inline constexpr std::size_t kMaxKeyLength = 13;

struct WordKey {
    // Bytes 0..7 of the word, big-endian, zero-padded; then bytes 8..12 in
    // the top five bytes of `low` and the length in its lowest byte. Ordering
    // by (high, low) puts a word before every longer word it begins, and all
    // words that share a prefix next to each other.
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    std::uint32_t position = 0;  // 0-based place in the vocabulary

    std::size_t length() const { return static_cast<std::size_t>(low & 0xFF); }
    unsigned char at(std::size_t i) const {
        return static_cast<unsigned char>(i < 8 ? high >> (56 - 8 * i) : low >> (120 - 8 * i));
    }
    bool operator<(const WordKey& other) const {
        return high != other.high ? high < other.high : low < other.low;
    }
};

// Keys of every word of 1 to kMaxKeyLength bytes, sorted; duplicates stay.
std::vector<WordKey> sortedKeys(const Wortschatz& words);

// Number of leading bytes two keys share, at most the shorter length.
std::size_t commonPrefix(const WordKey& a, const WordKey& b);

}  // namespace kavrel
