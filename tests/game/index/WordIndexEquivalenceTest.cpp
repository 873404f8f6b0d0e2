// The fast search against the plain scan on many lines: random board lines
// with the letter odds of the draw, lines built to be awkward, and a
// vocabulary full of words the game never deals (small letters, blanks,
// duplicates, words too long for a line, the empty word, any byte value).
// Fixed seeds, so a failure repeats.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/LetterDraw.h"
#include "game/Signs.h"
#include "game/WordFinder.h"
#include "game/WordIndex.h"

namespace kavrel {
namespace {

constexpr std::size_t kLine = 13;

class LineMaker {
  public:
    explicit LineMaker(unsigned seed) : random_(seed) {}

    // A sign as the German draw deals it; jokers never stay on the board.
    char letter() {
        for (;;) {
            const char sign = signOfDraw(Language::German, pick(1, drawRange(Language::German)));
            if (sign != kJoker) return sign;
        }
    }
    std::string boardLine(int blankPercent) {
        std::string line(kLine, kEmptyCell);
        for (char& cell : line)
            if (pick(1, 100) > blankPercent) cell = letter();
        return line;
    }
    std::string letters(std::size_t n) {
        std::string s;
        while (s.size() < n) s += letter();
        return s;
    }
    std::string bytes(std::size_t n) {
        std::string s;
        while (s.size() < n) s += static_cast<char>(pick(0, 255));
        return s;
    }
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  private:
    std::mt19937 random_;
};

// Runs both searches on every line and reports the first disagreements.
struct Comparison {
    std::size_t lines = 0;
    std::size_t found = 0;
    std::vector<std::string> mismatches;

