// Adding a word: normalising, the tests in their order, the place of the new
// word, and a rewrite that never loses the old file.

#include <gtest/gtest.h>

#include <random>

#include "FileFixture.h"
#include "platform/TextReader.h"
#include "vocabulary/AddWord.h"
#include "vocabulary/VocabularyFile.h"

namespace kavrel {
namespace {

using faults::FileFault;
using faults::ScopedFileFault;

// One row of the normalising table: the typed answer and the word normaliseNewWord is expected to
// make of it.
struct NormaliseCase {
    QString answer;
    QString word;
};

// Shown in failure messages as the typed answer only, through the QString printer of
// FileFixture.h.
void PrintTo(const NormaliseCase& c, std::ostream* os) {
    ::PrintTo(c.answer, os);
}

class NormaliseNewWord : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseNewWord, TrimsSpacesAndCapitalises) {
    EXPECT_EQ(normaliseNewWord(GetParam().answer), GetParam().word);
}

// The rows expect only the space to be trimmed and letters to be capitalised, with ß and µ staying
// small; an answer of blanks only becomes empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormaliseNewWord,
    ::testing::Values(NormaliseCase{" baum ", "BAUM"}, NormaliseCase{"Baum", "BAUM"},
                      NormaliseCase{"   ", ""}, NormaliseCase{"a b", "A B"},
                      NormaliseCase{u"äöü"_qs, u"ÄÖÜ"_qs},
                      NormaliseCase{u"straße"_qs, u"STRAßE"_qs},
                      NormaliseCase{"\tab\t", "\tAB\t"},  // only the space is trimmed
                      NormaliseCase{u"éœÿ"_qs, u"ÉŒŸ"_qs},
                      NormaliseCase{u"µm"_qs, u"µM"_qs},  // its capital is not in the code page
                      NormaliseCase{"x1-y", "X1-Y"}));

// One row of the check table: a test name, the word, and the verdict checkNewWord is expected to
// give.
struct CheckCase {
    const char* name;
    QString word;
    WordCheck check;
};

class CheckNewWord : public ::testing::TestWithParam<CheckCase> {};

// The known list holds the code page byte 0xC4 for Ä, so the KnownWithUmlaut row passes only if
// the QString ÄRGER is converted to the code page before it is looked up.
TEST_P(CheckNewWord, FirstTestThatFiresDecides) {
    const Vocabulary known{"HAUS", "BAUM", "\xC4RGER"};
    EXPECT_EQ(checkNewWord(GetParam().word, known).check, GetParam().check);
}

// Rows with two faults show the order of the tests: length before the sharp s, blank before
// hyphen, hyphen before sharp s. The lookup compares exact bytes, so small letters are no match. A
// comma alone passes because the word is written quoted, but a leading quote, or a quote together
// with a comma, cannot be written back.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckNewWord,
    ::testing::Values(CheckCase{"TenLetters", "ABCDEFGHIJ", WordCheck::Accepted},
                      CheckCase{"ElevenLetters", "ABCDEFGHIJK", WordCheck::TooLong},
                      CheckCase{"ElevenWithSharpS", u"ABCDEFGHIJß"_qs, WordCheck::TooLong},
                      CheckCase{"ThreeLetters", "AST", WordCheck::Accepted},
                      CheckCase{"TwoLetters", "AB", WordCheck::TooShort},
                      CheckCase{"Empty", "", WordCheck::TooShort},
                      CheckCase{"BlankBeforeHyphen", "A B-C", WordCheck::HoldsBlank},
                      CheckCase{"HyphenBeforeSharpS", u"AB-ßC"_qs, WordCheck::HoldsHyphen},
                      CheckCase{"SharpS", u"STRAßE"_qs, WordCheck::HoldsSharpS},
                      CheckCase{"Known", "HAUS", WordCheck::AlreadyKnown},
                      CheckCase{"KnownWithUmlaut", u"ÄRGER"_qs, WordCheck::AlreadyKnown},
                      CheckCase{"SmallLettersDiffer", "haus", WordCheck::Accepted},
                      CheckCase{"DigitsPass", "A1B2", WordCheck::Accepted},
                      CheckCase{"CommaIsWrittenQuoted", "AB,C", WordCheck::Accepted},
                      CheckCase{"QuoteInsidePasses", "AB\"C", WordCheck::Accepted},
                      CheckCase{"OutsideTheCodePage", u"ŁÓDŹ"_qs, WordCheck::Unwritable},
                      CheckCase{"QuoteAtTheStart", "\"ABC", WordCheck::Unwritable},
                      CheckCase{"QuoteAndComma", "A\"B,C", WordCheck::Unwritable},
                      CheckCase{"EmojiIsOneCharacter", QString::fromUtf8("AB\xF0\x9F\x98\x80"),
                                WordCheck::Unwritable},
                      CheckCase{"LineBreak", "AB\nCD", WordCheck::Unwritable},
                      CheckCase{"CarriageReturnAtTheEnd", "ABC\r", WordCheck::Unwritable},
                      CheckCase{"Tab", "AB\tC", WordCheck::Unwritable},
                      CheckCase{"Nul", QString("AB") + QChar(0) + "C", WordCheck::Unwritable},
                      CheckCase{"UndefinedCodePageByte", u"AB\u0081C"_qs, WordCheck::Unwritable},
                      CheckCase{"Punctuation", "A.B!?", WordCheck::Accepted}),
    [](const auto& info) { return std::string(info.param.name); });

