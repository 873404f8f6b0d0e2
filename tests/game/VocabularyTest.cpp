// Giving back the memory of words already passed: the words outside the range
// stay as they were, whatever pages the range's edges fall in, and the pages
// inside it really go back to the system.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/Vocabulary.h"

namespace kavrel {
namespace {

// Enough words that both the words' bytes (about 140 KiB) and their ends
// (80 KiB) cover many pages; lengths 1 to 13, so the words' edges fall at
// every place in a page.
constexpr std::size_t kWords = 20000;

std::vector<std::string> someWords() {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < kWords; ++i) {
        std::string word(1 + i * 7 % 13, ' ');
        for (std::size_t k = 0; k < word.size(); ++k)
            word[k] = static_cast<char>('A' + (i + k) % 26);
        words.push_back(word);
    }
    return words;
}

Vocabulary vocabularyOf(const std::vector<std::string>& words) {
    Vocabulary vocabulary;
    for (const std::string& word : words) vocabulary.add(word);
    return vocabulary;
}

struct Range {
    std::size_t first;
    std::size_t end;
};

struct GiveBackCase {
    const char* name;
    std::vector<Range> calls;  // made in this order
};

class GiveBackRanges : public testing::TestWithParam<GiveBackCase> {};

TEST_P(GiveBackRanges, KeepsEveryWordOutsideTheRanges) {
    const std::vector<std::string> words = someWords();
    Vocabulary vocabulary = vocabularyOf(words);
    std::vector<bool> givenBack(kWords, false);
    for (const Range& range : GetParam().calls) {
        vocabulary.giveBackWords(range.first, range.end);
        if (range.first < range.end && range.end <= kWords)
            for (std::size_t i = range.first; i < range.end; ++i) givenBack[i] = true;
    }
    ASSERT_EQ(vocabulary.size(), kWords);
    for (std::size_t i = 0; i < kWords; ++i) {
        if (givenBack[i]) continue;
        ASSERT_EQ(vocabulary[i], words[i]) << "word " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, GiveBackRanges,
    testing::Values(GiveBackCase{"All", {{0, kWords}}}, GiveBackCase{"FirstWordOnly", {{0, 1}}},
                    GiveBackCase{"LastWordOnly", {{kWords - 1, kWords}}},
                    GiveBackCase{"AllButTheEdges", {{1, kWords - 1}}},
                    GiveBackCase{"OneWordInTheMiddle", {{9000, 9001}}},
                    GiveBackCase{"ManyPagesInTheMiddle", {{1000, 15000}}},
                    // As the index build does: from a run's start, again and further.
                    GiveBackCase{"GrownFromTheSameStart", {{3000, 5000}, {3000, 12000}}},
                    GiveBackCase{"TwoRunsSideBySide", {{0, 7000}, {7000, kWords}}},
                    GiveBackCase{"EmptyRange", {{7, 7}}}, GiveBackCase{"ReversedRange", {{9, 8}}},
                    GiveBackCase{"PastTheEnd", {{0, kWords + 1}}}),
    [](const testing::TestParamInfo<GiveBackCase>& info) { return info.param.name; });

// Every edge against every place in a page: the words' ends hold 1024 to a
// page, their bytes a few hundred. A copy of the same vocabulary is given back
// each time, at the same address as a rule, with the edge one word further.
TEST(GiveBackWords, KeepsTheWordsAtTheEdgesWhereverThePagesBreak) {
    const std::vector<std::string> words = someWords();
    const Vocabulary whole = vocabularyOf(words);
    const auto expectKept = [&](const Vocabulary& vocabulary, std::size_t i) {
        EXPECT_EQ(vocabulary[i], words[i]) << "word " << i;
    };
    constexpr std::size_t kSweep = 1100;
    for (std::size_t end = 6000; end < 6000 + kSweep; ++end) {
        Vocabulary vocabulary = whole;
        vocabulary.giveBackWords(100, end);
        expectKept(vocabulary, end);
        expectKept(vocabulary, end + 1);
    }
    for (std::size_t first = 2000; first < 2000 + kSweep; ++first) {
        Vocabulary vocabulary = whole;
        vocabulary.giveBackWords(first, kWords - 100);
        expectKept(vocabulary, first - 1);
        expectKept(vocabulary, first - 2);
    }
}

#ifdef __linux__
TEST(GiveBackWords, HandsThePagesInsideTheRangeBack) {
    const std::vector<std::string> words = someWords();
    Vocabulary vocabulary = vocabularyOf(words);
    // A word deep inside the range lies in whole pages of the range; its
    // bytes are still allocated, and a page given back reads as zeros.
    const std::string_view middle = vocabulary[kWords / 2];
    vocabulary.giveBackWords(kWords / 4, kWords * 3 / 4);
    EXPECT_EQ(std::string(middle.data(), middle.size()), std::string(middle.size(), '\0'));
    EXPECT_EQ(vocabulary[kWords / 4 - 1], words[kWords / 4 - 1]);
    EXPECT_EQ(vocabulary[kWords * 3 / 4], words[kWords * 3 / 4]);
}
#endif

}  // namespace
}  // namespace kavrel
