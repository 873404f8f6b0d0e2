#pragma once
// Finding the word of a board line: the first word of the vocabulary, in file
// order, that is at least minLength characters long and occurs in the line,
// together with the start of its leftmost occurrence.

#include <cstddef>
#include <string_view>

#include "game/Vocabulary.h"

namespace kavrel {

struct WordMatch {
    std::size_t position = 0;  // 0-based position of the word in the vocabulary
    int start = 0;             // 1-based start of its leftmost occurrence; 0: nothing found
    std::size_t length = 0;    // of the word, which the line spells from start on
    explicit operator bool() const { return start > 0; }
};

class WordFinder {
  public:
    virtual ~WordFinder() = default;
    // line: the 13 characters of a row or column.
    virtual WordMatch find(std::string_view line, int minLength) const = 0;
};

// The reference: scans the whole vocabulary in order with a substring test.
class PlainScan final : public WordFinder {
  public:
    explicit PlainScan(const Vocabulary& words) : words_(words) {}
    WordMatch find(std::string_view line, int minLength) const override;

  private:
    const Vocabulary& words_;
};

}  // namespace kavrel
