#include "game/WordIndex.h"

#include <algorithm>
#include <stdexcept>

#include "game/WordIndexKeys.h"

namespace kavrel {

namespace {

// Written out because std::popcount becomes a library call unless the
// compiler may assume the popcnt instruction, and this sits in the innermost
// loop of the search.
constexpr unsigned bitCount(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555u);
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<unsigned>((x * 0x0101010101010101u) >> 56);
}

using DepthCounts = std::array<std::size_t, kMaxKeyLength + 1>;

// How many nodes each depth has: a key adds the nodes below the prefix it
// shares with the key before it.
DepthCounts nodesPerDepth(const std::vector<WordKey>& keys) {
    DepthCounts counts{};
    counts[0] = 1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::size_t shared = i == 0 ? 0 : commonPrefix(keys[i - 1], keys[i]);
        for (std::size_t d = shared + 1; d <= keys[i].length(); ++d) ++counts[d];
    }
    return counts;
}

}  // namespace

WordIndex::WordIndex(const Wortschatz& words) : words_(words) {
    if (words.size() >= kNoWord) throw std::length_error("vocabulary has too many words to index");
    for (std::size_t i = 0; i < words.size() && emptyWord_ == kNoWord; ++i)
        if (words[i].empty()) emptyWord_ = static_cast<std::uint32_t>(i);

    const std::vector<WordKey> keys = sortedKeys(words);

    // Number the bytes in ascending order, so that the sorted keys meet the
    // children of a node in the order of their bits.
    std::array<bool, 256> used{};
    for (const WordKey& key : keys)
        for (std::size_t i = 0; i < key.length(); ++i) used[key.at(i)] = true;
    code_.fill(-1);
    std::int16_t next = 0;
    for (std::size_t b = 0; b < used.size(); ++b)
        if (used[b]) code_[b] = next++;
    stride_ = static_cast<std::size_t>(std::max<std::int16_t>(next, 1) + 63) / 64 + 1;

    layOut(keys);
}

void WordIndex::layOut(const std::vector<WordKey>& keys) {
    const DepthCounts counts = nodesPerDepth(keys);
    DepthCounts nextId{};  // the next free node number of each depth
    std::size_t total = 0;
    for (std::size_t d = 0; d < counts.size(); ++d) {
        nextId[d] = total;
        total += counts[d];
    }
    if (total > kNoWord) throw std::length_error("vocabulary too large to index");
    nodes_.assign(total * stride_, 0);
    for (std::size_t n = 0; n < total; ++n) nodes_[n * stride_ + stride_ - 1] = kNoWord;

    std::array<std::uint32_t, kMaxKeyLength + 1> path{};  // the nodes of the current key
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const WordKey& key = keys[i];
        const std::size_t shared = i == 0 ? 0 : commonPrefix(keys[i - 1], key);
        for (std::size_t d = shared + 1; d <= key.length(); ++d) {
            path[d] = static_cast<std::uint32_t>(nextId[d]++);
            addChild(path[d - 1], key.at(d - 1), path[d]);
        }
        std::uint64_t& last = nodes_[path[key.length()] * stride_ + stride_ - 1];
        if (key.position < static_cast<std::uint32_t>(last))
            last = (last & 0xFFFFFFFF00000000u) | key.position;
    }
}

void WordIndex::addChild(std::uint32_t parent, unsigned char b, std::uint32_t child) {
    std::uint64_t* at = &nodes_[parent * stride_];
    const int c = code_[b];
    std::uint64_t& last = at[stride_ - 1];
    // Children arrive in byte order with consecutive numbers: the first one
    // to arrive is the first child.
    if ((last >> 32) == 0) last |= std::uint64_t{child} << 32;
    at[c / 64] |= std::uint64_t{1} << (c % 64);
}

std::uint32_t WordIndex::child(std::uint32_t node, unsigned char b) const {
    const int c = code_[b];
    if (c < 0) return 0;
    const std::uint64_t* at = &nodes_[node * stride_];
    const std::uint64_t bit = std::uint64_t{1} << (c % 64);
    const std::uint64_t bits = at[c / 64];
    if ((bits & bit) == 0) return 0;
    unsigned rank = bitCount(bits & (bit - 1));
    for (int w = 0; w < c / 64; ++w) rank += bitCount(at[w]);
    return static_cast<std::uint32_t>(at[stride_ - 1] >> 32) + rank;
}

Fund WordIndex::find(std::string_view line, int minLength) const {
    if (line.size() > kMaxKeyLength) return PlainScan(words_).find(line, minLength);

    std::uint32_t best = kNoWord;
    int bestStart = 0;
    if (minLength <= 0 && emptyWord_ != kNoWord) {
        best = emptyWord_;  // the empty word occurs at the start of any line
        bestStart = 1;
    }
    const int length = static_cast<int>(line.size());
    for (int start = 0; start < length && length - start >= minLength; ++start) {
        std::uint32_t node = 0;
        for (int p = start; p < length; ++p) {
            node = child(node, static_cast<unsigned char>(line[p]));
            if (node == 0) break;
            if (p - start + 1 < minLength) continue;
            const std::uint32_t word = wordAt(node);
            // Strictly lower only: the same word further right is not its
            // leftmost occurrence.
            if (word < best) {
                best = word;
                bestStart = start + 1;
            }
        }
    }
    return best == kNoWord ? Fund{} : Fund{best, bestStart};
}

}  // namespace kavrel
