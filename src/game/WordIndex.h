#pragma once
// The fast word search: a prefix tree of the vocabulary, built once when the
// vocabulary is loaded, that answers exactly as PlainScan does.
//
// Every word of 1 to 13 bytes is a path from the root; the node at its end
// keeps the lowest vocabulary position of that word, so duplicates and the
// file order are kept. A path stops early where no other word shares it: the
// leaf there keeps the word, whose rest (its tail) is compared with the line
// byte by byte, which saves most nodes of a large vocabulary.
//
// A search walks the tree from each start of the line; the depth reached is
// the length of the word spelled so far. The lowest position seen among
// words of at least minLength characters is the word PlainScan would find,
// and the first start where it is seen is its leftmost occurrence. A line
// costs at most 13 * 14 / 2 steps whatever the size of the vocabulary.
//
// Layout: the nodes of each depth lie together, those of one parent next to
// each other in byte order. A node is a bitmap of the bytes that lead on
// (bytes are first numbered densely over the bytes the words use) and the
// number of its first child; the child of a byte is that number plus the
// count of set bits below the byte's bit.
//
// A large vocabulary is indexed in two halves on two threads, split at a
// first byte: the words of each half take the same places in the tree as
// they would in one pass, so the tree is the same.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/Vocabulary.h"
#include "game/WordFinder.h"
#include "game/WordIndexOrder.h"

namespace kavrel {

class WordIndex final : public WordFinder {
  public:
    // `words` must outlive the index: a line longer than a board line, which
    // words of any length could fit, is answered by scanning them. Throws
    // std::bad_alloc, or std::length_error past 4 billion words or nodes.
    explicit WordIndex(const Vocabulary& words);
    // Built in `parts` halves (1 or 2), whatever the size: for the tests.
    WordIndex(const Vocabulary& words, int parts);

    WordMatch find(std::string_view line, int minLength) const override;

    // For the benchmarks.
    std::size_t nodeCount() const { return nodes_.size() / stride_; }
    std::size_t byteSize() const { return nodes_.size() * sizeof(std::uint32_t); }
    // The tree as laid out: for the tests.
    const std::vector<std::uint32_t>& nodes() const { return nodes_; }

  private:
    using DepthCounts = std::array<std::size_t, kMaxIndexedLength + 1>;
    // Steps of the build; with `both`, each step's two parts on two threads.
    static WordParts findRunsByHalves(const Vocabulary& words, bool both);
    void numberBytes(const std::array<WordOrder, 2>& orders);
    void layOutParts(const std::array<WordOrder, 2>& orders, bool both);
    // Makes room for the nodes of all parts; returns where each part's nodes
    // of each depth begin.
    std::array<DepthCounts, 2> allocate(const std::array<WordOrder, 2>& parts);
    // Lays out one part from its first node ids on. The bits of the root's
    // children go to `rootBits`, since both parts have some.
    void layOut(const WordOrder& order, DepthCounts nextId, std::uint32_t* rootBits);
    void addChild(std::uint32_t parent, unsigned char b, std::uint32_t child);
    void markByte(std::uint32_t* bitmap, unsigned char b) const;
    // The child of `node` along byte b; 0 (the root, nobody's child) when none.
    std::uint32_t child(std::uint32_t node, unsigned char b) const;
    static std::uint32_t childrenBefore(const std::uint32_t* bitmap, int words);
    // kNoWord - lowest position of the word that ends at `node`; 0: none. So
    // the earlier word has the greater value and "no word" needs no test.
    std::uint32_t wordValue(std::uint32_t node) const {
        return nodes_[node * stride_ + stride_ - 1];
    }
    std::uint32_t firstChild(std::uint32_t node) const {
        return nodes_[node * stride_ + stride_ - 2];
    }
    // Length of the word of `node`, reached from `start` at `depth`, when the
    // line holds all of it there.
    std::optional<int> wordLength(std::uint32_t node, std::string_view line, int start,
                                  int depth) const;

    struct Match {
        std::uint32_t value = 0;  // word value, as in the nodes
        int start = 0;            // 1-based; 0: none
    };

    static constexpr std::uint32_t kNoWord = UINT32_MAX;

    const Vocabulary& words_;
    std::array<std::int16_t, 256> code_{};        // dense number of a byte; -1: no word has it
    std::array<std::uint32_t, 256> rootChild_{};  // the first step, looked up directly
    // Per node, stride_ 32-bit words: the child bitmap (one word per 32
    // distinct bytes), the first child, then the word value.
    std::size_t stride_ = 3;
    std::vector<std::uint32_t> nodes_;
    std::uint32_t emptyWord_ = 0;  // word value of the empty word
};

}  // namespace kavrel
