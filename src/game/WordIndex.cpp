#include "game/WordIndex.h"

#include <algorithm>
#include <stdexcept>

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

// A node's offset is one byte: seven nodes before it in a block, with at most
// this many children each, still fit.
constexpr int kMostBytesForBlocksOfEight = 255 / 7;

std::size_t commonPrefix(std::string_view a, std::string_view b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<std::size_t>(ia - a.begin());
}

}  // namespace

WordIndex::WordIndex(const Vocabulary& words) : WordIndex(words, nullptr) {}

WordIndex::WordIndex(Vocabulary&& words) : WordIndex(words, &words) {
    words = Vocabulary();
}

WordIndex::WordIndex(const Vocabulary& words, Vocabulary* consumed) {
    // Positions must stay below kNone, which marks "no word".
    if (words.size() >= kNone) throw std::length_error("vocabulary has too many words to index");
    SortedWords sorted(words, consumed);
    emptyWord_ = sorted.firstEmpty();
    keepLongWords(words, sorted.longWords());
    numberBytes(sorted.usedBytes());
    if (words.size() >= (std::size_t{1} << 24)) positionBytes_ = 4;
    reserveLevels(sorted);
    levels_[0].firstChild.push_back(0);
    levels_[0].firstWord.push_back(0);
    levels_[0].wordNodes.push_back(0);
    levels_[0].childOffset.push_back(0);
    levels_[0].bits.assign(stride_, 0);

    std::string previous;  // a copy: the words passed may be given back
    while (sorted.next()) {
        const std::string_view word = sorted.word();
        add(word, sorted.position(), commonPrefix(previous, word));
        previous.assign(word);
    }
    for (std::size_t b = 0; b < rootChild_.size(); ++b)
        rootChild_[b] = child(0, 0, static_cast<unsigned char>(b));
}

// Room that is reserved but never written takes no room in RAM; room
// outgrown would be copied, the old and the new resident at once.
void WordIndex::reserveLevels(const SortedWords& sorted) {
    std::size_t depths = 2;
    for (std::size_t d = 1; d <= kMaxIndexedLength; ++d)
        if (sorted.nodesAtMost()[d] > 0) depths = d + 2;
    levels_.resize(depths);
    for (std::size_t d = 0; d <= kMaxIndexedLength && d < depths; ++d) {
        const std::size_t nodes = sorted.nodesAtMost()[d];
        Level& level = levels_[d];
        level.bits.reserve(nodes * stride_);
        level.childOffset.reserve(nodes);
        const std::size_t blocks = (nodes >> blockShift_) + 1;
        level.firstChild.reserve(blocks);
        level.firstWord.reserve(blocks);
        level.wordNodes.reserve(blocks);
        level.positions.reserve(sorted.wordsOfLength()[d] * positionBytes_);
    }
}

void WordIndex::keepLongWords(const Vocabulary& words,
                              const std::vector<std::uint32_t>& positions) {
    for (const std::uint32_t p : positions) longWords_.add(words[p]);
    longPositions_ = positions;
}

// Numbered in ascending order, so that the ordered words meet the children of
// a node in the order of their bits.
void WordIndex::numberBytes(const std::array<bool, 256>& used) {
    code_.fill(-1);
    std::int16_t next = 0;
    for (std::size_t b = 0; b < code_.size(); ++b)
        if (used[b]) code_[b] = next++;
    stride_ = static_cast<std::size_t>(std::max<int>(next, 1) + 31) / 32;
    blockShift_ = next <= kMostBytesForBlocksOfEight ? 3 : 0;
}

// Words come in byte order, so the nodes of a new word's path after the
// bytes it shares with the word before are the last of their levels.
void WordIndex::add(std::string_view word, std::uint32_t position, std::size_t shared) {
    for (std::size_t d = shared + 1; d <= word.size(); ++d)
        appendNode(d, static_cast<unsigned char>(word[d - 1]));
    markWord(word.size(), position);
}

void WordIndex::appendNode(std::size_t depth, unsigned char b) {
    if (levels_.size() < depth + 2) levels_.resize(depth + 2);
    Level& level = levels_[depth];
    const std::size_t below = levels_[depth + 1].size();
    const std::size_t node = level.size();
    if (node >= kNone || below >= kNone) throw std::length_error("vocabulary too large to index");
    // All nodes before this one have their children already: they are the
    // first `below` nodes of the level below, and this node's come next.
    if ((node & ((std::size_t{1} << blockShift_) - 1)) == 0) {
        level.firstChild.push_back(static_cast<std::uint32_t>(below));
        level.firstWord.push_back(static_cast<std::uint32_t>(level.words(positionBytes_)));
        level.wordNodes.push_back(0);
    }
    level.childOffset.push_back(static_cast<std::uint8_t>(below - level.firstChild.back()));
    level.bits.resize(level.bits.size() + stride_, 0);

    Level& above = levels_[depth - 1];
    const int c = code_[b];
    above.bits[(above.size() - 1) * stride_ + static_cast<std::size_t>(c / 32)] |= std::uint32_t{1}
                                                                                   << (c % 32);
}

