#include "game/WordIndex.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "game/WordIndexOrder.h"

namespace kavrel {

namespace {

// Written out because std::popcount becomes a library call unless the
// compiler may assume the popcnt instruction, and this sits in the innermost
// loop of the search.
constexpr std::uint32_t bitCount(std::uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return (x * 0x01010101u) >> 24;
}

// Below this many words a second thread costs more than it saves.
constexpr std::size_t kWordsForTwoParts = 50'000;

int partsFor(std::size_t words) {
    return words >= kWordsForTwoParts && std::thread::hardware_concurrency() > 1 ? 2 : 1;
}

// Runs work(0) on this thread and work(1) on a second one when `both`, and
// rethrows what either threw once both are done. Without a second thread to
// be had, runs the two one after the other.
template <typename Work>
void runParts(bool both, const Work& work) {
    if (!both) {
        work(0);
        return;
    }
    std::exception_ptr failure;
    std::thread second;
    try {
        second = std::thread([&] {
            try {
                work(1);
            } catch (...) {
                failure = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        work(0);
        work(1);
        return;
    }
    try {
        work(0);
    } catch (...) {
        second.join();
        throw;
    }
    second.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

WordIndex::WordIndex(const Vocabulary& words) : WordIndex(words, partsFor(words.size())) {}

WordIndex::WordIndex(const Vocabulary& words, int parts) : words_(words) {
    // Positions must stay below kNoWord, which marks "no word" in a node.
    if (words.size() >= kNoWord) throw std::length_error("vocabulary has too many words to index");

    const bool both = parts > 1;
    const WordParts runs = findRunsByHalves(words, both);
    if (runs.firstEmpty) emptyWord_ = kNoWord - *runs.firstEmpty;
    std::array<WordOrder, 2> orders;
    runParts(both, [&](int p) { orders[p] = orderRuns(words, runs.runs[p], runs.counts[p]); });
    numberBytes(orders);
    layOutParts(orders, both);
    for (std::size_t b = 0; b < rootChild_.size(); ++b)
        rootChild_[b] = child(0, static_cast<unsigned char>(b));
}

// The runs of each half of the file, found side by side.
WordParts WordIndex::findRunsByHalves(const Vocabulary& words, bool both) {
    const unsigned pivot = both ? balancedPivot(words) : 256;
    const std::size_t half = both ? words.size() / 2 : words.size();
    std::array<WordParts, 2> halves;
    runParts(both, [&](int h) {
        halves[h] =
            h == 0 ? findRuns(words, pivot, 0, half) : findRuns(words, pivot, half, words.size());
    });
    return joinRuns(std::move(halves[0]), halves[1]);
}

void WordIndex::layOutParts(const std::array<WordOrder, 2>& orders, bool both) {
    const std::array<DepthCounts, 2> firstIds = allocate(orders);
    const std::size_t bitmapWords = stride_ - 2;
    std::vector<std::uint32_t> rootBits(2 * bitmapWords, 0);
    runParts(both, [&](int p) {
        layOut(orders[p], firstIds[p], &rootBits[static_cast<std::size_t>(p) * bitmapWords]);
    });
    // The root's children: those of both parts, the first part's first.
    for (std::size_t w = 0; w < bitmapWords; ++w)
        nodes_[w] = rootBits[w] | rootBits[bitmapWords + w];
    if (orders[0].nodesPerDepth[1] + orders[1].nodesPerDepth[1] > 0)
        nodes_[bitmapWords] = static_cast<std::uint32_t>(firstIds[0][1]);
}

// Numbered in ascending order, so that the ordered words meet the children of
// a node in the order of their bits.
void WordIndex::numberBytes(const std::array<WordOrder, 2>& orders) {
    code_.fill(-1);
    std::int16_t next = 0;
    for (std::size_t b = 0; b < code_.size(); ++b)
        if (orders[0].usedBytes[b] || orders[1].usedBytes[b]) code_[b] = next++;
    stride_ = static_cast<std::size_t>(std::max<int>(next, 1) + 31) / 32 + 2;
}

// The nodes of each depth lie together: first the first part's, then the
// second's. Depth 0 is the root alone, which both parts share.
std::array<WordIndex::DepthCounts, 2> WordIndex::allocate(const std::array<WordOrder, 2>& parts) {
    std::array<DepthCounts, 2> firstIds{};
    std::size_t total = 1;
    for (std::size_t d = 1; d <= kMaxIndexedLength; ++d) {
        for (std::size_t p = 0; p < parts.size(); ++p) {
            firstIds[p][d] = total;
            total += parts[p].nodesPerDepth[d];
        }
    }
    if (total >= kNoWord) throw std::length_error("vocabulary too large to index");
    nodes_.assign(total * stride_, 0);
    return firstIds;
}

void WordIndex::layOut(const WordOrder& order, DepthCounts nextId, std::uint32_t* rootBits) {
    std::array<std::uint32_t, kMaxIndexedLength + 1> path{};  // the nodes of the current word
    for (std::size_t i = 0; i < order.positions.size(); ++i) {
        const std::uint32_t position = order.positions[i];
        const std::string_view word = words_[position];
        const std::size_t depth = order.depth[i];
        for (std::size_t d = order.shared[i] + 1u; d <= depth; ++d) {
            path[d] = static_cast<std::uint32_t>(nextId[d]++);
            const auto b = static_cast<unsigned char>(word[d - 1]);
            if (d == 1) {
                markByte(rootBits, b);
            } else {
                addChild(path[d - 1], b, path[d]);
            }
        }
        std::uint32_t& value = nodes_[path[depth] * stride_ + stride_ - 1];
        value = std::max(value, kNoWord - position);
    }
}

void WordIndex::addChild(std::uint32_t parent, unsigned char b, std::uint32_t child) {
    std::uint32_t* at = &nodes_[parent * stride_];
    // Children come in byte order with consecutive numbers: the first to
    // come is the first child.
    std::uint32_t& first = at[stride_ - 2];
    if (first == 0) first = child;
    markByte(at, b);
}

void WordIndex::markByte(std::uint32_t* bitmap, unsigned char b) const {
    const int c = code_[b];
    bitmap[c / 32] |= std::uint32_t{1} << (c % 32);
}

std::uint32_t WordIndex::child(std::uint32_t node, unsigned char b) const {
    const int c = code_[b];
    if (c < 0) return 0;
    const std::uint32_t* at = &nodes_[node * stride_];
    const std::uint32_t bits = at[c / 32];
    if (((bits >> (c % 32)) & 1) == 0) return 0;
    std::uint32_t rank = bitCount(bits & ((std::uint32_t{1} << (c % 32)) - 1));
    if (c >= 32) rank += childrenBefore(at, c / 32);
    return at[stride_ - 2] + rank;
}

// Only for vocabularies with more than 32 distinct bytes, kept out of the way
// of the common case.
std::uint32_t WordIndex::childrenBefore(const std::uint32_t* bitmap, int words) {
    std::uint32_t count = 0;
    for (int w = 0; w < words; ++w) count += bitCount(bitmap[w]);
    return count;
}

WordMatch WordIndex::find(std::string_view line, int minLength) const {
    if (line.size() > kMaxIndexedLength) return PlainScan(words_).find(line, minLength);

    // The empty word occurs at the start of any line.
    Match best{minLength <= 0 ? emptyWord_ : 0u, minLength <= 0 && emptyWord_ != 0 ? 1 : 0};
    const int length = static_cast<int>(line.size());
    for (int start = 0; start < length && length - start >= minLength; ++start) {
        std::uint32_t node = rootChild_[static_cast<unsigned char>(line[start])];
        for (int p = start + 1; node != 0; ++p) {
            // Strictly greater only: the same word further right is not its
            // leftmost occurrence.
            if (wordValue(node) > best.value) {
                const std::optional<int> word = wordLength(node, line, start, p - start);
                if (word && *word >= minLength) best = Match{wordValue(node), start + 1};
            }
            if (p == length) break;
            node = child(node, static_cast<unsigned char>(line[p]));
        }
    }
    return best.value == 0 ? WordMatch{} : WordMatch{kNoWord - best.value, best.start};
}

std::optional<int> WordIndex::wordLength(std::uint32_t node, std::string_view line, int start,
                                         int depth) const {
    if (firstChild(node) != 0) return depth;  // the word ends at the node
    // A leaf: its one word may go on beyond it, in a tail that only this
    // word has.
    const std::string_view word = words_[kNoWord - wordValue(node)];
    if (!line.substr(static_cast<std::size_t>(start)).starts_with(word)) return std::nullopt;
    return static_cast<int>(word.size());
}

}  // namespace kavrel
