#include "game/WordIndexOrder.h"

#include <algorithm>
#include <bit>
#include <cstring>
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
    unsigned char byte(std::size_t i) const {
        return static_cast<unsigned char>(i < 8 ? high >> (56 - 8 * i) : low >> (120 - 8 * i));
    }
    // Without branches: which of two runs wins is a coin toss for the
    // processor, and a mispredicted branch costs more than the arithmetic.
    bool operator<(const Key& other) const {
        return (high < other.high) | ((high == other.high) & (low < other.low));
    }
    bool operator==(const Key& other) const = default;
};

// Marks the words a board line cannot hold; above every word, since a length
// byte is never 0xFF. Also the head of a run that has run out.
constexpr Key kNoKey{UINT64_MAX, UINT64_MAX};

std::uint64_t bigEndian(const char* p) {
    std::uint64_t v = 0;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big) return v;
    // Compilers turn this into one byte-swap instruction.
    v = ((v & 0x00FF00FF00FF00FFu) << 8) | ((v >> 8) & 0x00FF00FF00FF00FFu);
    v = ((v & 0x0000FFFF0000FFFFu) << 16) | ((v >> 16) & 0x0000FFFF0000FFFFu);
    return (v << 32) | (v >> 32);
}

// Reads the keys of the words of a vocabulary. The words of a Vocabulary lie
// one after the other in one buffer, so all but the last few words are read
// in two 8-byte loads that may run into the words after them; the bytes
// beyond a word are masked off.
class KeyReader {
  public:
    explicit KeyReader(const Vocabulary& words) : words_(words) {
        if (words.empty()) return;
        const std::string_view last = words[words.size() - 1];
        limit_ = last.data() + last.size();
    }

    // The key of the word at `position`, kNoKey when it is not indexed.
    Key operator()(std::size_t position) const {
        const std::string_view word = words_[position];
        if (!indexed(word)) return kNoKey;
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        if (limit_ - word.data() >= 16) {
            high = bigEndian(word.data());
            low = bigEndian(word.data() + 8);
        } else {
            char padded[16] = {};
            std::copy(word.begin(), word.end(), padded);
            high = bigEndian(padded);
            low = bigEndian(padded + 8);
        }
        const auto n = static_cast<unsigned>(word.size());
        const std::uint64_t all = ~std::uint64_t{0};
        high &= n >= 8 ? all : all << (64 - 8 * n);
        low &= n > 8 ? all << (64 - 8 * (n - 8)) : 0;
        return Key{high, (low & ~std::uint64_t{0xFF}) | n};
    }

  private:
    const Vocabulary& words_;
    const char* limit_ = nullptr;
};

std::size_t commonPrefix(const Key& a, const Key& b) {
    const std::uint64_t highDiff = a.high ^ b.high;
    const auto shared = static_cast<std::size_t>(
        highDiff != 0 ? std::countl_zero(highDiff) / 8 : 8 + std::countl_zero(a.low ^ b.low) / 8);
    return std::min({shared, a.length(), b.length()});
}

unsigned firstByte(const Key& key) {
    return static_cast<unsigned>(key.high >> 56);
}

// Either key, chosen without a branch.
Key select(bool first, const Key& a, const Key& b) {
    return Key{first ? a.high : b.high, first ? a.low : b.low};
}

// Merges the runs with a tournament: each inner node keeps the key and run
// that lost the match there, so the next word costs one match per level,
// about log2(runs) key comparisons. Each run reads its next key ahead, so
// that the matches need not wait for it.
class Tournament {
  public:
    Tournament(const KeyReader& keys, std::vector<WordRun> runs)
        : keys_(keys), runs_(std::move(runs)), losers_(runs_.size()) {
        std::vector<Key> heads(runs_.size());
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            readAhead(r);
            heads[r] = take(r);
        }
        if (!runs_.empty()) winner_ = play(1, heads);
        if (!runs_.empty()) winnerKey_ = heads[winner_];
    }

    std::uint32_t position() const { return position_[winner_]; }
    const Key& head() const { return winnerKey_; }

    void next() {
        std::uint32_t w = winner_;
        Key key = take(w);
        // Field by field, not as whole structs: copies of 16-byte keys
        // through memory stall the loads that follow them.
        for (std::size_t node = (w + runs_.size()) / 2; node > 0; node /= 2) {
            Loser& loser = losers_[node];
            const Key held{loser.high, loser.low};
            const std::uint32_t heldRun = loser.run;
            const bool lost = held < key;
            const Key down = select(lost, key, held);
            loser.high = down.high;
            loser.low = down.low;
            loser.run = lost ? w : heldRun;
            key = select(lost, held, key);
            w = lost ? heldRun : w;
        }
        winner_ = w;
        winnerKey_ = key;
    }

  private:
    // Leaves are runs_.size() .. 2 * runs_.size() - 1; returns the winner of
    // the subtree at `node` and stores the losers inside it.
    std::uint32_t play(std::size_t node, const std::vector<Key>& heads) {
        if (node >= runs_.size()) return static_cast<std::uint32_t>(node - runs_.size());
        std::uint32_t a = play(2 * node, heads);
        std::uint32_t b = play(2 * node + 1, heads);
        if (heads[b] < heads[a]) std::swap(a, b);
        losers_[node] = Loser{heads[b].high, heads[b].low, b};
        return a;
    }

    // The run's next word becomes its head (kNoKey when it has run out);
    // the one after is read ahead.
    Key take(std::size_t r) {
        const Ahead& ahead = ahead_[r];
        const Key taken{ahead.high, ahead.low};
        position_[r] = ahead.position;
        readAhead(r);
        return taken;
    }

    void readAhead(std::size_t r) {
        WordRun& run = runs_[r];
        while (run.next < run.end) {
            const std::uint32_t position = run.next++;
            const Key key = keys_(position);
            if (key == kNoKey) continue;
            ahead_[r] = Ahead{key.high, key.low, position};
            return;
        }
        ahead_[r] = Ahead{kNoKey.high, kNoKey.low, 0};
    }

    struct Ahead {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        std::uint32_t position = 0;
    };

    const KeyReader& keys_;
    std::vector<WordRun> runs_;
    std::vector<Ahead> ahead_ = std::vector<Ahead>(runs_.size());
    std::vector<std::uint32_t> position_ = std::vector<std::uint32_t>(runs_.size());
    struct Loser {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        std::uint32_t run = 0;
    };
    std::vector<Loser> losers_;
    std::uint32_t winner_ = 0;
    Key winnerKey_;
};

