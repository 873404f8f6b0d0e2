#include "vocabulary/ReleaseSectionApply.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "vocabulary/VocabularyText.h"

namespace kavrel {

namespace {

// Inserting the words one by one with placeOfNewWord would scan and move the
// whole vocabulary for each: seconds for a release of ten thousand new words,
// minutes for one that renews the whole list. The places can be found at
// once instead, because the rule puts new words in a fixed order: a new word
// goes before the first old word of its length that sorts after it (found by
// a binary search in the running maximum of the words of that length, in
// file order), or after the last of its length, or into a group of its
// length at the end (groups in the order their first word comes); new words
// that meet at one place stand there sorted. That is the file inserting them
// one by one in the section's order gives, as the tests and the fuzzer check.
struct NewWord {
    std::size_t before = 0;  // the index of the old word it goes before
    int rank = 0;  // at one place: 0 after the word before, 1 before the next, 2 at the end
    std::size_t group = 0;  // at the end: the groups of one length, in order of appearance
    std::string_view word;
};

bool standsBefore(const NewWord& a, const NewWord& b) {
    if (std::tie(a.before, a.rank, a.group) != std::tie(b.before, b.rank, b.group))
        return std::tie(a.before, a.rank, a.group) < std::tie(b.before, b.rank, b.group);
    return sortsBefore(a.word, b.word);
}

// For each length a new word has, the running maximum of the old words of
// that length and their indices, in file order.
struct LengthIndex {
    std::vector<std::size_t> at;
    std::vector<std::string_view> runningMax;
};

std::unordered_map<std::size_t, LengthIndex> indexByLength(
    const std::vector<std::string_view>& words, const std::vector<std::string_view>& added) {
    std::unordered_map<std::size_t, LengthIndex> index;
    for (std::string_view w : added) index[w.size()];
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto found = index.find(words[i].size());
        if (found == index.end()) continue;
        LengthIndex& length = found->second;
        const bool higher = length.at.empty() || sortsBefore(length.runningMax.back(), words[i]);
        length.runningMax.push_back(higher ? words[i] : length.runningMax.back());
        length.at.push_back(i);
    }
    return index;
}

std::vector<NewWord> placesOf(const std::vector<std::string_view>& words,
                              const std::vector<std::string_view>& added) {
    const std::unordered_map<std::size_t, LengthIndex> index = indexByLength(words, added);
    std::unordered_map<std::size_t, std::size_t> endGroups;
    std::vector<NewWord> places;
    for (std::string_view w : added) {
        const LengthIndex& length = index.at(w.size());
        if (length.at.empty()) {
            const std::size_t group =
                endGroups.try_emplace(w.size(), endGroups.size()).first->second;
            places.push_back({words.size(), 2, group, w});
            continue;
        }
        const auto later =
            std::upper_bound(length.runningMax.begin(), length.runningMax.end(), w, sortsBefore);
        const std::size_t k = std::size_t(later - length.runningMax.begin());
        if (k < length.at.size())
            places.push_back({length.at[k], 1, 0, w});
        else
            places.push_back({length.at.back() + 1, 0, 0, w});
    }
    std::sort(places.begin(), places.end(), standsBefore);
    return places;
}

std::vector<std::string_view> missingFrom(const std::vector<std::string_view>& words,
                                          const std::vector<std::string>& added) {
    const std::unordered_set<std::string_view> present(words.begin(), words.end());
    std::vector<std::string_view> missing;
    for (const std::string& w : added)
        if (!present.contains(w)) missing.push_back(w);
    return missing;
}

bool removeAll(std::vector<std::string_view>& words, const std::vector<std::string>& removed) {
    if (removed.empty()) return false;
    const std::unordered_set<std::string_view> gone(removed.begin(), removed.end());
    return std::erase_if(words, [&gone](std::string_view w) { return gone.contains(w); }) > 0;
}

bool addAll(std::vector<std::string_view>& words, const std::vector<std::string>& added) {
    if (added.empty()) return false;
    const std::vector<std::string_view> missing = missingFrom(words, added);
    if (missing.empty()) return false;
    const std::vector<NewWord> places = placesOf(words, missing);
    std::vector<std::string_view> merged;
    merged.reserve(words.size() + places.size());
    auto next = places.begin();
    for (std::size_t i = 0; i <= words.size(); ++i) {
        for (; next != places.end() && next->before == i; ++next) merged.push_back(next->word);
        if (i < words.size()) merged.push_back(words[i]);
    }
    words = std::move(merged);
    return true;
}

}  // namespace

bool applyReleaseSection(std::vector<std::string_view>& words, const ReleaseSection& section) {
    const bool removed = removeAll(words, section.removed);
    const bool added = addAll(words, section.added);
    return removed || added;
}

}  // namespace kavrel
