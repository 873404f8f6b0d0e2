#include "game/SortedWords.h"

#include <algorithm>

namespace kavrel {

namespace {

bool indexed(std::string_view word) {
    return !word.empty() && word.size() <= kMaxIndexedLength;
}

// string_view compares through char_traits<char>::compare, which is memcmp:
// bytes as unsigned values, so Ä Ö Ü (0xC4, 0xD6, 0xDC) come after Z.
// std::*_heap keeps the greatest on top, so the later word counts as less.
bool later(const auto& a, const auto& b) {
    const int order = a.word.compare(b.word);
    return order != 0 ? order > 0 : a.position > b.position;
}

// Words given back at once: a few pages of them, not one at a time, and so
// few that those still held in each run do not add up to much.
constexpr std::uint32_t kReleaseStep = 1024;

}  // namespace

SortedWords::SortedWords(const Vocabulary& words, Vocabulary* consumed)
    : words_(words), consumed_(consumed) {
    findRuns();
    heap_.reserve(runs_.size());
    for (std::uint32_t r = 0; r < runs_.size(); ++r) advance(r);
    std::make_heap(heap_.begin(), heap_.end(),
                   [](const Head& a, const Head& b) { return later(a, b); });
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
        for (const char c : word) usedBytes_[static_cast<unsigned char>(c)] = true;
        std::size_t shared = 0;
        if (!inRun || word < previous) {
            if (inRun) runs_.back().end = position;
            runs_.push_back(Run{position, position, position, position});
            inRun = true;
        } else {
            shared = static_cast<std::size_t>(
                std::mismatch(word.begin(), word.end(), previous.begin(), previous.end()).first -
                word.begin());
        }
        for (std::size_t d = shared + 1; d <= word.size(); ++d) ++nodesAtMost_[d];
        ++wordsOfLength_[word.size()];
        previous = word;
    }
    if (inRun) runs_.back().end = static_cast<std::uint32_t>(words_.size());
    nodesAtMost_[0] = 1;
}

bool SortedWords::advance(std::uint32_t r) {
    Run& run = runs_[r];
    while (run.next < run.end) {
        const std::uint32_t position = run.next++;
        const std::string_view word = words_[position];
        if (!indexed(word)) continue;
        heap_.push_back(Head{word, position, r});
        return true;
    }
    return false;
}

bool SortedWords::next() {
    if (heap_.empty()) return false;
    const auto order = [](const Head& a, const Head& b) { return later(a, b); };
    std::pop_heap(heap_.begin(), heap_.end(), order);
    const Head head = heap_.back();
    heap_.pop_back();
    word_ = head.word;
    position_ = head.position;
    // The word given now stays readable until the next call.
    if (consumed_) releasePassed(runs_[head.run], head.position);
    if (advance(head.run)) std::push_heap(heap_.begin(), heap_.end(), order);
    return true;
}

void SortedWords::releasePassed(Run& run, std::uint32_t head) {
    if (head - run.released < kReleaseStep) return;
    // From the run's start each time: a step's words seldom fill whole
    // pages, and only whole pages are given back.
    consumed_->release(run.start, head);
    run.released = head;
}

}  // namespace kavrel