// An accepted word also carries its bytes in the code page: Ö becomes the single byte 0xD6.
TEST(CheckNewWord, AcceptedWordComesAsCodePageBytes) {
    const CheckedWord checked = checkNewWord(u"ÖLE"_qs, Vocabulary{});
    EXPECT_EQ(checked.check, WordCheck::Accepted);
    EXPECT_EQ(checked.bytes, "\xD6LE");
}

// Normalising comes first here: " baum " becomes BAUM and is found, and three blanks become empty
// and are too short.
TEST(CheckNewWord, TypedAnswerOfAKnownWord) {
    const Vocabulary known{"BAUM"};
    EXPECT_EQ(checkNewWord(normaliseNewWord(" baum "), known).check, WordCheck::AlreadyKnown);
    EXPECT_EQ(checkNewWord(normaliseNewWord("   "), known).check, WordCheck::TooShort);
}

// Old file bytes, the word to add, and the file bytes textWithWord is expected to return.
struct PlaceCase {
    const char* name;
    std::string oldText;
    std::string word;
    std::string newText;
};

class TextWithWord : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(TextWithWord, KeepsEveryWordAndPlacesTheNewOne) {
    EXPECT_EQ(textWithWord(GetParam().oldText, GetParam().word), GetParam().newText);
}

