// The change files of the releases: versions, sections and the lines the
// game skips, and the changes of one section made to a list of words.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "vocabulary/ReleaseChanges.h"
#include "vocabulary/ReleaseSectionApply.h"
#include "vocabulary/ReleaseVersion.h"
#include "vocabulary/VocabularyText.h"

namespace kavrel {
namespace {

ReleaseVersion version(std::string_view text) {
    const std::optional<ReleaseVersion> parsed = ReleaseVersion::parse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(*ReleaseVersion::parse("0"));
}

TEST(ReleaseVersion, ComparesPartByPartAsNumbers) {
    EXPECT_LT(version("1.9"), version("1.10"));
    EXPECT_LT(version("1.2"), version("1.2.1"));
    EXPECT_LT(version("1.99"), version("2"));
    EXPECT_EQ(version("1"), version("1.0.0"));
    EXPECT_EQ(version("01.2"), version("1.2"));
    EXPECT_EQ(version(" 1.2 ").text(), "1.2");
}

TEST(ReleaseVersion, RefusesWhatIsNoVersion) {
    for (const char* text : {"", " ", "1.", ".1", "1..2", "v1.2", "1.2a", "-1", "1 .2", "1,2",
                             "1234567890", "1.2.\xC4"})
        EXPECT_FALSE(ReleaseVersion::parse(text).has_value()) << text;
}

// The sections as "version: -removed +added | ...".
std::string describe(const std::vector<ReleaseSection>& sections) {
    std::string text;
    for (const ReleaseSection& section : sections) {
        if (!text.empty()) text += " | ";
        text += section.version.text() + ":";
        for (const std::string& w : section.removed) text += " -" + w;
        for (const std::string& w : section.added) text += " +" + w;
    }
    return text;
}

struct ParseCase {
    const char* name;
    std::string text;
    std::string sections;
};

class ParseReleaseChanges : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseReleaseChanges, ReadsTheSectionsAndSkipsMalformedLines) {
    EXPECT_EQ(describe(parseReleaseChanges(GetParam().text)), GetParam().sections);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseReleaseChanges,
    ::testing::Values(
        ParseCase{"OnlyComments", "# a\r\n# [1.1]\r\n", ""},
        ParseCase{"SectionsOldestFirst", "[1.1]\r\n+MAUS\r\n-ZELT\r\n[1.2]\r\n+ELCH\r\n",
                  "1.1: -ZELT +MAUS | 1.2: +ELCH"},
        ParseCase{"EmptySection", "[1.1]\r\n[1.2]\r\n+ELCH\r\n", "1.1: | 1.2: +ELCH"},
        ParseCase{"BlanksAndOtherLineEnds", "  [ 1.1 ]  \n  +MAUS  \r  -ZELT\r\n\r\n",
                  "1.1: -ZELT +MAUS"},
        ParseCase{"LinesBeforeTheFirstSectionBelongToNone", "+MAUS\r\n[1.1]\r\n+ELCH\r\n",
                  "1.1: +ELCH"},
        ParseCase{"MalformedLinesSkipped",
                  "[1.1]\r\nMAUS\r\n+\r\n-  \r\n+\"AB,C\r\n*ZELT\r\n+ELCH\r\n", "1.1: +ELCH"},
        ParseCase{"WordWithCommaKept", "[1.1]\r\n+AB,C\r\n", "1.1: +AB,C"},
        ParseCase{"MalformedHeaderSkipsItsLines", "[1.1]\r\n+A\r\n[1.x]\r\n+B\r\n[1.2]\r\n+C\r\n",
                  "1.1: +A | 1.2: +C"},
        ParseCase{"SectionOutOfOrderSkipped", "[1.2]\r\n+A\r\n[1.1]\r\n+B\r\n[1.10]\r\n+C\r\n",
                  "1.2: +A | 1.10: +C"},
        ParseCase{"LastLineOfAWordWins", "[1.1]\r\n+A\r\n-B\r\n-A\r\n+B\r\n+A\r\n+C\r\n",
                  "1.1: +B +A +C"},
        ParseCase{"WordsInTheCodePage", "[1.1]\r\n+\xC4RGER\r\n", "1.1: +\xC4RGER"},
        ParseCase{"SavedAsUtf8", "\xEF\xBB\xBF[1.1]\r\n+\xC3\x84RGER\r\n", "1.1: +\xC4RGER"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NewestRelease, IsTheHighestWellFormedHeader) {
    EXPECT_FALSE(newestRelease("# none\r\n+A\r\n").has_value());
    EXPECT_EQ(newestRelease("[1.2]\r\n+A\r\n[1.10]\r\n[1.9]\r\n[2.x]\r\n")->text(), "1.10");
    EXPECT_EQ(newestRelease("\xEF\xBB\xBF[1.2]\r\n+\xC3\x84RGER\r\n")->text(), "1.2");
}

ReleaseSection section(std::vector<std::string> removed, std::vector<std::string> added) {
    return {version("1.1"), std::move(removed), std::move(added)};
}

// The words by the rule itself: the removed words erased, then each new
// word inserted at placeOfNewWord, one after the other.
std::vector<std::string_view> oneByOne(std::vector<std::string_view> words,
                                       const ReleaseSection& s) {
    std::erase_if(words, [&](std::string_view w) {
        return std::find(s.removed.begin(), s.removed.end(), w) != s.removed.end();
    });
    for (const std::string& w : s.added) {
        if (std::find(words.begin(), words.end(), w) != words.end()) continue;
        words.insert(words.begin() + std::ptrdiff_t(placeOfNewWord(words, w)), w);
    }
    return words;
}

std::vector<std::string_view> viewsOf(const std::vector<std::string>& words) {
    return {words.begin(), words.end()};
}

// Words of one to `longest` letters drawn from four, lists of them, and
// sections that name words there and not there.
class RandomWords {
  public:
    RandomWords(unsigned seed, std::size_t longest, const char* letters)
        : random_(seed), longest_(longest), letters_(letters) {}

    std::string word() {
        std::string word(1 + random_() % longest_, 'A');
        for (char& c : word) c = letters_[random_() % 4];
        return word;
    }

    // Fewer than `most` of them.
    std::vector<std::string> words(std::size_t most) {
        std::vector<std::string> words(random_() % most);
        std::generate(words.begin(), words.end(), [this] { return word(); });
        return words;
    }

    // A section as a change file gives it: no word added twice or both added
    // and removed.
    ReleaseSection releaseSection(std::size_t mostRemoved, std::size_t mostAdded) {
        std::vector<std::string> removed = words(mostRemoved);
        std::vector<std::string> added = words(mostAdded);
        std::erase_if(added, [&](const std::string& w) {
            return std::count(added.begin(), added.end(), w) > 1 ||
                   std::find(removed.begin(), removed.end(), w) != removed.end();
        });
        return section(std::move(removed), std::move(added));
    }

    std::size_t below(std::size_t n) { return random_() % n; }

  private:
    std::mt19937 random_;
    std::size_t longest_;
    const char* letters_;
};

// Lists with words in any order, repeated, of lengths with no word yet, and
// sections that name words there and not there: the same result as making
// the changes one by one, and a second time nothing changes.
TEST(ApplyReleaseSection, GivesWhatAddingTheWordsOneByOneGives) {
    RandomWords random(11, 4, "AB\xC4z");
    for (int round = 0; round < 3000; ++round) {
        const std::vector<std::string> old = random.words(12);
        const ReleaseSection s = random.releaseSection(3, 8);

        std::vector<std::string_view> words = viewsOf(old);
        const bool changed = applyReleaseSection(words, s);
        const std::vector<std::string_view> expected = oneByOne(viewsOf(old), s);
        ASSERT_EQ(words, expected) << "round " << round;
        EXPECT_EQ(changed, expected != viewsOf(old)) << "round " << round;
        EXPECT_FALSE(applyReleaseSection(words, s)) << "round " << round;
        EXPECT_EQ(words, expected) << "round " << round;
    }
}

// Several sections at once, on lists in any order: the same as making them
// one after the other, each by the rule itself; words a later section takes
// out again, lengths that empty and fill again, words added back.
TEST(ApplyReleaseSections, GiveWhatMakingThemOneAfterTheOtherGives) {
    RandomWords random(12, 3, "ABC\xC4");
    for (int round = 0; round < 2000; ++round) {
        const std::vector<std::string> old = random.words(14);
        std::vector<ReleaseSection> sections(1 + random.below(5));
        for (ReleaseSection& s : sections) s = random.releaseSection(4, 5);
        std::vector<std::string_view> expected = viewsOf(old);
        for (const ReleaseSection& s : sections) expected = oneByOne(expected, s);

        std::vector<std::string_view> words = viewsOf(old);
        const bool changed = applyReleaseSections(words, sections);
        ASSERT_EQ(words, expected) << "round " << round;
        EXPECT_TRUE(changed || words == viewsOf(old)) << "round " << round;
        EXPECT_FALSE(applyReleaseSections(words, std::span(sections).last(1))) << "round " << round;
    }
}

TEST(ApplyReleaseSection, RemovesEveryOccurrenceOfExactlyThatWord) {
    std::vector<std::string> old{"HAUS", "haus", "HAUS", "HAUSE", "BAUM"};
    std::vector<std::string_view> words = viewsOf(old);
    EXPECT_TRUE(applyReleaseSection(words, section({"HAUS"}, {})));
    EXPECT_EQ(words, (std::vector<std::string_view>{"haus", "HAUSE", "BAUM"}));
}

}  // namespace
}  // namespace kavrel
