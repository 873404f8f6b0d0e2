/*
 * Finds a line's word by trying the vocabulary in file order with a substring search, stopping at
 * the first hit.
 */
#include "game/WordFinder.h"

namespace kavrel {

WordMatch PlainScan::find(std::string_view line, int minLength) const {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const std::string_view w = words_[i];
        if (w.size() < static_cast<std::size_t>(minLength)) continue;
        const std::size_t at = line.find(w);
        // find's offset is 0-based. The +1 keeps start nonzero for a match at offset 0, since
        // start 0 means nothing was found.
        if (at != std::string_view::npos) return WordMatch{i, static_cast<int>(at) + 1, w.size()};
    }
    return WordMatch{};
}

}  // namespace kavrel
