// The readers against whatever bytes a file may hold. Each case says what is
// read; then the writer that works from that file (adding a word, entering a
// result) must write a file that reads back as what it meant to write.
//
// Where the file rules leave a case open, the choice made here: bytes are
// taken as they are (a NUL, a byte Windows-1252 leaves undefined, a lone CR
// ending a line); an unbalanced double quote runs its field to the end of
// the file; Top 10 counts are clamped to 0..10 and entries cut off by the end
// of the file are dropped; a language file that is not plain "english" (a
// byte-order mark, UTF-16) is German.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FileFixture.h"
#include "WordLists.h"
#include "language/LanguageFile.h"
#include "platform/TextReader.h"
#include "topten/TopTen.h"
#include "vocabulary/AddWord.h"
#include "vocabulary/VocabularyFile.h"

namespace kavrel {
namespace {

using Words = std::vector<std::string>;

struct VocabularyCase {
    const char* name;
    std::string bytes;
    Words words;
};

void PrintTo(const VocabularyCase& c, std::ostream* os) {
    *os << c.name;
}

class VocabularyBytes : public FileFixture, public ::testing::WithParamInterface<VocabularyCase> {};

TEST_P(VocabularyBytes, LoadsAndTakesANewWord) {
    put("Deutsch.ix", GetParam().bytes);
    const VocabularyLoad load = loadVocabulary(path("Deutsch.ix"));
    ASSERT_TRUE(load.ok());
    EXPECT_EQ(wordsOf(load.words), GetParam().words);

    ASSERT_EQ(addWordToFile(path("Deutsch.ix"), "MAUS"), AddWordResult::Added);
    const VocabularyLoad again = loadVocabulary(path("Deutsch.ix"));
    ASSERT_TRUE(again.ok());
    Words expected = GetParam().words;
    std::size_t place = expected.size();  // no word of four letters after MAUS here
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (expected[i].size() == 4 && expected[i] > "MAUS") {
            place = i;
            break;
        }
    expected.insert(expected.begin() + std::ptrdiff_t(place), "MAUS");
    EXPECT_EQ(wordsOf(again.words), expected);
    EXPECT_EQ(entries(), QStringList{"Deutsch.ix"});
}

using std::string_literals::operator""s;

INSTANTIATE_TEST_SUITE_P(
    Cases, VocabularyBytes,
    ::testing::Values(
        VocabularyCase{"Empty", "", {}},
        VocabularyCase{"NoFinalLineEnd", "HAUS\r\nBAUM", {"HAUS", "BAUM"}},
        VocabularyCase{"LoneCr", "HAUS\rBAUM\r", {"HAUS", "BAUM"}},
        VocabularyCase{"LoneLf", "HAUS\nBAUM\n", {"HAUS", "BAUM"}},
        VocabularyCase{"NulBytes", "HA\0US\r\n\0\r\n\0"s, {"HA\0US"s, "\0"s, "\0"s}},
        VocabularyCase{"UndefinedBytes",
                       "\x81\x8D\x8F\x90\x9D\r\nZ\x81G\r\n",
                       {"\x81\x8D\x8F\x90\x9D", "Z\x81G"}},
        VocabularyCase{"QuoteRunsToTheEnd", "\"HAUS\r\nBAUM\r\n", {"HAUS\r\nBAUM\r\n"}},
        VocabularyCase{"QuoteInsideAWord", "HA\"US\r\nBAUM\r\n", {"HA\"US", "BAUM"}},
        VocabularyCase{"TextAfterClosingQuoteDropped", "\"HA\"US,ZELT\r\n", {"HA", "ZELT"}},
        VocabularyCase{"OnlyLineEnds", "\r\n\r\n\n\r", {"", "", "", ""}},
        VocabularyCase{"OnlyBlanksAndCommas", "  ,  , \r\n", {"", "", ""}},
        VocabularyCase{"HighBytes", "\xFF\xFE\xC4\xD6\xDC\r\n", {"\xFF\xFE\xC4\xD6\xDC"}}),
    [](const auto& info) { return std::string(info.param.name); });

class BigVocabulary : public FileFixture {};

TEST_F(BigVocabulary, OneLineOfTenMegabytes) {
    const std::string line(10 * 1024 * 1024, 'A');
    put("Deutsch.ix", line);
    const VocabularyLoad load = loadVocabulary(path("Deutsch.ix"));
    ASSERT_TRUE(load.ok());
    ASSERT_EQ(load.words.size(), 1u);
    EXPECT_EQ(load.words[0].size(), line.size());

    ASSERT_EQ(addWordToFile(path("Deutsch.ix"), "MAUS"), AddWordResult::Added);
    EXPECT_EQ(bytesOf("Deutsch.ix"), line + "\r\nMAUS\r\n");
}

TEST_F(BigVocabulary, TwoMillionWords) {
    constexpr std::size_t kWords = 2'000'000;
    std::string text;
    text.reserve(kWords * 9);
    auto wordAt = [](std::size_t i) {
        std::string word(3 + i % 5, 'A');
        for (std::size_t k = 0, n = i; k < word.size(); ++k, n /= 26) word[k] = char('A' + n % 26);
        return word;
    };
    for (std::size_t i = 0; i < kWords; ++i) text += wordAt(i) + "\r\n";
    put("Deutsch.ix", text);

    const VocabularyLoad load = loadVocabulary(path("Deutsch.ix"));
    ASSERT_TRUE(load.ok());
    ASSERT_EQ(load.words.size(), kWords);
    for (std::size_t i : {std::size_t(0), std::size_t(1234567), kWords - 1})
        EXPECT_EQ(load.words[i], wordAt(i));

    // Three to seven letters: MAUS is among them, an eight-letter word is not.
    ASSERT_EQ(addWordToFile(path("Deutsch.ix"), "ZELTHAUS"), AddWordResult::Added);
    const VocabularyLoad again = loadVocabulary(path("Deutsch.ix"));
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.words.size(), kWords + 1);
}

// Top 10 files: what the view and the end of a game read, and the table the
// end of a game then writes, which must read back exactly.
struct TopTenCase {
    const char* name;
    std::string bytes;
    std::size_t entries;  // read by the end of a game
};

void PrintTo(const TopTenCase& c, std::ostream* os) {
    *os << c.name;
}

class TopTenBytes : public FileFixture, public ::testing::WithParamInterface<TopTenCase> {};

TEST_P(TopTenBytes, ReadsAtMostTenAndWritesAValidTable) {
    put("Kavrel.top", GetParam().bytes);
    const TopTenRead read = readTopTenToUpdate(path("Kavrel.top"));
    ASSERT_TRUE(read.readable);
    EXPECT_EQ(read.table.size(), GetParam().entries);
    EXPECT_LE(readTopTen(path("Kavrel.top"), CountFrom::FirstLine).size(), 10u);

    const TopTenTable entered = withNewEntry(read.table, makeTopTenEntry("Neu", 1, 150));
    ASSERT_TRUE(writeTopTen(path("Kavrel.top"), entered));
    EXPECT_EQ(readTopTen(path("Kavrel.top")), entered);
    EXPECT_EQ(readTopTen(path("Kavrel.top"), CountFrom::FirstLine), entered);
    EXPECT_EQ(entries(), QStringList{"Kavrel.top"});
}

std::string entriesText(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += "N" + std::to_string(i) + ",1," + std::to_string(1000 - i) + "\r\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TopTenBytes,
    ::testing::Values(TopTenCase{"CountAboveTen", " 12 \r\n" + entriesText(12), 10},
                      TopTenCase{"HugeCount", "99999999999999999999999\r\n" + entriesText(3), 3},
                      TopTenCase{"InfiniteCount", "1e999\r\n" + entriesText(11), 10},
                      TopTenCase{"TinyCount", "1e-999\r\n" + entriesText(2), 0},
                      TopTenCase{"NegativeCount", "-3\r\n" + entriesText(3), 0},
                      TopTenCase{"MissingEntries", " 5 \r\n" + entriesText(2), 2},
                      TopTenCase{"EntryCutOffInTheMiddle", " 2 \r\nA,1,9\r\nB,", 1},
                      TopTenCase{"NonNumericFields", " 2 \r\nGast,viele,punkte\r\n,,\r\n", 2},
                      TopTenCase{"NoCount", "Gast,14,512\r\n", 0},
                      TopTenCase{"UndefinedBytesInAName", " 1 \r\n\x81\x8D\x8F\x90\x9D,1,5\r\n", 1},
                      TopTenCase{"NulInAName", " 1 \r\nA\0B,1,5\r\n"s, 1},
                      TopTenCase{"QuotedNameWithLineEnd", " 1 \r\n\"A\r\nB\",1,5\r\n", 1},
                      TopTenCase{"UnbalancedQuote", " 2 \r\n\"Gast,14,512\r\nX,1,1\r\n", 0},
                      TopTenCase{"BinaryGarbage", "\x03\xFF\x00\x9D,\"\r\x7F\x80\n\x01,,"s, 0},
                      TopTenCase{"GarbageAfterACount",
                                 " 3 \r\n\xFF\xFE,\x00\r\n\"\x81\",\r\r,\n\n"s, 2}),
    [](const auto& info) { return std::string(info.param.name); });

class TopTenDirectory : public FileFixture {};

TEST_F(TopTenDirectory, ReadsAsNoTableAndIsNeverReplaced) {
    makeDirectory("Kavrel.top");
    EXPECT_TRUE(readTopTen(path("Kavrel.top")).empty());
    EXPECT_TRUE(readTopTen(path("Kavrel.top"), CountFrom::FirstLine).empty());
    EXPECT_FALSE(readTopTenToUpdate(path("Kavrel.top")).readable);
    EXPECT_FALSE(writeTopTen(path("Kavrel.top"), {makeTopTenEntry("Neu", 1, 150)}));
    EXPECT_TRUE(QFileInfo(path("Kavrel.top")).isDir());
}

struct LanguageCase {
    const char* name;
    std::string bytes;
    std::optional<Language> language;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class LanguageBytes : public FileFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageBytes, ReadsTheLanguage) {
    put("Kavrel.ini", GetParam().bytes);
    EXPECT_EQ(readLanguageFile(path("Kavrel.ini")), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageBytes,
    ::testing::Values(
        LanguageCase{"ByteOrderMark",
                     "\xEF\xBB\xBF"
                     "english\r\n",
                     Language::German},
        LanguageCase{"Utf16LittleEndian",
                     "\xFF\xFE"
                     "e\0n\0g\0l\0i\0s\0h\0\r\0\n\0"s,
                     Language::German},
        LanguageCase{"Utf16BigEndian", "\xFE\xFF\0e\0n\0g\0l\0i\0s\0h"s, Language::German},
        LanguageCase{"TrailingBlanks", "english    \r\n", Language::English},
        LanguageCase{"TrailingTab", "english\t\r\n", Language::German},
        LanguageCase{"CrWithoutLf", "english\rdeutsch\r", Language::English},
        LanguageCase{"NulOnly", "\0"s, Language::German},
        LanguageCase{"OnlyBlanks", "     ", Language::German},
        LanguageCase{"TenMegabytes", std::string(10 * 1024 * 1024, 'e'), Language::German}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavrel
