#include "game/SortedWords.h"

#include <algorithm>

namespace kavrel {

namespace {

bool indexed(std::string_view word) {
    return !word.empty() && word.size() <= kMaxIndexedLength;
}

// The first eight bytes of a word, the first the most significant, padded
// with zeros: two words whose keys differ are in the order of their keys.
// Most comparisons of the merge end there, without a call of memcmp.
std::uint64_t keyOf(std::string_view word) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 8; ++i)
        key = key << 8 | (i < word.size() ? static_cast<unsigned char>(word[i]) : 0u);
    return key;
}

std::size_t commonPrefix(std::string_view a, std::string_view b) {
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                                    a.begin());
}

// True when `word` sorts before `previous`, which it shares `shared` bytes
// with: bytes compare as unsigned values, and a word comes before the longer
// words it begins.
bool descends(std::string_view word, std::string_view previous, std::size_t shared) {
    if (shared == word.size()) return shared < previous.size();
    return shared < previous.size() &&
           static_cast<unsigned char>(word[shared]) < static_cast<unsigned char>(previous[shared]);
}

// Words given back at once: a few pages of them, not one at a time, and so
// few that those still held in each run do not add up to much.
constexpr std::uint32_t kGiveBackStep = 1024;

}  // namespace

SortedWords::SortedWords(const Vocabulary& words, Vocabulary* consumed)
    : words_(words), consumed_(consumed) {
    findRuns();
    heap_.reserve(runs_.size());
    for (std::uint32_t r = 0; r < runs_.size(); ++r) {
        if (const std::optional<Head> head = advance(r)) heap_.push_back(*head);
    }
    for (std::size_t i = heap_.size() / 2; i-- > 0;) siftDown(i);
}

// string_view compares through char_traits<char>::compare, which is memcmp:
// bytes as unsigned values, so Ä Ö Ü (0xC4, 0xD6, 0xDC) come after Z.
bool SortedWords::before(const Head& a, const Head& b) {
    if (a.key != b.key) return a.key < b.key;
    const int order = a.word.compare(b.word);
    return order != 0 ? order < 0 : a.position < b.position;
}

// Written out instead of std::pop_heap and std::push_heap: the run that gave
// the first word mostly gives the next one too, and putting its next word in
// the first word's place costs one pass down the heap instead of two.
void SortedWords::siftDown(std::size_t i) {
    const Head moving = heap_[i];
    for (;;) {
        std::size_t child = 2 * i + 1;
        if (child >= heap_.size()) break;
        if (child + 1 < heap_.size() && before(heap_[child + 1], heap_[child])) ++child;
        if (!before(heap_[child], moving)) break;
        heap_[i] = heap_[child];
        i = child;
    }
    heap_[i] = moving;
}

void SortedWords::findRuns() {
    std::string_view previous;
    bool inRun = false;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const std::string_view word = words_[i];
        const auto position = static_cast<std::uint32_t>(i);
        if (!indexed(word)) {
            if (word.empty() && !firstEmpty_) firstEmpty_ = position;
            if (!word.empty()) longWords_.push_back(position);
            continue;
        }
        // One pass over the bytes both tells the order and what the word
        // shares with the one before; the shared bytes were noted with it.
        std::size_t shared = inRun ? commonPrefix(word, previous) : 0;
        if (!inRun || descends(word, previous, shared)) {
            if (inRun) runs_.back().end = position;
            runs_.push_back(Run{position, position, position, position});
            inRun = true;
            shared = 0;
        }
        for (std::size_t d = shared; d < word.size(); ++d) {
            usedBytes_[static_cast<unsigned char>(word[d])] = true;
            ++nodesAtMost_[d + 1];
        }
        ++wordsOfLength_[word.size()];
        previous = word;
    }
    if (inRun) runs_.back().end = static_cast<std::uint32_t>(words_.size());
    nodesAtMost_[0] = 1;
}

std::optional<SortedWords::Head> SortedWords::advance(std::uint32_t r) {
    Run& run = runs_[r];
    while (run.next < run.end) {
        const std::uint32_t position = run.next++;
        const std::string_view word = words_[position];
        if (!indexed(word)) continue;
        return Head{keyOf(word), word, position, r};
    }
    return std::nullopt;
}

bool SortedWords::next() {
    if (heap_.empty()) return false;
    const Head head = heap_.front();
    word_ = head.word;
    position_ = head.position;
    // The word given now stays readable until the next call.
    if (consumed_) giveBackPassed(runs_[head.run], head.position);
    if (const std::optional<Head> next = advance(head.run)) {
        heap_.front() = *next;
    } else {
        heap_.front() = heap_.back();
        heap_.pop_back();
    }
    if (!heap_.empty()) siftDown(0);
    return true;
}

void SortedWords::giveBackPassed(Run& run, std::uint32_t head) {
    if (head - run.givenBack < kGiveBackStep) return;
    // From the run's start each time: a step's words seldom fill whole
    // pages, and only whole pages are given back.
    consumed_->giveBackWords(run.start, head);
    run.givenBack = head;
}

}  // namespace kavrel
