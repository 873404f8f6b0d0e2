#include "vocabulary/ReleaseSectionApply.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include "vocabulary/NamedWordFilter.h"
#include "vocabulary/VocabularyText.h"

namespace kavrel {

namespace {

// Erasing and inserting the words one by one would walk and move the whole
// vocabulary for every section, and for every word placeOfNewWord finds a
// place for: seconds for ten thousand new words, minutes for ten thousand
// releases at once (a player who skipped many, a damaged change file). So the
// old words stay where they stand, a removed one only marked, and each new
// word is hung beside the word the rule puts it next to; the list is written
// out once, at the end.
//
// The rule puts a new word before the first word of its length, in list
// order, that sorts after it, else after the last word of its length, else at
// the end. That first word is always a record of its length: a word that
// sorts after every word of its length before it (none before it sorts after
// the new word, so none sorts after it either). The records of a length rise
// by value in list order, so the first record after the new word is found by
// value. The new word sorts after every word before its place, so it is a
// record itself, and stays one. A removed record lets the words between it
// and the next record that sort after the record before it become records.
// In a list whose lengths stand sorted, as the shipped lists do, every word
// is a record and removals look at nothing around them.

using Id = std::uint32_t;  // an old word's position; the new words come after them

struct ByValue {
    bool operator()(std::string_view a, std::string_view b) const { return sortsBefore(a, b); }
};

// The records and other words of one length a section adds words of.
struct Length {
    // The old words that were records, rising; those removed since are
    // skipped by `next`, filled on the first removal: from a position, the
    // next position still standing.
    std::vector<Id> oldRecords;
    std::vector<Id> next;
    std::size_t oldTop = 0;  // no old record from this position on stands
    // The records since: new words, and old ones that became records.
    std::map<std::string_view, Id, ByValue> newRecords;
    // The old words of the length that are no records, by their places.
    std::set<Id> others;
};

// Where a word some section names stands, and how many of those stand still.
struct Named {
    std::vector<Id> ids;
    std::size_t standing = 0;
};

class ChangingList {
  public:
    ChangingList(std::vector<std::string_view>& words, std::span<const ReleaseSection> sections);

    void remove(std::string_view word);
    void add(std::string_view word);
    bool changed() const { return changed_; }
    // The words as they stand now, into the list given.
    void writeBack();

  private:
    struct NewWord {
        std::string_view word;
        Id gap;  // it stands before old word `gap` and after old word `gap - 1`
        bool gone = false;
    };
    // The new words just before and just after a word, in list order.
    struct Beside {
        std::vector<Id> before;
        std::vector<Id> after;
    };

    std::string_view wordOf(Id id) const { return id < olds_ ? words_[id] : fresh(id).word; }
    const NewWord& fresh(Id id) const { return new_[id - olds_]; }
    bool gone(Id id) const { return id < olds_ ? goneOld_[id] != 0 : fresh(id).gone; }
    Id gapBefore(Id id) const { return id < olds_ ? id : fresh(id).gap; }
    Id gapAfter(Id id) const { return id < olds_ ? id + 1 : fresh(id).gap; }
    bool oldIsAfter(Id old, Id id) const { return old >= gapAfter(id); }

    std::size_t standingOld(Length& length, std::size_t position) const;
    std::optional<Id> recordAfter(Length& length, std::string_view value) const;
    std::optional<std::string_view> recordBefore(Length& length, std::string_view value) const;
    std::optional<Id> lastOf(Length& length) const;
    void removeRecord(Length& length, Id id);
    void promoteAfter(Length& length, Id id, std::string_view value);
    void take(Id id);
    Beside& besideOf(Id id);
    void emitBackwards(Id root, std::size_t& out, std::size_t& old);

