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
    std::uint32_t position = 0;  // of its head, the word now in the tournament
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
            runs.push_back(Run{static_cast<std::uint32_t>(i), 0, 0});
        }
        previous = word;
        ++count;
    }
    if (!runs.empty()) runs.back().end = static_cast<std::uint32_t>(words.size());
    return runs;
}

// Either key, chosen without a branch.
Key select(bool first, const Key& a, const Key& b) {
    return Key{first ? a.high : b.high, first ? a.low : b.low};
}

// Merges the runs with a tournament: each inner node keeps the key and run
// that lost the match there, so the next word costs one match per level,
// about log2(runs) key comparisons. Each run reads its next word ahead, so
// that the matches need not wait for it.
class Tournament {
  public:
    Tournament(const Wortschatz& words, std::vector<Run> runs, std::array<bool, 256>& used)
        : words_(words), used_(used), runs_(std::move(runs)), losers_(runs_.size()) {
        std::vector<Key> heads(runs_.size());
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            readAhead(r);
            heads[r] = takeAhead(r);
        }
        if (!runs_.empty()) winner_ = play(1, heads);
        if (!runs_.empty()) winnerKey_ = heads[winner_];
    }

    std::uint32_t position() const { return runs_[winner_].position; }
    const Key& head() const { return winnerKey_; }

    void next() {
        std::uint32_t w = winner_;
        Key key = takeAhead(w);
        for (std::size_t node = (w + runs_.size()) / 2; node > 0; node /= 2) {
            Loser& loser = losers_[node];
            const bool lost = loser.key < key;
            const Loser up{select(lost, loser.key, key), lost ? loser.run : w};
            loser = Loser{select(lost, key, loser.key), lost ? w : loser.run};
            key = up.key;
            w = up.run;
        }
        winner_ = w;
        winnerKey_ = key;
    }

  private:
    struct Ahead {
        Key key;
        std::uint32_t position = 0;
    };

    // Leaves are runs_.size() .. 2 * runs_.size() - 1; returns the winner of
    // the subtree at `node` and stores the losers inside it.
    std::uint32_t play(std::size_t node, const std::vector<Key>& heads) {
        if (node >= runs_.size()) return static_cast<std::uint32_t>(node - runs_.size());
        std::uint32_t a = play(2 * node, heads);
        std::uint32_t b = play(2 * node + 1, heads);
        if (heads[b] < heads[a]) std::swap(a, b);
        losers_[node] = Loser{heads[b], b};
        return a;
    }

    // The run's next word becomes its head; the one after is read ahead.
    Key takeAhead(std::size_t r) {
        const Ahead taken = ahead_[r];
        runs_[r].position = taken.position;
        readAhead(r);
        return taken.key;
    }

    void readAhead(std::size_t r) {
        Run& run = runs_[r];
        Ahead& ahead = ahead_[r];
        while (run.next < run.end) {
            const std::string_view word = words_[run.next++];
            if (!indexed(word)) continue;
            ahead = Ahead{keyOf(word, used_), run.next - 1};
            return;
        }
        ahead = Ahead{kExhausted, 0};
    }

    // Above every word: a length byte is never 0xFF.
    static constexpr Key kExhausted{UINT64_MAX, UINT64_MAX};

    const Wortschatz& words_;
    std::array<bool, 256>& used_;
    std::vector<Run> runs_;
    std::vector<Ahead> ahead_ = std::vector<Ahead>(runs_.size());
    struct Loser {
        Key key;
        std::uint32_t run = 0;
    };
    std::vector<Loser> losers_;
    std::uint32_t winner_ = 0;
    Key winnerKey_;
};

}  // namespace

namespace {

// Decides how deep each word goes into the tree, one distinct word behind
// the merge: a word's nodes stop at the first prefix no other word has (its
// tail, checked against the word's own bytes), which is known once the next
// word is. Counts the nodes per depth on the way.
class Depths {
  public:
    explicit Depths(WordOrder& order) : order_(order) {}

    void add(const Key& key, std::size_t shared) {
        const bool repeat =
            !order_.depth.empty() && shared == key.length() && shared == pendingLength_;
        if (!repeat) {
            if (!order_.depth.empty()) settle(shared);
            pendingFirst_ = order_.depth.size();
            pendingShared_ = shared;
            pendingLength_ = key.length();
        }
        order_.depth.push_back(0);
    }

    void finish() {
        if (!order_.depth.empty()) settle(0);
        order_.nodesPerDepth[0] = 1;
        std::ptrdiff_t open = 0;
        for (std::size_t d = 1; d <= kMaxIndexedLength; ++d) {
            open += startsMinusEnds_[d];
            order_.nodesPerDepth[d] = static_cast<std::size_t>(open);
        }
    }

  private:
    // The pending word (and its repeats) shares `sharedNext` bytes with the
    // next distinct word.
    void settle(std::size_t sharedNext) {
        const std::size_t depth =
            std::min(pendingLength_, std::max(pendingShared_, sharedNext) + 1);
        // Its new nodes are the depths pendingShared_ + 1 .. depth.
        ++startsMinusEnds_[pendingShared_ + 1];
        --startsMinusEnds_[std::max(depth, pendingShared_) + 1];
        std::fill(order_.depth.begin() + static_cast<std::ptrdiff_t>(pendingFirst_),
                  order_.depth.end(), static_cast<std::uint8_t>(depth));
    }

    WordOrder& order_;
    std::size_t pendingFirst_ = 0;
    std::size_t pendingShared_ = 0;
    std::size_t pendingLength_ = 0;
    std::array<std::ptrdiff_t, kMaxIndexedLength + 2> startsMinusEnds_{};
};

}  // namespace

WordOrder orderWords(const Wortschatz& words) {
    WordOrder order;
    std::size_t count = 0;
    std::vector<Run> runs = ascendingRuns(words, count, order.firstEmpty);
    order.positions.reserve(count);
    order.shared.reserve(count);
    order.depth.reserve(count);
    Tournament tournament(words, std::move(runs), order.usedBytes);
    Depths depths(order);
    Key previous;
    for (std::size_t i = 0; i < count; ++i, tournament.next()) {
        const Key& key = tournament.head();
        const std::size_t shared = i == 0 ? 0 : commonPrefix(previous, key);
        order.positions.push_back(tournament.position());
        order.shared.push_back(static_cast<std::uint8_t>(shared));
        depths.add(key, shared);
        previous = key;
    }
    depths.finish();
    return order;
}

}  // namespace kavrel