// The word ends at the last node of its level.
void WordIndex::markWord(std::size_t depth, std::uint32_t position) {
    Level& level = levels_[depth];
    const std::size_t node = level.size() - 1;
    std::uint8_t& wordNodes = level.wordNodes.back();
    const auto bit = static_cast<std::uint8_t>(1u << (node & ((1u << blockShift_) - 1)));
    const std::size_t words = level.words(positionBytes_);
    if (wordNodes & bit) {
        // A repeat: its word is the last one of the level.
        setPosition(level, words - 1, std::min(positionAt(level, words - 1), position));
        return;
    }
    wordNodes |= bit;
    level.positions.resize(level.positions.size() + positionBytes_);
    setPosition(level, words, position);
}

std::uint32_t WordIndex::positionAt(const Level& level, std::size_t word) const {
    const std::uint8_t* at = &level.positions[word * positionBytes_];
    std::uint32_t position = at[0] | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16;
    if (positionBytes_ == 4) position |= std::uint32_t{at[3]} << 24;
    return position;
}

void WordIndex::setPosition(Level& level, std::size_t word, std::uint32_t position) const {
    std::uint8_t* at = &level.positions[word * positionBytes_];
    for (std::size_t b = 0; b < positionBytes_; ++b)
        at[b] = static_cast<std::uint8_t>(position >> (8 * b));
}

std::uint32_t WordIndex::child(std::size_t depth, std::uint32_t node, unsigned char b) const {
    const int c = code_[b];
    if (c < 0) return kNone;
    const Level& level = levels_[depth];
    const std::uint32_t* at = &level.bits[node * stride_];
    const std::uint32_t bits = at[c / 32];
    if (((bits >> (c % 32)) & 1) == 0) return kNone;
    std::uint32_t rank = bitCount(bits & ((std::uint32_t{1} << (c % 32)) - 1));
    if (c >= 32) rank += childrenBefore(at, c / 32);
    return level.firstChild[node >> blockShift_] + level.childOffset[node] + rank;
}

// Only for vocabularies with more than 32 distinct bytes, kept out of the way
// of the common case.
std::uint32_t WordIndex::childrenBefore(const std::uint32_t* bitmap, int words) {
    std::uint32_t count = 0;
    for (int w = 0; w < words; ++w) count += bitCount(bitmap[w]);
    return count;
}

std::uint32_t WordIndex::wordAt(std::size_t depth, std::uint32_t node) const {
    const Level& level = levels_[depth];
    const std::uint32_t block = node >> blockShift_;
    const std::uint32_t wordNodes = level.wordNodes[block];
    const std::uint32_t n = node & ((1u << blockShift_) - 1);
    if (((wordNodes >> n) & 1) == 0) return kNone;
    return positionAt(level, level.firstWord[block] + bitCount(wordNodes & ((1u << n) - 1)));
}

WordMatch WordIndex::find(std::string_view line, int minLength) const {
    Match best;
    // The empty word occurs at the start of any line.
    if (minLength <= 0 && emptyWord_) best = Match{*emptyWord_, 1, 0};
    const int length = static_cast<int>(line.size());
    for (int start = 0; start < length && length - start >= minLength; ++start) {
        std::uint32_t node = rootChild_[static_cast<unsigned char>(line[start])];
        for (int depth = 1; node != kNone; ++depth) {
            const auto d = static_cast<std::size_t>(depth);
            // Strictly lower only: the same word further right is not its
            // leftmost occurrence.
            if (depth >= minLength) {
                const std::uint32_t position = wordAt(d, node);
                if (position < best.position) best = Match{position, start + 1, d};
            }
            if (start + depth == length) break;
            node = child(d, node, static_cast<unsigned char>(line[start + depth]));
        }
    }
    if (line.size() > kMaxIndexedLength) findLongWords(line, minLength, best);
    if (best.position == kNone) return WordMatch{};
    return WordMatch{best.position, best.start, best.length};
}

void WordIndex::findLongWords(std::string_view line, int minLength, Match& best) const {
    for (std::size_t i = 0; i < longWords_.size() && longPositions_[i] < best.position; ++i) {
        const std::string_view word = longWords_[i];
        if (word.size() < static_cast<std::size_t>(std::max(minLength, 0))) continue;
        const std::size_t at = line.find(word);
        if (at == std::string_view::npos) continue;
        best = Match{longPositions_[i], static_cast<int>(at) + 1, word.size()};
        return;
    }
}

std::uint32_t WordIndex::nodeOf(std::string_view word) const {
    std::uint32_t node = 0;
    for (std::size_t d = 0; d < word.size() && node != kNone; ++d)
        node = child(d, node, static_cast<unsigned char>(word[d]));
    return node;
}

bool WordIndex::contains(std::string_view word) const {
    if (word.empty()) return emptyWord_.has_value();
    if (word.size() > kMaxIndexedLength) return longWords_.contains(word);
    const std::uint32_t node = nodeOf(word);
    return node != kNone && wordAt(word.size(), node) != kNone;
}

std::size_t WordIndex::nodeCount() const {
    std::size_t count = 0;
    for (const Level& level : levels_) count += level.size();
    return count;
}

std::size_t WordIndex::byteSize() const {
    std::size_t bytes = 0;
    for (const Level& level : levels_) {
        // What is written: reserved room that never was takes no memory.
        bytes += level.bits.size() * sizeof(std::uint32_t) + level.childOffset.size() +
                 level.firstChild.size() * sizeof(std::uint32_t) +
                 level.firstWord.size() * sizeof(std::uint32_t) + level.wordNodes.size() +
                 level.positions.size();
    }
    return bytes;
}

}  // namespace kavrel