    std::vector<std::string_view>& words_;
    Id olds_;
    std::vector<char> goneOld_;
    std::vector<NewWord> new_;
    std::unordered_map<Id, Beside> beside_;
    std::vector<char> oldHasBeside_;  // whether beside_ holds an old word
    std::vector<Id> atEnd_;
    std::unordered_map<std::string_view, Named> named_;
    std::unordered_map<std::size_t, Length> lengths_;
    bool changed_ = false;
};

ChangingList::ChangingList(std::vector<std::string_view>& words,
                           std::span<const ReleaseSection> sections)
    : words_(words),
      olds_(Id(words.size())),
      goneOld_(words.size(), 0),
      oldHasBeside_(words.size(), 0) {
    std::size_t changes = 0;
    for (const ReleaseSection& section : sections)
        changes += section.removed.size() + section.added.size();
    named_.reserve(changes);
    for (const ReleaseSection& section : sections) {
        for (const std::string& w : section.removed) named_[w];
        for (const std::string& w : section.added) {
            named_[w];
            lengths_[w.size()];
        }
    }
    const NamedWordFilter filter(sections);
    for (Id i = 0; i < olds_; ++i) {
        const std::string_view w = words_[i];
        if (const auto named = filter.mayBeNamed(w) ? named_.find(w) : named_.end();
            named != named_.end()) {
            named->second.ids.push_back(i);
            ++named->second.standing;
        }
        const auto found = lengths_.find(w.size());
        if (found == lengths_.end()) continue;
        Length& length = found->second;
        if (length.oldRecords.empty() || sortsBefore(words_[length.oldRecords.back()], w))
            length.oldRecords.push_back(i);
        else
            length.others.insert(i);
    }
    for (auto& [size, length] : lengths_) length.oldTop = length.oldRecords.size();
}

// The first position from `position` on whose old record still stands.
std::size_t ChangingList::standingOld(Length& length, std::size_t position) const {
    if (length.next.empty()) return position;
    std::size_t root = position;
    while (root < length.oldRecords.size() && length.next[root] != root) root = length.next[root];
    while (position < root) position = std::exchange(length.next[position], Id(root));
    return root;
}

// The first record of `length` in list order that sorts after `value`.
std::optional<Id> ChangingList::recordAfter(Length& length, std::string_view value) const {
    const auto above = [this](std::string_view v, Id old) { return sortsBefore(v, words_[old]); };
    const std::size_t position =
        standingOld(length, std::size_t(std::upper_bound(length.oldRecords.begin(),
                                                         length.oldRecords.end(), value, above) -
                                        length.oldRecords.begin()));
    std::optional<Id> old;
    if (position < length.oldRecords.size()) old = length.oldRecords[position];
    const auto fresh = length.newRecords.upper_bound(value);
    if (fresh == length.newRecords.end()) return old;
    if (!old || sortsBefore(fresh->first, words_[*old])) return fresh->second;
    return old;
}

// The value of the last record of `length` that sorts before `value`.
std::optional<std::string_view> ChangingList::recordBefore(Length& length,
                                                           std::string_view value) const {
    const auto below = [this](Id old, std::string_view v) { return sortsBefore(words_[old], v); };
    std::size_t position = std::size_t(
        std::lower_bound(length.oldRecords.begin(), length.oldRecords.end(), value, below) -
        length.oldRecords.begin());
    std::optional<std::string_view> best;
    while (position-- > 0) {
        if (standingOld(length, position) != position) continue;
        best = words_[length.oldRecords[position]];
        break;
    }
    const auto fresh = length.newRecords.lower_bound(value);
    if (fresh != length.newRecords.begin()) {
        const std::string_view candidate = std::prev(fresh)->first;
        if (!best || sortsBefore(*best, candidate)) best = candidate;
    }
    return best;
}

// The last word of `length` in list order that still stands.
std::optional<Id> ChangingList::lastOf(Length& length) const {
    while (length.oldTop > 0 && standingOld(length, length.oldTop - 1) != length.oldTop - 1)
        --length.oldTop;
    std::optional<Id> record;
    if (length.oldTop > 0) record = length.oldRecords[length.oldTop - 1];
    if (!length.newRecords.empty()) {
        const auto& [value, id] = *length.newRecords.rbegin();
        if (!record || sortsBefore(words_[*record], value)) record = id;
    }
    if (length.others.empty()) return record;
    const Id other = *length.others.rbegin();
    return !record || oldIsAfter(other, *record) ? other : *record;
}

void ChangingList::removeRecord(Length& length, Id id) {
    const std::string_view value = wordOf(id);
    const auto fresh = length.newRecords.find(value);
    if (fresh != length.newRecords.end() && fresh->second == id) {
        length.newRecords.erase(fresh);
    } else {
        if (length.next.empty()) {
            length.next.resize(length.oldRecords.size());
            for (std::size_t i = 0; i < length.next.size(); ++i) length.next[i] = Id(i);
        }
        const auto below = [this](Id old, std::string_view v) {
            return sortsBefore(words_[old], v);
        };
        const auto at =
            std::lower_bound(length.oldRecords.begin(), length.oldRecords.end(), value, below);
        length.next[std::size_t(at - length.oldRecords.begin())] =
            Id(at - length.oldRecords.begin()) + 1;
    }
    promoteAfter(length, id, value);
}

// The old words between the removed record `id` and the next record that
// sort after every word of their length before them now.
void ChangingList::promoteAfter(Length& length, Id id, std::string_view value) {
    if (length.others.empty()) return;
    const std::optional<Id> next = recordAfter(length, value);
    auto from = length.others.lower_bound(gapAfter(id));
    const auto to = next ? length.others.lower_bound(gapBefore(*next)) : length.others.end();
    std::optional<std::string_view> floor = recordBefore(length, value);
    while (from != to) {
        const std::string_view w = words_[*from];
        if (floor && !sortsBefore(*floor, w)) {
            ++from;
            continue;
        }
        floor = w;
        length.newRecords.emplace(w, *from);
        from = length.others.erase(from);
    }
}

void ChangingList::take(Id id) {
    if (id < olds_)
        goneOld_[id] = 1;
    else
        new_[id - olds_].gone = true;
    changed_ = true;
    const auto found = lengths_.find(wordOf(id).size());
    if (found == lengths_.end()) return;
    if (id < olds_ && found->second.others.erase(id) > 0) return;
    removeRecord(found->second, id);
}

void ChangingList::remove(std::string_view word) {
    const auto found = named_.find(word);
    if (found == named_.end() || found->second.standing == 0) return;
    for (Id id : found->second.ids)
        if (!gone(id)) take(id);
    found->second.standing = 0;
}

void ChangingList::add(std::string_view word) {
    Named& named = named_[word];
    if (named.standing > 0) return;
    Length& length = lengths_[word.size()];
    const Id id = olds_ + Id(new_.size());
    if (const std::optional<Id> later = recordAfter(length, word)) {
        new_.push_back({word, gapBefore(*later)});
        besideOf(*later).before.push_back(id);
    } else if (const std::optional<Id> last = lastOf(length)) {
        new_.push_back({word, gapAfter(*last)});
        std::vector<Id>& after = besideOf(*last).after;
        after.insert(after.begin(), id);
    } else {
        new_.push_back({word, olds_});
        atEnd_.push_back(id);
    }
    length.newRecords.emplace(word, id);
    named.ids.push_back(id);
    ++named.standing;
    changed_ = true;
}

ChangingList::Beside& ChangingList::besideOf(Id id) {
    if (id < olds_) oldHasBeside_[id] = 1;
    return beside_[id];
}

// Writes `root`, with the new words beside it (and beside those), from the
// back: into `out` downwards, the old words from `old` downwards.
void ChangingList::emitBackwards(Id root, std::size_t& out, std::size_t& old) {
    struct Step {
        Id id;
        bool itselfDone;
        std::size_t next;  // of the words after it (then before it), from the last
    };
    std::vector<Step> steps{{root, false, 0}};
    while (!steps.empty()) {
        Step& step = steps.back();
        const auto found = beside_.find(step.id);
        const Beside* beside = found == beside_.end() ? nullptr : &found->second;
        const std::vector<Id>* side =
            beside ? (step.itselfDone ? &beside->before : &beside->after) : nullptr;
        if (side && step.next < side->size()) {
            const Id inner = (*side)[side->size() - 1 - step.next++];
            steps.push_back({inner, false, 0});
            continue;
        }
        if (step.itselfDone) {
            steps.pop_back();
            continue;
        }
        if (step.id < olds_) {
            if (!goneOld_[step.id]) words_[--out] = words_[--old];
        } else if (!fresh(step.id).gone) {
            words_[--out] = fresh(step.id).word;
        }
        step.itselfDone = true;
        step.next = 0;
    }
}

void ChangingList::writeBack() {
    if (!changed_) return;
    // The old words that stand move to the front, then, from the back, every
    // word goes to its place: the new words at the end, then each old word
    // with the new words beside it. Nothing is read after it was written
    // over, and no second list of the whole vocabulary is made.
    std::size_t kept = 0;
    for (Id i = 0; i < olds_; ++i)
        if (!goneOld_[i]) words_[kept++] = words_[i];
    const auto standing =
        std::count_if(new_.begin(), new_.end(), [](const NewWord& w) { return !w.gone; });
    std::size_t out = kept + std::size_t(standing);
    words_.resize(out);
    std::size_t old = kept;
    for (auto end = atEnd_.rbegin(); end != atEnd_.rend(); ++end) emitBackwards(*end, out, old);
    for (Id i = olds_; i-- > 0;) {
        if (oldHasBeside_[i])
            emitBackwards(i, out, old);
        else if (!goneOld_[i])
            words_[--out] = words_[--old];
    }
}

}  // namespace

bool applyReleaseSections(std::vector<std::string_view>& words,
                          std::span<const ReleaseSection> sections) {
    if (sections.empty()) return false;
    ChangingList list(words, sections);
    for (const ReleaseSection& section : sections) {
        for (const std::string& w : section.removed) list.remove(w);
        for (const std::string& w : section.added) list.add(w);
    }
    list.writeBack();
    return list.changed();
}

}  // namespace kavrel
