// A change file of any bytes taken into a vocabulary of any bytes, checked
// against a simple model: the sections come oldest first, none both adds and
// removes a word, the section headers alone name the newest release, and
// each section makes the same words as removing its words and then adding
// its new ones one by one by the rule of adding a word; made again, it
// changes nothing.
//
// Input: the change file, a zero byte, then the vocabulary.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzFile.h"
#include "platform/Cp1252.h"
#include "vocabulary/ReleaseChanges.h"
#include "vocabulary/ReleaseSectionApply.h"
#include "vocabulary/VocabularyText.h"

using namespace kavrel;

namespace {

bool names(const std::vector<std::string>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

void checkSections(const std::vector<ReleaseSection>& sections, std::string_view text) {
    for (std::size_t i = 1; i < sections.size(); ++i)
        KAVREL_FUZZ_CHECK(sections[i - 1].version < sections[i].version);
    for (const ReleaseSection& s : sections)
        for (const std::string& w : s.added) KAVREL_FUZZ_CHECK(!names(s.removed, w));
    const std::optional<ReleaseVersion> newest = newestRelease(text);
    KAVREL_FUZZ_CHECK(newest.has_value() == !sections.empty());
    if (newest) KAVREL_FUZZ_CHECK(*newest == sections.back().version);
}

// The rule itself, one word at a time.
std::vector<std::string_view> model(std::vector<std::string_view> words, const ReleaseSection& s) {
    std::erase_if(words, [&s](std::string_view w) { return names(s.removed, w); });
    for (const std::string& w : s.added) {
        if (std::find(words.begin(), words.end(), w) != words.end()) continue;
        words.insert(words.begin() + std::ptrdiff_t(placeOfNewWord(words, w)), w);
    }
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::viewOf(data, size);
    const std::size_t zero = std::min(input.find('\0'), input.size());
    const std::string_view changes = input.substr(0, zero);
    const std::string_view vocabulary = input.substr(std::min(zero + 1, input.size()));

    const std::vector<ReleaseSection> sections = parseReleaseChanges(changes);
    checkSections(sections, changes);

    std::vector<std::string_view> words = vocabularyFields(vocabulary);
    for (const ReleaseSection& s : sections) {
        const std::vector<std::string_view> expected = model(words, s);
        const bool changes = expected != words;
        KAVREL_FUZZ_CHECK(applyReleaseSection(words, s) == changes);
        KAVREL_FUZZ_CHECK(words == expected);
        KAVREL_FUZZ_CHECK(!applyReleaseSection(words, s));
        KAVREL_FUZZ_CHECK(words == expected);
    }
    // Every word a section brings can be written back as it was read.
    KAVREL_FUZZ_CHECK(vocabularyText(words).has_value());
    return 0;
}
