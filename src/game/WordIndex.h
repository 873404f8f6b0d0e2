#pragma once
// The fast word search: a prefix tree of the vocabulary, built once when the
// vocabulary is loaded, that answers exactly as PlainScan does and needs no
// copy of the words to do so.
//
// Every word of 1 to 13 bytes is a path from the root; the node at its end
// keeps the lowest vocabulary position of that word, so duplicates and the
// file order are kept. The tree holds every byte of every word, so once it
// is built the words themselves can go: a found word is spelled by the line.
//
// A search walks the tree from each start of the line; the depth reached is
// the length of the word spelled so far. The lowest position seen among
// words of at least minLength characters is the word PlainScan would find,
// and the first start where it is seen is its leftmost occurrence. A line
// costs at most 13 * 14 / 2 steps whatever the size of the vocabulary.
//
// Layout, chosen for size: the nodes of each depth lie in one level, in byte
// order of their paths, so the children of a node are next to each other in
// the level below and those of the following node come right after them. A
// node is a bitmap of the bytes that lead on (bytes are first numbered
// densely over the bytes the words use) and one byte: where its children
// begin, counted from the first child of its block of eight nodes. Each
// block keeps that first child, which of its nodes end a word, and where the
// positions of those words begin.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/SortedWords.h"
#include "game/Vocabulary.h"
#include "game/WordFinder.h"

namespace kavrel {

class WordIndex final : public WordFinder {
  public:
    // Reads `words` and keeps none of them but those longer than a board
    // line. Throws std::bad_alloc, or std::length_error past 4 billion words
    // or nodes.
    explicit WordIndex(const Vocabulary& words);
    // Gives the memory of the words back while it builds (SortedWords), so
    // that the words and the tree are never resident together; `words` is
    // empty afterwards.
    explicit WordIndex(Vocabulary&& words);

    WordMatch find(std::string_view line, int minLength) const override;
    // True when some word equals `word` exactly, byte for byte.
    bool contains(std::string_view word) const;

    // For the benchmarks and the tests.
    std::size_t nodeCount() const;
    std::size_t byteSize() const;

  private:
    struct Level {
        // Per node, stride_ words: the child bitmap, one word per 32 bytes.
        std::vector<std::uint32_t> bits;
        std::vector<std::uint8_t> childOffset;  // per node, from its block's firstChild
        // Per block (arrays side by side, which pad nothing):
        std::vector<std::uint32_t> firstChild;  // in the level below
        std::vector<std::uint32_t> firstWord;   // in positions
        std::vector<std::uint8_t> wordNodes;    // bit n: node n of the block ends a word
        // Of the words that end here, in node order, positionBytes_ bytes
        // each, lowest byte first.
        std::vector<std::uint8_t> positions;
        std::size_t size() const { return childOffset.size(); }
        std::size_t words(std::size_t width) const { return positions.size() / width; }
    };

    static constexpr std::uint32_t kNone = UINT32_MAX;

    // Gives the words back as it goes when `consumed` is `words`.
    WordIndex(const Vocabulary& words, Vocabulary* consumed);
    void numberBytes(const std::array<bool, 256>& used);
    void reserveLevels(const SortedWords& sorted);
    void keepLongWords(const Vocabulary& words, const std::vector<std::uint32_t>& positions);
    void add(std::string_view word, std::uint32_t position, std::size_t shared);
    void appendNode(std::size_t depth, unsigned char b);
    void markWord(std::size_t depth, std::uint32_t position);

    // The child of node `node` at `depth` along byte b, kNone when none.
    std::uint32_t child(std::size_t depth, std::uint32_t node, unsigned char b) const;
    static std::uint32_t childrenBefore(const std::uint32_t* bitmap, int words);
    // Position of the word that ends at the node, kNone when none.
    std::uint32_t wordAt(std::size_t depth, std::uint32_t node) const;
    std::uint32_t positionAt(const Level& level, std::size_t word) const;
    void setPosition(Level& level, std::size_t word, std::uint32_t position) const;
    // The node that spells `word`, kNone when there is none.
    std::uint32_t nodeOf(std::string_view word) const;

    struct Match {
        std::uint32_t position = kNone;
        int start = 0;  // 1-based
        std::size_t length = 0;
    };
    void findLongWords(std::string_view line, int minLength, Match& best) const;

    std::array<std::int16_t, 256> code_{};        // dense number of a byte; -1: no word has it
    std::array<std::uint32_t, 256> rootChild_{};  // the first step, looked up directly
    std::size_t stride_ = 1;
    unsigned blockShift_ = 3;  // log2 of the nodes in a block
    // Three bytes hold the positions of any file of fewer than 16 million
    // words, a quarter less than four.
    std::size_t positionBytes_ = 3;
    std::vector<Level> levels_;               // levels_[d]: the nodes at depth d; 0 is the root
    std::optional<std::uint32_t> emptyWord_;  // position of the first empty word
    // The words no board line can hold, kept for longer lines: rare enough
    // to be scanned.
    Vocabulary longWords_;
    std::vector<std::uint32_t> longPositions_;
};

}  // namespace kavrel
