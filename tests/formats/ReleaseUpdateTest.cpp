// A player's vocabulary takes in each release's word changes at start-up:
// from the list of the release before, from one with the player's own words
// or a hand-edited order, from two releases back; once per release, and
// never half.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FileFixture.h"
#include "platform/TextFile.h"
#include "vocabulary/AddWord.h"
#include "vocabulary/ReleaseUpdate.h"

namespace kavrel {
namespace {

using faults::FileFault;
using faults::ScopedFileFault;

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
