// A player's vocabulary takes in each release's word changes at start-up:
// from the list of the release before, from one with the player's own words
// or a hand-edited order, from two releases back; once per release, and
// never half.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <string>

#include "FileFixture.h"
#include "platform/TextFile.h"
#include "vocabulary/AddWord.h"
#include "vocabulary/ReleaseUpdate.h"
#include "vocabulary/VocabularyFile.h"

namespace kavrel {
namespace {

using faults::FileFault;
using faults::ScopedFileFault;
using std::string_literals::operator""s;

// The shipped lists of three releases, and the change file that leads from
// each to the next.
const std::string kList10 = "AST\r\nBAUM\r\nHAUS\r\nZELT\r\nAPFEL\r\n";
const std::string kList11 = "AST\r\nZUG\r\nBAUM\r\nHAUS\r\nMAUS\r\nAPFEL\r\nBIRNE\r\n";
const std::string kList12 =
    "ZUG\r\nBAUM\r\nELCH\r\nHAUS\r\nMAUS\r\nAPFEL\r\nBIRNE\r\n\xC4RGER\r\nBLAUBEERE\r\n";
const std::string kChanges =
    "# Words the shipped vocabulary gained (+) and lost (-) in each release, oldest first.\r\n"
    "[1.1]\r\n+MAUS\r\n-ZELT\r\n+ZUG\r\n+BIRNE\r\n"
    "[1.2]\r\n-AST\r\n+ELCH\r\n+\xC4RGER\r\n+BLAUBEERE\r\n";

class ReleaseUpdateTest : public FileFixture {
  protected:
    ReleaseUpdate takeIn() const {
        return takeInReleaseChanges(
            {path("Deutsch.ix"), path("Deutsch.changes"), path("Deutsch.release")});
    }
};

struct UpgradeCase {
    const char* name;
    std::string vocabulary;
    std::optional<std::string> marker;
    std::string expected;
};

void PrintTo(const UpgradeCase& c, std::ostream* os) {
    *os << c.name;
}

class TakeInReleaseChanges : public ReleaseUpdateTest,
                             public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(TakeInReleaseChanges, GivesTheNewListAndKeepsThePlayersWords) {
    put("Deutsch.ix", GetParam().vocabulary);
    put("Deutsch.changes", kChanges);
    if (GetParam().marker) put("Deutsch.release", *GetParam().marker);
    EXPECT_EQ(takeIn(), ReleaseUpdate::TakenIn);
    EXPECT_EQ(bytesOf("Deutsch.ix"), GetParam().expected);
    EXPECT_EQ(bytesOf("Deutsch.release"), "1.2\r\n");
    EXPECT_EQ(entries(), (QStringList{"Deutsch.changes", "Deutsch.ix", "Deutsch.release"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TakeInReleaseChanges,
    ::testing::Values(
        UpgradeCase{"PreviousShippedList", kList11, "1.1\r\n", kList12},
        // A player of a release before the markers: every section, the ones
        // the list holds already change nothing.
        UpgradeCase{"PreviousShippedListWithoutMarker", kList11, std::nullopt, kList12},
        UpgradeCase{"TwoReleasesBack", kList10, std::nullopt, kList12},
        UpgradeCase{"TwoReleasesBackWithMarker", kList10, "1.0\r\n", kList12},
        UpgradeCase{"UnreadableMarkerTakesInEverySection", kList10, "one point one\r\n", kList12},
        // KOHL and YAK added by the player: they stay where they stand.
        UpgradeCase{"PreviousListPlusTwoWordsOfThePlayer",
                    "AST\r\nYAK\r\nZUG\r\nBAUM\r\nHAUS\r\nKOHL\r\nMAUS\r\nAPFEL\r\nBIRNE\r\n",
                    "1.1\r\n",
                    "YAK\r\nZUG\r\nBAUM\r\nELCH\r\nHAUS\r\nKOHL\r\nMAUS\r\nAPFEL\r\nBIRNE\r\n"
                    "\xC4RGER\r\nBLAUBEERE\r\n"},
        // Reordered by hand, a word in small letters, LF line ends: the old
        // words keep their order, ELCH goes before the first later word of
        // its length (MAUS, now at the top).
        UpgradeCase{"HandEditedList", "MAUS\nhund\nAST\nBAUM\nZUG\nHAUS\nBIRNE\nAPFEL\n", "1.1\r\n",
                    "ELCH\r\nMAUS\r\nhund\r\nBAUM\r\nZUG\r\nHAUS\r\nBIRNE\r\nAPFEL\r\n"
                    "\xC4RGER\r\nBLAUBEERE\r\n"},
        UpgradeCase{"VocabularySavedAsUtf8", "AST\r\nZUG\r\nBAUM\r\nHAUS\r\nMAUS\r\n\xC3\x96L\r\n",
                    "1.1\r\n",
                    "ZUG\r\nBAUM\r\nELCH\r\nHAUS\r\nMAUS\r\n\xD6L\r\n\xC4RGER\r\nBLAUBEERE\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A word a release removed and the player added again later stays: the
// marker keeps the release from being taken in twice.
TEST_F(ReleaseUpdateTest, WordTheReleaseRemovedAndThePlayerAddedBackStays) {
    put("Deutsch.ix", kList11);
    put("Deutsch.changes", kChanges);
    put("Deutsch.release", "1.1\r\n");
    ASSERT_EQ(takeIn(), ReleaseUpdate::TakenIn);
    ASSERT_EQ(addWordToFile(path("Deutsch.ix"), "AST"), AddWordResult::Added);
    const std::string withAst = bytesOf("Deutsch.ix");
    EXPECT_EQ(takeIn(), ReleaseUpdate::Current);
    EXPECT_EQ(bytesOf("Deutsch.ix"), withAst);
}

// The cheap start: when the marker names the newest release, not even the
// vocabulary is read (here it could not be).
TEST_F(ReleaseUpdateTest, CurrentMarkerReadsAndWritesNoVocabulary) {
    for (const char* marker : {"1.2\r\n", "1.2", " 1.2.0 \r\n", "1.3\r\n",
                               "\xEF\xBB\xBF"
                               "1.2\n"}) {
        makeDirectory("Deutsch.ix");
        put("Deutsch.changes", kChanges);
        put("Deutsch.release", marker);
        EXPECT_EQ(takeIn(), ReleaseUpdate::Current) << marker;
        EXPECT_EQ(bytesOf("Deutsch.release"), marker);
        EXPECT_EQ(entries(), (QStringList{"Deutsch.changes", "Deutsch.ix", "Deutsch.release"}));
        ASSERT_TRUE(QDir(path("Deutsch.ix")).removeRecursively());
    }
}

TEST_F(ReleaseUpdateTest, NoChangeFileOrNoSectionChangesNothing) {
    put("Deutsch.ix", kList10);
    EXPECT_EQ(takeIn(), ReleaseUpdate::Current);
    makeDirectory("Deutsch.changes");
    EXPECT_EQ(takeIn(), ReleaseUpdate::Current);
    ASSERT_TRUE(QDir(path("Deutsch.changes")).removeRecursively());
    put("Deutsch.changes", "# no release yet\r\n");
    EXPECT_EQ(takeIn(), ReleaseUpdate::Current);
    EXPECT_EQ(bytesOf("Deutsch.ix"), kList10);
    EXPECT_EQ(entries(), (QStringList{"Deutsch.changes", "Deutsch.ix"}));
}

// A list that holds the changes already is not written (its LF line ends
// stay), but the marker is, so the next start is the cheap one.
TEST_F(ReleaseUpdateTest, ListHoldingTheChangesIsNotWrittenButMarked) {
    const std::string lf = "ZUG\nBAUM\nELCH\nHAUS\nMAUS\nAPFEL\nBIRNE\n\xC4RGER\nBLAUBEERE\n";
    put("Deutsch.ix", lf);
    put("Deutsch.changes", kChanges);
    EXPECT_EQ(takeIn(), ReleaseUpdate::TakenIn);
    EXPECT_EQ(bytesOf("Deutsch.ix"), lf);
    EXPECT_EQ(bytesOf("Deutsch.release"), "1.2\r\n");
}

// A kill between the write of the vocabulary and that of the marker: the
// next start takes the same releases in again, and nothing changes.
TEST_F(ReleaseUpdateTest, TakingInAgainAfterALostMarkerChangesNothing) {
    put("Deutsch.ix", "AST\r\nYAK\r\nBAUM\r\nhund\r\n");
    put("Deutsch.changes", kChanges);
    ASSERT_EQ(takeIn(), ReleaseUpdate::TakenIn);
    const std::string once = bytesOf("Deutsch.ix");
    for (const char* marker : {"", "1.1\r\n"}) {
        put("Deutsch.release", marker);
        EXPECT_EQ(takeIn(), ReleaseUpdate::TakenIn) << marker;
        EXPECT_EQ(bytesOf("Deutsch.ix"), once) << marker;
        EXPECT_EQ(bytesOf("Deutsch.release"), "1.2\r\n");
    }
}

// Nothing to read, no lock, no room to write: nothing changes and no marker
// is written, so the next start tries again.
TEST_F(ReleaseUpdateTest, FailureChangesNothingAndTheNextStartTriesAgain) {
    put("Deutsch.changes", kChanges);
    EXPECT_EQ(takeIn(), ReleaseUpdate::Failed);  // no vocabulary
    EXPECT_EQ(entries(), QStringList{"Deutsch.changes"});
    for (FileFault fault :
         {FileFault::Read, FileFault::Open, FileFault::Write, FileFault::Sync, FileFault::Commit}) {
        put("Deutsch.ix", kList10);
        {
            ScopedFileFault injected(fault);
            EXPECT_EQ(takeIn(),
                      fault == FileFault::Read ? ReleaseUpdate::Current : ReleaseUpdate::Failed)
                << int(fault);
        }
        EXPECT_EQ(bytesOf("Deutsch.ix"), kList10) << int(fault);
        EXPECT_EQ(entries(), (QStringList{"Deutsch.changes", "Deutsch.ix"})) << int(fault);
    }
    // A directory that cannot be flushed after the files took their names
    // is no failure: the files are complete.
    {
        ScopedFileFault injected(FileFault::DirectorySync);
        EXPECT_EQ(takeIn(), ReleaseUpdate::TakenIn);
    }
    EXPECT_EQ(bytesOf("Deutsch.ix"), kList12);
    EXPECT_EQ(bytesOf("Deutsch.release"), "1.2\r\n");
}

// The marker lost, emptied or garbled: the list's own words tell that it
// holds release 1.2 already, so ZELT, which 1.1 removed and the player added
// back, is not taken out again.
TEST_F(ReleaseUpdateTest, LostMarkerNeverTakesAWordOutAgain) {
    put("Deutsch.ix", kList11);
    put("Deutsch.changes", kChanges);
    put("Deutsch.release", "1.1\r\n");
    ASSERT_EQ(takeIn(), ReleaseUpdate::TakenIn);
    ASSERT_EQ(addWordToFile(path("Deutsch.ix"), "ZELT"), AddWordResult::Added);
    ASSERT_EQ(addWordToFile(path("Deutsch.ix"), "AST"), AddWordResult::Added);
    const std::string withTheirWords = bytesOf("Deutsch.ix");
    for (const std::string& marker : {""s, "garbage\r\n"s,
                                      "\xFF\xFE"
                                      "1\0.\0"
                                      "2\0"s}) {
        put("Deutsch.release", marker);
        EXPECT_EQ(takeIn(), ReleaseUpdate::TakenIn) << marker;
        EXPECT_EQ(bytesOf("Deutsch.ix"), withTheirWords) << marker;
        EXPECT_EQ(bytesOf("Deutsch.release"), "1.2\r\n");
    }
    ASSERT_TRUE(QFile::remove(path("Deutsch.release")));
    EXPECT_EQ(takeIn(), ReleaseUpdate::TakenIn);
    EXPECT_EQ(bytesOf("Deutsch.ix"), withTheirWords);
}

struct UnreadableCase {
    const char* name;
    std::string vocabulary;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableList : public ReleaseUpdateTest,
                       public ::testing::WithParamInterface<UnreadableCase> {};

// A list an editor saved in a form whose bytes would be mangled by lines in
// the code page: left byte for byte, no marker, until it can be read.
TEST_P(UnreadableList, IsLeftByteForByteUntilItCanBeRead) {
    put("Deutsch.ix", GetParam().vocabulary);
    put("Deutsch.changes", kChanges);
    put("Deutsch.release", "1.1\r\n");
    EXPECT_EQ(takeIn(), ReleaseUpdate::Unreadable);
    EXPECT_EQ(bytesOf("Deutsch.ix"), GetParam().vocabulary);
    EXPECT_EQ(bytesOf("Deutsch.release"), "1.1\r\n");
    EXPECT_EQ(entries(), (QStringList{"Deutsch.changes", "Deutsch.ix", "Deutsch.release"}));
    put("Deutsch.ix", kList11);
    EXPECT_EQ(takeIn(), ReleaseUpdate::TakenIn);
    EXPECT_EQ(bytesOf("Deutsch.ix"), kList12);
}

// kList11 in UTF-16, with its byte-order mark.
std::string utf16(bool bigEndian) {
    std::string text = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : kList11) {
        if (bigEndian) text += '\0';
        text += c;
        if (!bigEndian) text += '\0';
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableList,
                         ::testing::Values(UnreadableCase{"Utf16LittleEndian", utf16(false)},
                                           UnreadableCase{"Utf16BigEndian", utf16(true)},
                                           UnreadableCase{"NulBytes", "AST\r\nZU\0G\r\nBAUM\r\n"s},
                                           UnreadableCase{"Utf8MarkThenInvalid",
                                                          "\xEF\xBB\xBF"
                                                          "AST\r\n\xC4RGER\r\n"},
                                           // Ł has no place in the code page: the list is UTF-8
                                           // that cannot be written back in it.
                                           UnreadableCase{"Utf8BeyondTheCodePage",
                                                          "AST\r\n\xC5\x81\xC3\x93"
                                                          "D\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A hundred thousand releases at once (a player who skipped them all, or a
// damaged change file): their changes are made in one pass, in time linear in
// the change file, giving what making them one by one gives.
TEST_F(ReleaseUpdateTest, HundredThousandReleasesInOnePass) {
    constexpr int kReleases = 100'000;
    std::string list;
    for (int i = 0; i < 240'000; ++i) list += "SEED" + std::to_string(1'000'000 + i) + "\r\n";
    // Release 1.j adds Wj; every third one removes the word of the one before.
    std::string changes;
    for (int j = 1; j <= kReleases; ++j) {
        changes.append("[1.").append(std::to_string(j)).append("]\r\n+W").append(std::to_string(j));
        changes.append("\r\n");
        if (j % 3 == 0) changes.append("-W").append(std::to_string(j - 1)).append("\r\n");
    }
    // The new words have lengths no seed word has: they stand at the end,
    // shorter ones first (as they first came), each length in order.
    std::string expected = list;
    for (int j = 1; j <= kReleases; ++j)
        if ((j + 1) % 3 != 0) expected.append("W").append(std::to_string(j) + "\r\n");
    for (const char* marker : {"1.0\r\n", ""}) {
        put("Deutsch.ix", list);
        put("Deutsch.changes", changes);
        put("Deutsch.release", marker);
        EXPECT_EQ(takeIn(), ReleaseUpdate::TakenIn) << marker;
        EXPECT_TRUE(bytesOf("Deutsch.ix") == expected) << marker;
        EXPECT_EQ(bytesOf("Deutsch.release"), "1." + std::to_string(kReleases) + "\r\n");
    }
}

// No write takes a list past what a start can load: a list three bytes
// under the ceiling takes neither a release's word nor one of the player's.
TEST_F(ReleaseUpdateTest, NoWriteTakesTheListPastTheCeiling) {
    std::string list;
    const std::string line = std::string((std::size_t(1) << 20) - 2, 'A') + "\r\n";
    while (qint64(list.size() + line.size()) <= kMostVocabularyBytes - 3) list += line;
    list.append(std::size_t(kMostVocabularyBytes - 3) - list.size() - 2, 'B').append("\r\n");
    ASSERT_EQ(qint64(list.size()), kMostVocabularyBytes - 3);
    put("Deutsch.ix", list);
    put("Deutsch.changes", "[1.1]\r\n+ZUG\r\n");
    EXPECT_EQ(takeIn(), ReleaseUpdate::TooLarge);
    EXPECT_EQ(addWordToFile(path("Deutsch.ix"), "MAUS"), AddWordResult::TooLarge);
    EXPECT_TRUE(bytesOf("Deutsch.ix") == list);
    EXPECT_EQ(entries(), (QStringList{"Deutsch.changes", "Deutsch.ix"}));
    EXPECT_TRUE(loadVocabulary(path("Deutsch.ix")).ok());
}

// Start-up with something under the vocabulary's lock name that is no lock
// (a FIFO): the update fails at once and the list loads as it is.
TEST_F(ReleaseUpdateTest, FifoUnderTheLocksNameFailsTheUpdateAtOnce) {
    put("Deutsch.ix", kList11);
    put("Deutsch.changes", kChanges);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("Deutsch.ix.lock")).constData(), 0666), 0);
    EXPECT_EQ(takeIn(), ReleaseUpdate::Failed);
    EXPECT_EQ(bytesOf("Deutsch.ix"), kList11);
    EXPECT_TRUE(loadVocabulary(path("Deutsch.ix")).ok());
}

TEST(ReleaseFileNames, LieBesideTheVocabularyOfEachLanguage) {
    const ReleaseFiles german = releaseFilesIn(QDir(QStringLiteral("/p")), Language::German);
    EXPECT_EQ(german.vocabulary, QStringLiteral("/p/Deutsch.ix"));
    EXPECT_EQ(german.changes, QStringLiteral("/p/Deutsch.changes"));
    EXPECT_EQ(german.marker, QStringLiteral("/p/Deutsch.release"));
    const ReleaseFiles english = releaseFilesIn(QDir(QStringLiteral("/p")), Language::English);
    EXPECT_EQ(english.vocabulary, QStringLiteral("/p/English.ix"));
    EXPECT_EQ(english.changes, QStringLiteral("/p/English.changes"));
    EXPECT_EQ(english.marker, QStringLiteral("/p/English.release"));
}

}  // namespace
}  // namespace kavrel