// Decides how deep each word goes into the tree, one distinct word behind
// the merge: a word's nodes stop at the first prefix no other word has (its
// tail, checked against the word's own bytes), which is known once the next
// word is. Counts the nodes per depth and notes the bytes that lead to a
// node on the way.
class Depths {
  public:
    explicit Depths(WordOrder& order) : order_(order) {}

    void add(const Key& key, std::size_t shared) {
        const bool repeat =
            !order_.depth.empty() && shared == key.length() && shared == pending_.length();
        if (!repeat) {
            if (!order_.depth.empty()) settle(shared);
            pendingFirst_ = order_.depth.size();
            pendingShared_ = shared;
            pending_ = key;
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
            std::min(pending_.length(), std::max(pendingShared_, sharedNext) + 1);
        // Its new nodes are the depths pendingShared_ + 1 .. depth.
        ++startsMinusEnds_[pendingShared_ + 1];
        --startsMinusEnds_[std::max(depth, pendingShared_) + 1];
        for (std::size_t d = pendingShared_; d < depth; ++d)
            order_.usedBytes[pending_.byte(d)] = true;
        // Mostly one word: a loop, not a call of memset per word.
        for (std::size_t i = pendingFirst_; i < order_.depth.size(); ++i)
            order_.depth[i] = static_cast<std::uint8_t>(depth);
    }

    WordOrder& order_;
    std::size_t pendingFirst_ = 0;
    std::size_t pendingShared_ = 0;
    Key pending_;
    std::array<std::ptrdiff_t, kMaxIndexedLength + 2> startsMinusEnds_{};
};

}  // namespace

WordParts findRuns(const Vocabulary& words, unsigned pivot, std::size_t begin, std::size_t end) {
    WordParts parts;
    const KeyReader keys(words);
    // The run being found: where it starts, and where its words reach the
    // pivot (when they do).
    bool inRun = false;
    bool reached = false;
    std::uint32_t start = 0;
    std::uint32_t cut = 0;
    auto closeRun = [&](std::uint32_t stop) {
        if (!inRun) return;
        const std::uint32_t at = reached ? cut : stop;
        if (start < at) parts.runs[0].push_back(WordRun{start, at});
        if (at < stop) parts.runs[1].push_back(WordRun{at, stop});
    };
    Key previous;
    for (std::size_t i = begin; i < end; ++i) {
        const Key key = keys(i);
        const auto position = static_cast<std::uint32_t>(i);
        if (key == kNoKey) {
            if (!parts.firstEmpty && words[i].empty()) parts.firstEmpty = position;
            continue;
        }
        if (!inRun || key < previous) {
            closeRun(position);
            inRun = true;
            start = position;
            reached = false;
        }
        const bool high = firstByte(key) >= pivot;
        if (high && !reached) {
            reached = true;
            cut = position;
        }
        ++parts.counts[high ? 1 : 0];
        previous = key;
    }
    closeRun(static_cast<std::uint32_t>(end));
    return parts;
}

WordParts joinRuns(WordParts earlier, const WordParts& later) {
    // A run that goes on across the seam becomes two runs, which the merge
    // takes as it takes any others.
    for (std::size_t p = 0; p < earlier.runs.size(); ++p) {
        earlier.runs[p].insert(earlier.runs[p].end(), later.runs[p].begin(), later.runs[p].end());
        earlier.counts[p] += later.counts[p];
    }
    if (!earlier.firstEmpty) earlier.firstEmpty = later.firstEmpty;
    return earlier;
}

unsigned balancedPivot(const Vocabulary& words) {
    constexpr std::size_t kSample = 4096;
    const std::size_t step = std::max<std::size_t>(1, words.size() / kSample);
    std::array<std::size_t, 256> seen{};
    std::size_t total = 0;
    for (std::size_t i = 0; i < words.size(); i += step) {
        const std::string_view word = words[i];
        if (!indexed(word)) continue;
        ++seen[static_cast<unsigned char>(word[0])];
        ++total;
    }
    // The first byte below which at least half of the sample begins.
    std::size_t below = 0;
    for (unsigned b = 0; b < seen.size(); ++b) {
        if (2 * below >= total) return b;
        below += seen[b];
    }
    return 256;
}

WordOrder orderRuns(const Vocabulary& words, const std::vector<WordRun>& runs, std::size_t count) {
    WordOrder order;
    const KeyReader keys(words);
    order.positions.resize(count);
    order.shared.resize(count);
    order.depth.reserve(count);
    Tournament tournament(keys, runs);
    Depths depths(order);
    Key previous;
    for (std::size_t i = 0; i < count; ++i, tournament.next()) {
        const Key& key = tournament.head();
        const std::size_t shared = i == 0 ? 0 : commonPrefix(previous, key);
        order.positions[i] = tournament.position();
        order.shared[i] = static_cast<std::uint8_t>(shared);
        depths.add(key, shared);
        previous = key;
    }
    depths.finish();
    return order;
}

}  // namespace kavrel
