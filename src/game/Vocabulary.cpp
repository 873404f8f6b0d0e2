#include "game/Vocabulary.h"

#include <limits>
#include <stdexcept>

namespace kavrel {

Vocabulary::Vocabulary(std::initializer_list<std::string_view> words) {
    for (auto w : words) add(w);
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