    void check(const WordFinder& plain, const WordFinder& index, const std::string& line,
               int minLength) {
        const WordMatch expected = plain.find(line, minLength);
        const WordMatch actual = index.find(line, minLength);
        ++lines;
        if (expected) ++found;
        if (expected.start == actual.start && (!expected || expected.position == actual.position))
            return;
        if (mismatches.size() < 10)
            mismatches.push_back(
                "line \"" + line + "\" min " + std::to_string(minLength) + ": plain " +
                std::to_string(expected.position) + "@" + std::to_string(expected.start) +
                ", index " + std::to_string(actual.position) + "@" + std::to_string(actual.start));
    }
};

void expectNoMismatch(const Comparison& c) {
    EXPECT_TRUE(c.mismatches.empty()) << c.mismatches.size() << " of " << c.lines
                                      << " lines differ, e.g. " << c.mismatches.front();
}

// Every odd word a vocabulary file may bring along, among random words in the
// letters of the draw. Small, because the plain scan reads all of it for
// every line that holds none of its words.
Vocabulary oddVocabulary(LineMaker& make) {
    const std::vector<std::string> odd = {"haus",
                                          "en",
                                          "Er",
                                          "E N",
                                          " EN",
                                          "EN ",
                                          "   ",
                                          "",
                                          "ENENENENENENEN",
                                          "ENENENENENENE",
                                          "\xC4RGER",
                                          "\xD6L",
                                          "\xDC"
                                          "BER",
                                          "R\xC4T",
                                          "EIN",
                                          "EINE",
                                          "EINER",
                                          "NIE*",
                                          "*",
                                          std::string("EN\0", 3),
                                          "\xFF\xFE",
                                          "ANANA",
                                          "SEE",
                                          "SEEN",
                                          "SEEEN",
                                          "ABCDEFGHIJKLM"};
    Vocabulary words;
    for (std::size_t i = 0; i < odd.size(); ++i) {
        words.add(odd[i]);
        const int length = make.pick(1, 100) <= 80 ? make.pick(3, 5) : make.pick(1, 15);
        words.add(make.letters(static_cast<std::size_t>(length)));
    }
    for (int i = 0; i < 5; ++i) {  // duplicates of earlier words
        const std::string earlier(words[make.pick(0, static_cast<int>(words.size()) - 1)]);
        words.add(earlier);
    }
    return words;
}

// A board line that holds a word of the vocabulary somewhere, so that the
// order of the words, not chance, decides most finds.
std::string lineWithWord(LineMaker& make, const Vocabulary& words, int blankPercent) {
    std::string line = make.boardLine(blankPercent);
    const std::string_view word = words[make.pick(0, static_cast<int>(words.size()) - 1)];
    if (word.size() <= kLine)
        line.replace(make.pick(0, static_cast<int>(kLine - word.size())), word.size(), word);
    return line;
}

TEST(WordIndexEquivalence, RandomBoardLinesWithDrawOdds) {
    LineMaker make(20240611);
    const Vocabulary words = oddVocabulary(make);
    const PlainScan plain(words);
    const WordIndex index(words);
    Comparison c;
    for (int i = 0; i < 1'000'000; ++i) {
        const std::string line = make.boardLine(30);
        c.check(plain, index, line, 3);
        c.check(plain, index, line, 4);
    }
    for (int i = 0; i < 100'000; ++i) {
        // Dense lines reach deep into the tree.
        const std::string line = lineWithWord(make, words, i % 2 == 0 ? 30 : 3);
        c.check(plain, index, line, 3);
        c.check(plain, index, line, 4);
    }
    expectNoMismatch(c);
    EXPECT_GT(c.found, c.lines / 10) << "the lines should often hold a word";
}

// The tree is built by merging the ascending runs of the file, so the same
// words in orders with one run, a few (grouped by length, as the shipped files
// are) and many must all give the plain scan's answers for that order.
TEST(WordIndexEquivalence, AnyOrderOfTheFile) {
    LineMaker make(31);
    const Vocabulary made = oddVocabulary(make);
    std::vector<std::string> asMade;
    for (std::size_t i = 0; i < made.size(); ++i) asMade.emplace_back(made[i]);
    auto sorted = asMade;
    std::sort(sorted.begin(), sorted.end());
    auto byLength = sorted;
    std::stable_sort(byLength.begin(), byLength.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    auto descending = sorted;
    std::reverse(descending.begin(), descending.end());

    for (const auto* order : {&sorted, &byLength, &descending}) {
        Vocabulary words;
        for (const auto& w : *order) words.add(w);
        const PlainScan plain(words);
        const WordIndex index(words);
        Comparison c;
        for (int i = 0; i < 30'000; ++i) {
            const std::string line = lineWithWord(make, words, 30);
            c.check(plain, index, line, 3);
            c.check(plain, index, line, 4);
        }
        expectNoMismatch(c);
    }
}

TEST(WordIndexEquivalence, AwkwardLines) {
    LineMaker make(7);
    const Vocabulary words = oddVocabulary(make);
    std::vector<std::string> lines = {std::string(kLine, ' '),
                                      std::string(kLine, 'E'),
                                      std::string(kLine, 'N'),
                                      "ENENENENENENE",
                                      "NENENENENENEN",
                                      "ANANANANANANA",
                                      "SEESEEENSEENS",
                                      "EINEINEINEINE",
                                      "E N E N E N E ",
                                      " EN EN EN EN ",
                                      "haus haus EN ",
                                      "\xC4RGER\xC4RGER  ",
                                      std::string(kLine, '*'),
                                      "",
                                      "E",
                                      "EN",
                                      std::string("EN\0EN\0EN\0", 9)};
    // Every word at every place it fits, between blanks and between letters.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string word(words[i]);
        if (word.size() > kLine) continue;
        for (std::size_t at = 0; at + word.size() <= kLine; ++at) {
            std::string blanks(kLine, ' ');
            std::string letters = make.letters(kLine);
            lines.push_back(blanks.replace(at, word.size(), word));
            lines.push_back(letters.replace(at, word.size(), word));
        }
    }
    const PlainScan plain(words);
    const WordIndex index(words);
    Comparison c;
    for (const auto& line : lines)
        for (int minLength : {0, 1, 3, 4, 13, 14}) c.check(plain, index, line, minLength);
    expectNoMismatch(c);
}

TEST(WordIndexEquivalence, AnyByteValue) {
    // More distinct bytes than one 64-bit child bitmap holds.
    LineMaker make(99);
    Vocabulary words;
    for (int b = 0; b < 256; b += 3) words.add(std::string(3, static_cast<char>(b)));
    for (int i = 0; i < 150; ++i) words.add(make.bytes(static_cast<std::size_t>(make.pick(0, 15))));
    const PlainScan plain(words);
    const WordIndex index(words);
    Comparison c;
    for (int i = 0; i < 30'000; ++i) {
        std::string line = make.bytes(kLine);
        const std::string_view word = words[make.pick(0, static_cast<int>(words.size()) - 1)];
        if (i % 2 == 0 && word.size() <= kLine) {  // plant a word, else lines hold none
            line.replace(make.pick(0, static_cast<int>(kLine - word.size())), word.size(), word);
        }
        for (int minLength : {0, 3, 4}) c.check(plain, index, line, minLength);
    }
    expectNoMismatch(c);
    EXPECT_GT(c.found, c.lines / 3);
}

TEST(WordIndexEquivalence, EmptyVocabulary) {
    const Vocabulary words;
    const WordIndex index(words);
    EXPECT_FALSE(index.find("HAUS HAUS HAU", 3));
    EXPECT_FALSE(index.find("", 0));
}

}  // namespace
}  // namespace kavrel
