#include "game/WordIndexOrder.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>
#include <vector>

namespace kavrel {

namespace {

bool indexed(std::string_view word) {
    return !word.empty() && word.size() <= kMaxIndexedLength;
}

// A word as two integers, so that the merge compares words in two integer
// comparisons: bytes 0..7 big-endian in `high`, bytes 8..12 in the top of
// `low` and the length in its lowest byte, all zero-padded. Comparing
// (high, low) orders words as comparing their bytes as unsigned values does,
// a word before every longer word it begins.
struct Key {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    std::size_t length() const { return static_cast<std::size_t>(low & 0xFF); }
    // Without branches: which of two runs wins is a coin toss for the
    // processor, and a mispredicted branch costs more than the arithmetic.
    bool operator<(const Key& other) const {
        return (high < other.high) | ((high == other.high) & (low < other.low));
    }
};

Key keyOf(std::string_view word, std::array<bool, 256>& used) {
    Key key;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto byte = static_cast<unsigned char>(word[i]);
        used[byte] = true;
        if (i < 8)
            key.high |= std::uint64_t{byte} << (56 - 8 * i);
        else
            key.low |= std::uint64_t{byte} << (120 - 8 * i);
    }
    key.low |= word.size();
    return key;
}

std::size_t commonPrefix(const Key& a, const Key& b) {
    const std::uint64_t highDiff = a.high ^ b.high;
    const auto shared = static_cast<std::size_t>(
        highDiff != 0 ? std::countl_zero(highDiff) / 8 : 8 + std::countl_zero(a.low ^ b.low) / 8);
    return std::min({shared, a.length(), b.length()});
}

// The indexed words of positions [next, end), ascending, one at a time.
struct Run {
    std::uint32_t next = 0;
    std::uint32_t end = 0;
};

// The runs of words that stand in ascending order in the vocabulary; counts
// the words in `count` and notes the first empty word.
std::vector<Run> ascendingRuns(const Wortschatz& words, std::size_t& count,
                               std::optional<std::uint32_t>& firstEmpty) {
    std::vector<Run> runs;
    std::string_view previous;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word.empty() && !firstEmpty) firstEmpty = static_cast<std::uint32_t>(i);
        if (!indexed(word)) continue;
        if (runs.empty() || word < previous) {
            if (!runs.empty()) runs.back().end = static_cast<std::uint32_t>(i);
            runs.push_back(Run{static_cast<std::uint32_t>(i), 0});
        }
        previous = word;
        ++count;
    }
    if (!runs.empty()) runs.back().end = static_cast<std::uint32_t>(words.size());
    return runs;
}

// Merges the runs with a tournament: each inner node keeps the run that lost
// the match there, so the next word costs one match per level, about
// log2(runs) key comparisons.
class Tournament {
  public:
    Tournament(const Wortschatz& words, std::vector<Run> runs, std::array<bool, 256>& used)
        : words_(words),
          used_(used),
          runs_(std::move(runs)),
          heads_(runs_.size()),
          positions_(runs_.size()),
          losers_(runs_.size()) {
        for (std::size_t r = 0; r < runs_.size(); ++r) advance(r);
        if (!runs_.empty()) winner_ = play(1);
    }

    std::uint32_t position() const { return positions_[winner_]; }
    const Key& head() const { return heads_[winner_]; }

    void next() {
        advance(winner_);
        std::size_t w = winner_;
        for (std::size_t node = (w + runs_.size()) / 2; node > 0; node /= 2) {
            const std::size_t loser = losers_[node];
            const bool lost = heads_[loser] < heads_[w];
            losers_[node] = lost ? w : loser;
            w = lost ? loser : w;
        }
        winner_ = w;
    }

  private:
    // Leaves are runs_.size() .. 2 * runs_.size() - 1; returns the winner of
    // the subtree at `node` and stores the losers inside it.
    std::size_t play(std::size_t node) {
        if (node >= runs_.size()) return node - runs_.size();
        std::size_t a = play(2 * node);
        std::size_t b = play(2 * node + 1);
        if (heads_[b] < heads_[a]) std::swap(a, b);
        losers_[node] = b;
        return a;
    }

    void advance(std::size_t r) {
        Run& run = runs_[r];
        while (run.next < run.end) {
            const std::string_view word = words_[run.next++];
            if (!indexed(word)) continue;
            positions_[r] = run.next - 1;
            heads_[r] = keyOf(word, used_);
            return;
        }
        heads_[r] = kExhausted;
    }

    // Above every word: a length byte is never 0xFF.
    static constexpr Key kExhausted{UINT64_MAX, UINT64_MAX};

    const Wortschatz& words_;
    std::array<bool, 256>& used_;
    std::vector<Run> runs_;
    std::vector<Key> heads_;
    std::vector<std::uint32_t> positions_;
    std::vector<std::size_t> losers_;
    std::size_t winner_ = 0;
};

}  // namespace

WordOrder orderWords(const Wortschatz& words) {
    WordOrder order;
    std::size_t count = 0;
    std::vector<Run> runs = ascendingRuns(words, count, order.firstEmpty);
    order.positions.reserve(count);
    order.shared.reserve(count);
    Tournament tournament(words, std::move(runs), order.usedBytes);

    // New prefixes of a word: those longer than what it shares with the word
    // before it, counted as +1 at the first new length and -1 past its own.
    std::array<std::ptrdiff_t, kMaxIndexedLength + 2> startsMinusEnds{};
    Key previous;
    for (std::size_t i = 0; i < count; ++i, tournament.next()) {
        const Key& key = tournament.head();
        const std::size_t shared = i == 0 ? 0 : commonPrefix(previous, key);
        order.positions.push_back(tournament.position());
        order.shared.push_back(static_cast<std::uint8_t>(shared));
        ++startsMinusEnds[shared + 1];
        --startsMinusEnds[key.length() + 1];
        previous = key;
    }
    order.prefixes[0] = 1;
    std::ptrdiff_t open = 0;
    for (std::size_t d = 1; d <= kMaxIndexedLength; ++d) {
        open += startsMinusEnds[d];
        order.prefixes[d] = static_cast<std::size_t>(open);
    }
    return order;
}

}  // namespace kavrel
