// The fast search on small hand-made vocabularies: each case names the rule
// it shows, and the answer must equal both the expected one and the plain
// scan's.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "WordLists.h"
#include "game/WordFinder.h"
#include "game/WordIndex.h"

namespace kavrel {
namespace {

// One hand-made case, checked against both searches: the vocabulary in file order, the line, and
// the minimum word length.
struct Case {
    const char* rule;
    std::vector<std::string> words;
    std::string line;
    int minLength;
    std::size_t position;  // expected position of the word (0-based), when found
    int start;             // expected 1-based start; 0: nothing found
};

// Lines are mostly 13 long like a board line, but the empty line and the 18-character one show
// that neither search depends on that length.
const std::vector<Case> kCases = {
    {"first word in file order, not the longest",
     {"HAUSTIER", "TIER", "HAUS"},
     "  HAUSTIER   ",
     3,
     0,
     3},
    {"file order decides between two words", {"TIER", "HAUS"}, "HAUSTIER     ", 3, 0, 5},
    {"leftmost of two occurrences", {"OHR"}, "OHR OHR OHR  ", 3, 0, 1},
    {"overlapping occurrences", {"ANA"}, "  ANANANA    ", 3, 0, 3},
    {"word shorter than the minimum is passed over", {"OHR", "OHREN"}, "OHREN        ", 4, 1, 1},
    {"three letters are too short for four", {"OHR"}, "OHR          ", 4, 0, 0},
    {"word at the right edge", {"ZELT"}, "         ZELT", 3, 0, 10},
    {"word filling the line", {"ABCDEFGHIJKLM"}, "ABCDEFGHIJKLM", 3, 0, 1},
    {"longer than a line never fits", {"ABCDEFGHIJKLMN"}, "ABCDEFGHIJKLM", 3, 0, 0},
    {"lower case never matches capitals", {"haus", "HAUS"}, "HAUS         ", 3, 1, 1},
    {"lower case matches lower case", {"haus"}, "haus         ", 3, 0, 1},
    {"a blank inside a word is a character", {"AB CD"}, "  AB CD      ", 3, 0, 3},
    {"blanks alone are a word too", {"   "}, "A    B       ", 3, 0, 2},
    {"a duplicate counts at its first place", {"ZUG", "BAHN", "ZUG"}, "BAHNZUG      ", 3, 0, 5},
    {"a prefix word and its extension", {"HAUSE", "HAUS"}, "HAUSEN       ", 3, 0, 1},
    {"the extension is not the prefix", {"HAUSE", "HAUS"}, "HAUS         ", 3, 1, 1},
    {"Ä Ö Ü are letters of their own", {"B\xC4R", "BAR"}, "BAR B\xC4R      ", 3, 0, 5},
    {"Ä does not match A", {"B\xC4R"}, "BAR          ", 3, 0, 0},
    {"empty vocabulary finds nothing", {}, "HAUS         ", 3, 0, 0},
    {"empty word is never long enough", {"", "HAUS"}, "HAUS         ", 3, 1, 1},
    {"empty word with no minimum occurs at the start", {"HAUS", ""}, "HAUS         ", 0, 0, 1},
    {"empty word with no minimum", {"", "HAUS"}, "  HAUS       ", 0, 0, 1},
    {"empty line", {"HAUS"}, "", 3, 0, 0},
    {"line of blanks", {"HAUS"}, "             ", 3, 0, 0},
    {"any byte value",
     {std::string("A\0B", 3), "\xFF\xFF\xFF"},
     std::string("xx\xFF\xFF\xFF A\0B", 9),
     3,
     0,
     7},
    {"line longer than a board line", {"ABCDEFGHIJKLMNO", "XYZ"}, "ABCDEFGHIJKLMNOXYZ", 3, 0, 1},
    {"minimum longer than any line", {"HAUS"}, "HAUS         ", 14, 0, 0},
};

TEST(WordIndex, AnswersLikeThePlainScan) {
    for (const Case& c : kCases) {
        // Names the rule in any failure, since all cases run in one test.
        SCOPED_TRACE(c.rule);
        const Vocabulary words = vocabularyOf(c.words);
        const WordIndex index(words);
        const WordMatch plain = PlainScan(words).find(c.line, c.minLength);
        const WordMatch fast = index.find(c.line, c.minLength);
        EXPECT_EQ(plain.start, c.start);
        EXPECT_EQ(fast.start, c.start);
        // Position is only compared on a find; the cases with start 0 leave it at 0 and neither
        // search is asked for it.
        if (c.start > 0) {
            EXPECT_EQ(plain.position, c.position);
            EXPECT_EQ(fast.position, c.position);
            // The line spells the word where it was found.
            EXPECT_EQ(c.line.substr(std::size_t(fast.start - 1), fast.length), c.words[c.position]);
        }
    }
}

// Grouped by length, longest first, each group sorted: as the shipped files
// are, and large enough that the consuming build gives memory back.
Vocabulary groupedByLength(unsigned seed, int count) {
    // Fixed seed, so the same 60,000 words come out every run.
    std::mt19937 random(seed);
    std::vector<std::vector<std::string>> byLength(14);
    for (int i = 0; i < count; ++i) {
        // 3 + random() % 11 gives lengths 3 to 13; a remainder of 10 gives 13, the last of the 14
        // slots.
        const auto length = static_cast<std::size_t>(3 + random() % 11);
        std::string word;
        while (word.size() < length) word += static_cast<char>('A' + random() % 6);
        byLength[length].push_back(word);
    }
    Vocabulary words;
    // Runs down to 3 and stops when length becomes 2, so the unsigned counter never wraps.
    for (std::size_t length = 13; length >= 3; --length) {
        // Each group is one ascending run, so the file is a few runs, one per length.
        std::sort(byLength[length].begin(), byLength[length].end());
        for (const auto& word : byLength[length]) words.add(word);
    }
    return words;
}

TEST(WordIndex, ABuildThatGivesTheWordsBackAnswersAsOneThatKeepsThem) {
    const Vocabulary words = groupedByLength(5, 60'000);
    // A copy to hand over, so that words stays intact for the kept build and the plain scan.
    Vocabulary handedOver = words;
    const WordIndex kept(words);
    const WordIndex consumed(std::move(handedOver));
    // The moved-from vocabulary is empty, which shows the consuming build took the words rather
    // than copying them.
    EXPECT_EQ(handedOver.size(), 0u);
    // Both builds must end with the same number of nodes.
    EXPECT_EQ(consumed.nodeCount(), kept.nodeCount());
    const PlainScan plain(words);
    std::mt19937 random(9);
    for (int i = 0; i < 3000; ++i) {
        // Thirteen blanks, of which about three in four become one of the letters A to F.
        std::string line(13, ' ');
        for (char& c : line)
            if (random() % 4 != 0) c = static_cast<char>('A' + random() % 6);
        for (int minLength : {3, 4}) {
            const WordMatch expected = plain.find(line, minLength);
            const WordMatch actual = consumed.find(line, minLength);
            // ASSERT stops at the first disagreement rather than reporting thousands.
            ASSERT_EQ(actual.start, expected.start) << line;
            if (expected) {
                ASSERT_EQ(actual.position, expected.position) << line;
            }
        }
    }
    // Samples every 97th word so that exact lookup is checked across all lengths.
    for (std::size_t i = 0; i < words.size(); i += 97) EXPECT_TRUE(consumed.contains(words[i]));
}

TEST(WordIndex, SharesPrefixes) {
    // The root, then H A U S, E below S, and T I E R.
    const Vocabulary words = vocabularyOf({"HAUSTIER", "HAUSE", "HAUS", "HAUS"});
    const WordIndex index(words);
    // 1 root + 4 for HAUS + 1 for E + 4 for TIER gives 10; the duplicate HAUS adds no node.
    EXPECT_EQ(index.nodeCount(), 10u);
    EXPECT_EQ(index.find("  HAUSTIER   ", 3).position, 0u);
    // HAUSTIER fails at F and HAUSE at T, so the first HAUS, at position 2, wins over its
    // duplicate at 3.
    EXPECT_EQ(index.find("  HAUSTIEF   ", 3).position, 2u);
    // HAUSTIER would need a 14th cell, so the HAUS starting in cell 7 is found instead.
    EXPECT_EQ(index.find("      HAUSTIE", 3).position, 2u);  // the word runs off the line
}

TEST(WordIndex, KnowsEachWordExactly) {
    const Vocabulary words =
        vocabularyOf({"HAUS", "HAUSTIER", "", "ABCDEFGHIJKLMNOP", std::string("A\0B", 3)});
    const WordIndex index(words);
    for (const std::string& word : std::vector<std::string>{
             "HAUS", "HAUSTIER", "", "ABCDEFGHIJKLMNOP", std::string("A\0B", 3)})
        EXPECT_TRUE(index.contains(word)) << word;
    // Prefixes, extensions, lower case and a word shortened by one must all be refused.
    for (const std::string word : {"HAU", "HAUST", "HAUSTIERE", "haus", "ABCDEFGHIJKLMNO", "A"})
        EXPECT_FALSE(index.contains(word)) << word;
    // The empty word is known only if the vocabulary holds it.
    EXPECT_FALSE(WordIndex(Vocabulary{"HAUS"}).contains(""));
}

}  // namespace
}  // namespace kavrel
