#include "game/Vocabulary.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "game/PageGiveBack.h"

namespace kavrel {

Vocabulary::Vocabulary(std::initializer_list<std::string_view> words) {
    for (auto w : words) add(w);
}

Vocabulary Vocabulary::adopt(std::string bytes, std::vector<std::uint32_t> ends) {
    Vocabulary words;
    const std::size_t used = ends.empty() ? 0 : ends.back();
    if (used > bytes.size()) throw std::length_error("vocabulary ends past its bytes");
    bytes.resize(used);
    giveBackPages(bytes.data() + used + 1, bytes.data() + bytes.capacity());
    words.bytes_ = std::move(bytes);
    words.ends_ = std::move(ends);
    return words;
}

void Vocabulary::giveBackWords(std::size_t first, std::size_t end) {
    if (first >= end || end > size()) return;
    // Both byte offsets are read before any page goes: the ends of the words
    // given back may lie in those pages. ends_[first - 1] and ends_[end - 1],
    // where the words before and after the range end and begin, are kept.
    const char* const from = bytes_.data() + (first == 0 ? 0 : ends_[first - 1]);
    const char* const to = bytes_.data() + ends_[end - 1];
    giveBackPages(&ends_[first], &ends_[end - 1]);
    giveBackPages(from, to);
}

void Vocabulary::reserve(std::size_t words, std::size_t bytes) {
    ends_.reserve(words);
    bytes_.reserve(bytes);
}

void Vocabulary::add(std::string_view word) {
    if (bytes_.size() + word.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("vocabulary larger than 4 GiB");
    bytes_.append(word);
    ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
}

bool Vocabulary::contains(std::string_view word) const {
    for (std::size_t i = 0; i < size(); ++i)
        if ((*this)[i] == word) return true;
    return false;
}

}  // namespace kavrel
