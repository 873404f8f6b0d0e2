// Loading a vocabulary file into Vocabulary in file order.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "FileFixture.h"
#include "WordLists.h"
#include "platform/TextReader.h"
#include "vocabulary/VocabularyFile.h"

namespace kavrel {
namespace {

using Words = std::vector<std::string>;

class VocabularyLoad : public FileFixture {};

TEST_F(VocabularyLoad, EveryFieldInFileOrder) {
    put("Deutsch.ix", "HAUS\r\nBAUM,ZELT\r\n");
    const auto load = loadVocabulary(path("Deutsch.ix"));
    ASSERT_TRUE(load.ok());
    EXPECT_EQ(wordsOf(load.words), (Words{"HAUS", "BAUM", "ZELT"}));
}

TEST_F(VocabularyLoad, WordsAreNeitherCheckedNorChanged) {
    put("Deutsch.ix", "haus\r\nHAUS\r\nHAUS\r\n\xC4RGER\r\nA1\n");
    const auto load = loadVocabulary(path("Deutsch.ix"));
    ASSERT_TRUE(load.ok());
    EXPECT_EQ(wordsOf(load.words), (Words{"haus", "HAUS", "HAUS", "\xC4RGER", "A1"}));
}

TEST_F(VocabularyLoad, EmptyFileIsNoFailure) {
    put("English.ix", "");
    const auto load = loadVocabulary(path("English.ix"));
    EXPECT_TRUE(load.ok());
    EXPECT_EQ(load.words.size(), 0u);
}

TEST_F(VocabularyLoad, Failures) {
    EXPECT_EQ(loadVocabulary(path("Deutsch.ix")).error, FileError::Missing);
    makeDirectory("English.ix");
    EXPECT_EQ(loadVocabulary(path("English.ix")).error, FileError::Unreadable);
    put("Deutsch.ix", "HAUS\r\n");
    faults::ScopedFileFault fault(faults::FileFault::Read);
    const auto load = loadVocabulary(path("Deutsch.ix"));
    EXPECT_EQ(load.error, FileError::Unreadable);
    EXPECT_EQ(load.words.size(), 0u);
}

// A file larger than any vocabulary is refused before a byte of it is read
// (sparse: it takes no room on the disk).
TEST_F(VocabularyLoad, LargerThanTheLimitIsRefused) {
    QFile file(path("English.ix"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kMostVocabularyBytes + 1));
    file.close();
    const auto load = loadVocabulary(path("English.ix"));
    EXPECT_EQ(load.error, FileError::TooLarge);
    EXPECT_EQ(load.words.size(), 0u);
}

// The loader reads plain lines by a fast path of its own: on any text it must
// give exactly the fields TextReader gives, in particular around blanks,
// quotes, commas, every kind of line end and the end of the file.
TEST_F(VocabularyLoad, SameFieldsAsTheTextReader) {
    static const std::string kBytes = std::string("AEZ\xC4\xDC  \r\n\",,!-\t", 15) + '\0';
    std::mt19937 random(8);
    std::uniform_int_distribution<std::size_t> byte(0, kBytes.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int i = 0; i < 2000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += kBytes[byte(random)];
        if (i % 3 == 0) text = "HAUS\r\nBAUM\r\nZELT\r\n" + text;  // plain lines first
        put("Deutsch.ix", text);
        Words expected;
        TextReader reader(text);
        while (auto field = reader.readField()) expected.emplace_back(*field);
        const auto load = loadVocabulary(path("Deutsch.ix"));
        ASSERT_TRUE(load.ok());
        ASSERT_EQ(wordsOf(load.words), expected) << testing::PrintToString(text);
    }
}

// A list that a text editor saved as UTF-8, with or without a byte-order
// mark, reads as the letters it shows: in the code page of the tiles. Other
// bytes are taken as they are.
struct EncodingCase {
    const char* name;
    std::string bytes;
    Words words;
};

class VocabularyEncoding : public FileFixture,
                           public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(VocabularyEncoding, LoadsTheWordsInTheCodePageOfTheTiles) {
    put("Deutsch.ix", GetParam().bytes);
    const auto load = loadVocabulary(path("Deutsch.ix"));
    ASSERT_TRUE(load.ok());
    EXPECT_EQ(wordsOf(load.words), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VocabularyEncoding,
    ::testing::Values(
        EncodingCase{"Utf8",
                     "HAUS\r\n\xC3\x84RGER\r\nM\xC3\x9C\x48\x45\r\n\xC3\x96L\r\n",
                     {"HAUS", "\xC4RGER", "M\xDCHE", "\xD6L"}},
        EncodingCase{
            "Utf8WithByteOrderMark", "\xEF\xBB\xBFHAUS\r\n\xC3\x84RGER\r\n", {"HAUS", "\xC4RGER"}},
        EncodingCase{"AsciiWithByteOrderMark", "\xEF\xBB\xBFHAUS\nBAUM\n", {"HAUS", "BAUM"}},
        EncodingCase{"Windows1252", "\xC4RGER\r\nHAUS\r\n", {"\xC4RGER", "HAUS"}},
        // Valid UTF-8 at first, then a Windows-1252 letter: not UTF-8.
        EncodingCase{"Mixed", "\xC3\x84RGER\r\n\xC4RGER\r\n", {"\xC3\x84RGER", "\xC4RGER"}},
        // The tiles' code page has no place for Ł and Ź: kept as read, so a
        // rewrite loses nothing.
        EncodingCase{"Utf8OutsideTheCodePage",
                     "\xC5\x81\xC3\x93\x44\xC5\xB9\r\n",
                     {"\xC5\x81\xC3\x93\x44\xC5\xB9"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VocabularyFileName, ByLanguage) {
    EXPECT_EQ(vocabularyFileName(Language::German), "Deutsch.ix");
    EXPECT_EQ(vocabularyFileName(Language::English), "English.ix");
}

}  // namespace
}  // namespace kavrel
