#include "game/Vocabulary.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "game/ReleaseMemory.h"

namespace kavrel {

Vocabulary::Vocabulary(std::initializer_list<std::string_view> words) {
    for (auto w : words) add(w);
}

Vocabulary Vocabulary::adopt(std::string bytes, std::vector<std::uint32_t> ends) {
    Vocabulary words;
    const std::size_t used = ends.empty() ? 0 : ends.back();
    if (used > bytes.size()) throw std::length_error("vocabulary ends past its bytes");
    bytes.resize(used);
    releaseMemory(bytes.data() + used + 1, bytes.data() + bytes.capacity());
    words.bytes_ = std::move(bytes);
    words.ends_ = std::move(ends);
    return words;
}

void Vocabulary::release(std::size_t first, std::size_t end) {
    if (first >= end || end > size()) return;
    // ends_[end - 1] is where word `end` begins, so it is kept.
    releaseMemory(&ends_[first], &ends_[end - 1]);
    releaseMemory((*this)[first].data(), (*this)[end - 1].data() + (*this)[end - 1].size());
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