// The rows expect the old text to be read field by field and written back one field per CR LF
// line. Fields of one line, lone CR or LF ends and blanks around fields are normalised away, while
// empty fields stay as empty lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWithWord,
    ::testing::Values(
        PlaceCase{"BeforeTheFirstLaterWordOfItsLength", "AST\r\nBAUM\r\nHAUS\r\nZELT\r\n", "MAUS",
                  "AST\r\nBAUM\r\nHAUS\r\nMAUS\r\nZELT\r\n"},
        PlaceCase{"OtherLengthsAreNotCompared", "AST\r\nBAUM\r\nHAUS\r\nZELT\r\n", "ABER",
                  "AST\r\nABER\r\nBAUM\r\nHAUS\r\nZELT\r\n"},
        PlaceCase{"AfterTheLastWordOfItsLength", "ZELT\r\nHAUS\r\nAST\r\n", "ZZZZ",
                  "ZELT\r\nHAUS\r\nZZZZ\r\nAST\r\n"},
        PlaceCase{"AtTheEndWhenNoWordHasItsLength", "HAUS\r\nAST\r\n", "ABCDE",
                  "HAUS\r\nAST\r\nABCDE\r\n"},
        PlaceCase{"EqualWordDoesNotCount", "HAUS\r\nZELT\r\n", "HAUS", "HAUS\r\nHAUS\r\nZELT\r\n"},
        PlaceCase{"UmlautsSortAfterZ", "ZUG\r\n\xC4ST\r\n",
                  "\xD6L"
                  "E",
                  "ZUG\r\n\xC4ST\r\n\xD6LE\r\n"},
        PlaceCase{"BeforeAnUmlautWord", "ZUG\r\n\xC4ST\r\n", "ZZZ", "ZUG\r\nZZZ\r\n\xC4ST\r\n"},
        PlaceCase{"EmptyFile", "", "HAUS", "HAUS\r\n"},
        PlaceCase{"FieldsOfOneLineBecomeLines", "HAUS,BAUM\r\n", "ZELT",
                  "HAUS\r\nBAUM\r\nZELT\r\n"},
        PlaceCase{"LineEndsBecomeCrLf", "AST\nHAUS\rZELT", "BAUM",
                  "AST\r\nBAUM\r\nHAUS\r\nZELT\r\n"},
        PlaceCase{"BlanksAroundFieldsGo", "  AST  \r\n", "BAUM", "AST\r\nBAUM\r\n"},
        PlaceCase{"EmptyFieldsStay", "AST\r\n\r\nZELT\r\n", "BAUM", "AST\r\n\r\nBAUM\r\nZELT\r\n"},
        PlaceCase{"QuotedFieldsStayOneWord", "\"A,B\"\r\n", "XYZ", "\"A,B\"\r\nXYZ\r\n"},
        PlaceCase{"NewWordWithCommaIsQuoted", "AST\r\n", "AB,C", "AST\r\n\"AB,C\"\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Owning copies, so the result does not depend on how long the text it came from lives.
std::vector<std::string> fieldsOf(std::string_view text) {
    std::vector<std::string> fields;
    TextReader reader(text);
    while (auto field = reader.readField()) fields.emplace_back(*field);
    return fields;
}

// Whatever the old file holds, the new one reads back as the old words in
// their order with the new word exactly once among them.
TEST(TextWithWord, KeepsEveryOldWordOfAnyText) {
    // A fixed seed gives the same 2000 texts on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // Besides letters and the byte 0xC4, the alphabet holds comma, quote, blank, CR and LF, so
    // random texts meet split lines, quoted and unclosed fields, blanks to trim and empty lines.
    const std::string alphabet = "AB\xC4,\" \r\n";
    for (int round = 0; round < 2000; ++round) {
        std::string oldText(random() % 40, ' ');
        for (char& c : oldText) c = alphabet[random() % alphabet.size()];
        // Three or four letters from A, B and 0xC4, with no comma or quote, so the word reads back
        // as written.
        std::string word(3 + random() % 2, 'A');
        for (char& c : word) c = "AB\xC4"[random() % 3];

        const std::optional<std::string> newText = textWithWord(oldText, word);
        // A text must come back for every old text of this alphabet, broken quotes included.
        ASSERT_TRUE(newText.has_value()) << oldText;
        std::vector<std::string> fields = fieldsOf(*newText);
        const std::vector<std::string> old = fieldsOf(oldText);
        ASSERT_EQ(fields.size(), old.size() + 1) << oldText;
        std::size_t at = 0;
        while (at < old.size() && fields[at] == old[at]) ++at;
        ASSERT_EQ(fields[at], word) << oldText;
        fields.erase(fields.begin() + std::ptrdiff_t(at));
        ASSERT_EQ(fields, old) << oldText;
    }
}

class AddWordToFile : public FileFixture {};

TEST_F(AddWordToFile, RewritesTheFileAndTheNextLoadSeesTheWord) {
    put("Deutsch.ix", "AST\r\nBAUM\r\nHAUS\r\nZELT\r\n");
    ASSERT_EQ(addWordToFile(path("Deutsch.ix"), "MAUS"), AddWordResult::Added);
    EXPECT_EQ(bytesOf("Deutsch.ix"), "AST\r\nBAUM\r\nHAUS\r\nMAUS\r\nZELT\r\n");
    // Only the file itself remains, so the rewrite left no temporary file in the directory.
    EXPECT_EQ(entries(), QStringList{"Deutsch.ix"});
    const auto load = loadVocabulary(path("Deutsch.ix"));
    ASSERT_TRUE(load.ok());
    // The rewritten file loads as five words, with MAUS at index 3 between HAUS and ZELT.
    EXPECT_EQ(load.words.size(), 5u);
    EXPECT_EQ(load.words[3], "MAUS");
}

struct InFileCase {
    const char* name;
    std::string text;
};

class WordAlreadyInFile : public FileFixture, public ::testing::WithParamInterface<InFileCase> {};

// A word added earlier in the same run is not in the vocabulary in memory;
// the rewrite meets it among the file's words and leaves the file alone.
TEST_P(WordAlreadyInFile, LeavesTheFileAsItIs) {
    put("Deutsch.ix", GetParam().text);
    // AB,C is stored quoted in every row, so it is found only if the file is read by the quoting
    // rules, not as raw line text.
    EXPECT_EQ(addWordToFile(path("Deutsch.ix"), "AB,C"), AddWordResult::AlreadyInFile);
    EXPECT_EQ(bytesOf("Deutsch.ix"), GetParam().text);
    EXPECT_EQ(entries(), QStringList{"Deutsch.ix"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordAlreadyInFile,
    ::testing::Values(InFileCase{"OnALineOfItsOwn", "AST\r\n\"AB,C\"\r\nHAUS\r\n"},
                      InFileCase{"AmongTheFieldsOfALine", "AST,\"AB,C\",HAUS\r\n"},
                      InFileCase{"LastWithoutLineEnd", "AST\r\n  \"AB,C\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddWordToFile, WordsThatOnlyLookAlikeAreNoMatch) {
    put("Deutsch.ix", "maus\r\nMAU\r\nMAUSE\r\n");
    EXPECT_EQ(addWordToFile(path("Deutsch.ix"), "MAUS"), AddWordResult::Added);
    // maus, MAU and MAUSE are no match. Only maus has four letters, and M (0x4D) sorts before m
    // (0x6D), so MAUS goes first.
    EXPECT_EQ(bytesOf("Deutsch.ix"), "MAUS\r\nmaus\r\nMAU\r\nMAUSE\r\n");
}

TEST_F(AddWordToFile, AUtf8ListIsRewrittenInTheCodePage) {
    // Once without and once with the UTF-8 byte order mark: in both, the two-byte Ä becomes 0xC4
    // and the mark is not written back.
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        put("Deutsch.ix", mark + "AST\r\n\xC3\x84RGER\r\nHAUS\r\n");
        ASSERT_EQ(addWordToFile(path("Deutsch.ix"), "MAUS"), AddWordResult::Added);
        EXPECT_EQ(bytesOf("Deutsch.ix"), "AST\r\n\xC4RGER\r\nHAUS\r\nMAUS\r\n");
    }
}

TEST_F(AddWordToFile, MissingFileIsAFailureAndNotCreated) {
    // The failed add does not create the missing file; the directory stays empty.
    EXPECT_EQ(addWordToFile(path("Deutsch.ix"), "MAUS"), AddWordResult::Failed);
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(AddWordToFile, DirectoryInPlaceOfTheFileIsAFailure) {
    makeDirectory("Deutsch.ix");
    EXPECT_EQ(addWordToFile(path("Deutsch.ix"), "MAUS"), AddWordResult::Failed);
    EXPECT_TRUE(QFileInfo(path("Deutsch.ix")).isDir());
    EXPECT_EQ(entries(), QStringList{"Deutsch.ix"});
}

TEST_F(AddWordToFile, FailureAtEachStepLeavesTheOldFileAndNoTemporaryFile) {
    const std::string old = "AST\r\nBAUM\r\nHAUS\r\nZELT\r\n";
    for (FileFault fault :
         {FileFault::Read, FileFault::Open, FileFault::Write, FileFault::Commit}) {
        // Each round starts from the same old file, so a fault in one round cannot carry into the
        // next.
        put("Deutsch.ix", old);
        {
            // The fault lasts only for this scope, so the checks below read the file without it.
            ScopedFileFault injected(fault);
            EXPECT_EQ(addWordToFile(path("Deutsch.ix"), "MAUS"), AddWordResult::Failed)
                << int(fault);
        }
        // Whatever step failed, the old bytes remain and no other entry is left behind.
        EXPECT_EQ(bytesOf("Deutsch.ix"), old) << int(fault);
        EXPECT_EQ(entries(), QStringList{"Deutsch.ix"}) << int(fault);
    }
}

}  // namespace
}  // namespace kavrel
