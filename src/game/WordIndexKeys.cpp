/*
 * Packs each vocabulary word of 1 to kMaxKeyLength bytes into two integers and sorts them, so
 * prefix comparisons use XOR and leading-zero counts instead of strings.
 */
#include "game/WordIndexKeys.h"

#include <algorithm>
#include <bit>

namespace kavrel {

namespace {

WordKey keyOf(std::string_view word, std::uint32_t position) {
    WordKey key;
    key.position = position;
    for (std::size_t i = 0; i < word.size() && i < 8; ++i)
        key.high |= std::uint64_t{static_cast<unsigned char>(word[i])} << (56 - 8 * i);
    for (std::size_t i = 8; i < word.size(); ++i)
        key.low |= std::uint64_t{static_cast<unsigned char>(word[i])} << (120 - 8 * i);
    // Length takes bits 0..7, below byte 12 at bits 24..31.
    key.low |= word.size();
    return key;
}

}  // namespace

std::vector<WordKey> sortedKeys(const Wortschatz& words) {
    std::vector<WordKey> keys;
    keys.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // Empty or overlong words get no key and are skipped.
        if (!word.empty() && word.size() <= kMaxKeyLength)
            keys.push_back(keyOf(word, static_cast<std::uint32_t>(i)));
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::size_t commonPrefix(const WordKey& a, const WordKey& b) {
    const std::uint64_t highDiff = a.high ^ b.high;
    const std::size_t shared =
        highDiff != 0 ? std::countl_zero(highDiff) / 8 : 8 + std::countl_zero(a.low ^ b.low) / 8;
    return std::min({shared, a.length(), b.length()});
}

}  // namespace kavrel
