#pragma once
// A quick first test of a vocabulary's words against the words a change file
// names. Taking releases in looks each of a quarter of a million words up
// among a few thousand named ones, and a hash-table lookup that misses the
// cache for each costs more than all the rest: one bit per word, in a table
// small enough to stay in the cache, rules most of them out first.

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "vocabulary/ReleaseChanges.h"

namespace kavrel {

class NamedWordFilter {
  public:
    explicit NamedWordFilter(std::span<const ReleaseSection> sections) {
        std::size_t named = 0;
        for (const ReleaseSection& s : sections) named += s.removed.size() + s.added.size();
        // Eight bits a named word: about one word in nine that no section
        // names still passes.
        bits_.resize(std::bit_ceil(8 * named + 64), false);
        for (const ReleaseSection& s : sections) {
            for (const std::string& w : s.removed) bits_[slot(w)] = true;
            for (const std::string& w : s.added) bits_[slot(w)] = true;
        }
    }

    // False only when no section names `word`.
    bool mayBeNamed(std::string_view word) const { return bits_[slot(word)]; }

  private:
    // FNV-1a: a few operations a byte, spread well enough for a filter.
    std::size_t slot(std::string_view word) const {
        std::uint64_t hash = 0xcbf29ce484222325u;
        for (char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
        return std::size_t(hash ^ (hash >> 32)) & (bits_.size() - 1);
    }

    std::vector<bool> bits_;
};

}  // namespace kavrel
