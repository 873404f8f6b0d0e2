#include "vocabulary/ReleaseSectionApply.h"

#include <algorithm>
#include <cstdint>
#include <optional>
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
// a binary search among the words of that length that rise above every
// earlier one, in file order), or after the last of its length, or into a group of its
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

// For each length a new word has, where the old words of that length stand
// that sort after every earlier one of that length (in file order: their
// values rise), and where the last of that length stands. The first old word
// of a length that sorts after a new word is always such a word, since none
// before it does. In a sorted file every word is one, so the positions are
// kept in four bytes: a vocabulary file of at most 64 MiB holds far fewer
// than 2^32 words.
struct LengthIndex {
    std::vector<std::uint32_t> rising;
    std::optional<std::size_t> last;
};

std::unordered_map<std::size_t, LengthIndex> indexByLength(
    const std::vector<std::string_view>& words, const std::vector<std::string_view>& added) {
    std::unordered_map<std::size_t, LengthIndex> index;
    for (std::string_view w : added) index[w.size()];
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto found = index.find(words[i].size());
        if (found == index.end()) continue;
        LengthIndex& length = found->second;
        if (!length.last || sortsBefore(words[length.rising.back()], words[i]))
            length.rising.push_back(std::uint32_t(i));
        length.last = i;
    }
    return index;
}

std::vector<NewWord> placesOf(const std::vector<std::string_view>& words,
                              const std::vector<std::string_view>& added) {
    const std::unordered_map<std::size_t, LengthIndex> index = indexByLength(words, added);
    std::unordered_map<std::size_t, std::size_t> endGroups;
    std::vector<NewWord> places;
    const auto sortsBeforeWordAt = [&words](std::string_view w, std::uint32_t at) {
        return sortsBefore(w, words[at]);
    };
    for (std::string_view w : added) {
        const LengthIndex& length = index.at(w.size());
        if (!length.last) {
            const std::size_t group =
                endGroups.try_emplace(w.size(), endGroups.size()).first->second;
            places.push_back({words.size(), 2, group, w});
            continue;
        }
        const auto later =
            std::upper_bound(length.rising.begin(), length.rising.end(), w, sortsBeforeWordAt);
        if (later != length.rising.end())
            places.push_back({*later, 1, 0, w});
        else
            places.push_back({*length.last + 1, 0, 0, w});
    }
    std::sort(places.begin(), places.end(), standsBefore);
    return places;
}

// The words of `added` that `words` lacks, in the section's order. Only the
// section's words are kept in a set: a set of the whole vocabulary would cost
// several times the file at the first start after an upgrade.
std::vector<std::string_view> missingFrom(const std::vector<std::string_view>& words,
                                          const std::vector<std::string>& added) {
    std::unordered_set<std::string_view> unseen(added.begin(), added.end());
    for (std::string_view w : words) {
        if (unseen.empty()) break;
        unseen.erase(w);
    }
    std::vector<std::string_view> missing;
    for (const std::string& w : added)
        if (unseen.contains(w)) missing.push_back(w);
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
    // Merged in place, from the back, so that there is no second list of the
    // whole vocabulary: for i from the end down, the new words that go before
    // old word i (i = old: at the end), then old word i - 1.
    const std::size_t old = words.size();
    words.resize(old + places.size());
    std::size_t out = words.size();
    auto next = places.rbegin();
    for (std::size_t i = old + 1; i-- > 0;) {
        for (; next != places.rend() && next->before == i; ++next) words[--out] = next->word;
        if (i > 0) words[--out] = words[i - 1];
    }
    return true;
}

}  // namespace

bool applyReleaseSection(std::vector<std::string_view>& words, const ReleaseSection& section) {
    const bool removed = removeAll(words, section.removed);
    const bool added = addAll(words, section.added);
    return removed || added;
}

}  // namespace kavrel
