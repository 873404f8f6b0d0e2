#include "vocabulary/ReleaseHistory.h"

#include <unordered_map>

#include "vocabulary/NamedWordFilter.h"

namespace kavrel {

namespace {

struct Change {
    std::size_t section;
    bool add;
};

// A word some section names: its changes, oldest first (a section names a
// word once), and whether the list holds it.
struct NamedWord {
    std::vector<Change> changes;
    bool present = false;
};

std::unordered_map<std::string_view, NamedWord> namedWords(
    std::span<const ReleaseSection> sections) {
    std::unordered_map<std::string_view, NamedWord> named;
    std::size_t changes = 0;
    for (const ReleaseSection& s : sections) changes += s.removed.size() + s.added.size();
    named.reserve(changes);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        for (const std::string& w : sections[i].removed) named[w].changes.push_back({i, false});
        for (const std::string& w : sections[i].added) named[w].changes.push_back({i, true});
    }
    return named;
}

// One more for every count of sections held after which `word` stands as the
// list has it; `more[k]` adds to every count from k on, `more[k + 1]` takes
// it away again. After a count that has not reached its first change a word
// stands as that change finds it; after one that has, as the last change
// reached left it.
void countAgreements(const NamedWord& word, std::size_t sections, std::vector<long>& more) {
    const auto agree = [&](std::size_t from, std::size_t to, bool present) {
        if (present != word.present) return;
        ++more[from];
        --more[to + 1];
    };
    const std::vector<Change>& changes = word.changes;
    agree(0, changes.front().section, !changes.front().add);
    for (std::size_t k = 0; k < changes.size(); ++k) {
        const std::size_t next = k + 1 < changes.size() ? changes[k + 1].section : sections;
        agree(changes[k].section + 1, next, changes[k].add);
    }
}

}  // namespace

std::size_t sectionsHeld(const std::vector<std::string_view>& words,
                         std::span<const ReleaseSection> sections) {
    std::unordered_map<std::string_view, NamedWord> named = namedWords(sections);
    if (named.empty()) return sections.size();
    const NamedWordFilter filter(sections);
    for (std::string_view w : words) {
        if (!filter.mayBeNamed(w)) continue;
        if (const auto found = named.find(w); found != named.end()) found->second.present = true;
    }
    std::vector<long> more(sections.size() + 2, 0);
    for (const auto& [word, changes] : named) countAgreements(changes, sections.size(), more);
    std::size_t best = 0;
    long bestAgreeing = -1;
    long agreeing = 0;
    for (std::size_t held = 0; held <= sections.size(); ++held) {
        agreeing += more[held];
        if (agreeing >= bestAgreeing) {
            best = held;
            bestAgreeing = agreeing;
        }
    }
    return best;
}

}  // namespace kavrel
