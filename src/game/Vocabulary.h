#pragma once
// The vocabulary in file order: every word kept as Windows-1252 bytes in one
// buffer, so a vocabulary of hundreds of thousands of words costs one
// allocation and stays close to the size of its file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavrel {

class Vocabulary {
  public:
    Vocabulary() = default;
    Vocabulary(std::initializer_list<std::string_view> words);

    // Takes `bytes` as the words' buffer: word i is bytes[ends[i - 1],
    // ends[i]), ends ascending. Bytes past the last end are dropped and their
    // memory given back, so a file's buffer can hold its own words in place.
    static Vocabulary adopt(std::string bytes, std::vector<std::uint32_t> ends);

    void reserve(std::size_t words, std::size_t bytes);
    void add(std::string_view word);

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }

    // 0 <= i < size(); the word at file position i + 1.
    std::string_view operator[](std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(bytes_).substr(begin, ends_[i] - begin);
    }

    // True when some word equals `word` exactly, byte for byte.
    bool contains(std::string_view word) const;

    // Gives back the memory of the words [first, end) for a reader that
    // passes through them once: they, and only they, must not be read
    // afterwards. Word `end` and those after it stay readable. Nothing
    // happens unless first < end <= size(); a range may be given back again,
    // or grown from the same first word.
    void giveBackWords(std::size_t first, std::size_t end);

  private:
    std::string bytes_;
    std::vector<std::uint32_t> ends_;  // one past the last byte of each word
};

}  // namespace kavrel
