// The Top 10 file: reading (damaged files too), qualification, insertion,
// the exact bytes written, and names the format must carry unchanged.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "FileFixture.h"
#include "platform/FileLock.h"
#include "platform/TextFile.h"
#include "topten/TopTen.h"

namespace kavrel {
namespace {

using faults::FileFault;
using faults::ScopedFileFault;

// Builds a table from (name, words, score) triples through makeTopTenEntry, keeping the order
// given, so each expected table below is written out exactly as it must come back.
TopTenTable tableOf(std::initializer_list<std::tuple<const char*, int, int>> rows) {
    TopTenTable table;
    for (auto [name, words, score] : rows) table.push_back(makeTopTenEntry(name, words, score));
    return table;
}

// Ten entries with the scores 1000, 900, ..., 100, named R1 .. R10.
TopTenTable fullTable() {
    // Scores fall by 100 per row: R1 has 1000 and the tenth row, R10, has 100. The qualification
    // and tie tests rely on 100 being the last score.
    TopTenTable table;
    for (int r = 1; r <= 10; ++r)
        table.push_back(makeTopTenEntry(QStringLiteral("R%1").arg(r), r, 1100 - 100 * r));
    return table;
}

// One reading case: the bytes put into the file, how the entry count is taken from the first line,
// and the table readTopTen must give.
struct ReadCase {
    const char* name;
    std::string bytes;
    CountFrom countFrom;
    TopTenTable table;
};

class ReadTopTen : public FileFixture, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadTopTen, ReadsWhatIsThere) {
    put("Kavrel.top", GetParam().bytes);
    // Each case writes its bytes fresh and compares the whole table, so both too many and too few
    // entries fail.
    EXPECT_EQ(readTopTen(path("Kavrel.top"), GetParam().countFrom), GetParam().table);
}

// A valid two-entry file in the written form: the count padded with one space on each side, CRLF
// line ends, then name,words,score lines. Several cases prefix it with a byte-order mark or blank
// lines.
const std::string kTwo = " 2 \r\nGast,14,512\r\nKavrel,9,230\r\n";

// Cases worth tracing: "1.6" as the count reads both entries, so the count is rounded, not cut. In
// FieldAndLineDiffer the first-field reading takes only "2" and treats the rest of that line,
// X,5,6, as the first entry, while the first-line reading uses the whole line and gives only the
// Gast row. Fields that are not numbers come back as text, as the tables built from strings show.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTopTen,
    ::testing::Values(
        ReadCase{"TwoEntries", kTwo, CountFrom::FirstField,
                 tableOf({{"Gast", 14, 512}, {"Kavrel", 9, 230}})},
        ReadCase{"TwoEntriesByLine", kTwo, CountFrom::FirstLine,
                 tableOf({{"Gast", 14, 512}, {"Kavrel", 9, 230}})},
        ReadCase{"EmptyFile", "", CountFrom::FirstField, {}},
        ReadCase{"EmptyFileByLine", "", CountFrom::FirstLine, {}},
        ReadCase{"NoNumber", "abc\r\nGast,14,512\r\n", CountFrom::FirstField, {}},
        ReadCase{"NegativeCount", "-3\r\nGast,14,512\r\n", CountFrom::FirstField, {}},
        ReadCase{"FewerThanTheCount", " 5 \r\nGast,14,512\r\n", CountFrom::FirstField,
                 tableOf({{"Gast", 14, 512}})},
        ReadCase{"CutOffEntryDropped", " 2 \r\nGast,14,512\r\nKavrel,9", CountFrom::FirstField,
                 tableOf({{"Gast", 14, 512}})},
        ReadCase{"AfterTheCountNothingIsRead", " 1 \r\nGast,14,512\r\nKavrel,9,230\r\n",
                 CountFrom::FirstField, tableOf({{"Gast", 14, 512}})},
        ReadCase{"CountRoundsToWhole", "1.6\r\nGast,14,512\r\nKavrel,9,230\r\n",
                 CountFrom::FirstField, tableOf({{"Gast", 14, 512}, {"Kavrel", 9, 230}})},
        ReadCase{"FieldAndLineDiffer", "2,X,5,6\r\nGast,14,512\r\n", CountFrom::FirstField,
                 TopTenTable{{"X", "5", "6"}, {"Gast", "14", "512"}}},
        ReadCase{"LineTakesTheWholeFirstLine", "2,X,5,6\r\nGast,14,512\r\n", CountFrom::FirstLine,
                 tableOf({{"Gast", 14, 512}})},
        ReadCase{"NonNumericFieldsAreTexts",
                 " 1 \r\nGast,viele,\xFC"
                 "ber\r\n",
                 CountFrom::FirstField, TopTenTable{{"Gast", "viele", u"über"_qs}}},
        ReadCase{"QuotedNameWithComma", " 1 \r\n\"Meier, Hans\",3,90\r\n", CountFrom::FirstField,
                 tableOf({{"Meier, Hans", 3, 90}})},
        ReadCase{"LoneLf", " 1 \nGast,14,512\n", CountFrom::FirstLine,
                 tableOf({{"Gast", 14, 512}})},
        // What a text editor makes of the file, read as a person reads it.
        ReadCase{"Utf8ByteOrderMark", "\xEF\xBB\xBF" + kTwo, CountFrom::FirstField,
                 tableOf({{"Gast", 14, 512}, {"Kavrel", 9, 230}})},
        ReadCase{"Utf8ByteOrderMarkByLine", "\xEF\xBB\xBF" + kTwo, CountFrom::FirstLine,
                 tableOf({{"Gast", 14, 512}, {"Kavrel", 9, 230}})},
        ReadCase{"Utf8NamesAfterTheMark", "\xEF\xBB\xBF 1 \r\nJ\xC3\xB6rg,3,90\r\n",
                 CountFrom::FirstField, TopTenTable{{u"Jörg"_qs, "3", "90"}}},
        ReadCase{"BlankLinesBeforeTheCount", "\r\n  \r\n\n" + kTwo, CountFrom::FirstField,
                 tableOf({{"Gast", 14, 512}, {"Kavrel", 9, 230}})},
        ReadCase{"BlankLinesBeforeTheCountByLine", "\r\n \t\r\n" + kTwo, CountFrom::FirstLine,
                 tableOf({{"Gast", 14, 512}, {"Kavrel", 9, 230}})},
        ReadCase{"TabBeforeTheCount", "\t2\t\r\nGast,14,512\r\nKavrel,9,230\r\n",
                 CountFrom::FirstField, tableOf({{"Gast", 14, 512}, {"Kavrel", 9, 230}})},
        ReadCase{"TabBeforeTheCountByLine", " \t 2\r\nGast,14,512\r\nKavrel,9,230\r\n",
                 CountFrom::FirstLine, tableOf({{"Gast", 14, 512}, {"Kavrel", 9, 230}})}),
    [](const auto& info) { return std::string(info.param.name); });

// Plain file fixture for tests that need more than one read or write, or their own setup.
class TopTenFile : public FileFixture {};

// Twelve entries are promised and present, yet reading stops at ten. The last entry read is N10,
// though N11 and N12 score higher, so the first ten in file order are kept, not the ten best.
TEST_F(TopTenFile, CountAboveTenReadsTen) {
    std::string bytes = " 12 \r\n";
    for (int i = 1; i <= 12; ++i)
        bytes += "N" + std::to_string(i) + ",1," + std::to_string(i) + "\r\n";
    put("Kavrel.top", bytes);
    const TopTenTable table = readTopTen(path("Kavrel.top"));
    ASSERT_EQ(table.size(), 10u);
    EXPECT_EQ(table.back().name, "N10");
}

// A missing file and a directory under the name both give an empty table rather than an error, in
// both ways of reading the count.
TEST_F(TopTenFile, NoFileOrADirectoryGivesNoEntries) {
    EXPECT_TRUE(readTopTen(path("Kavrel.top")).empty());
    makeDirectory("Kavrel.top");
    EXPECT_TRUE(readTopTen(path("Kavrel.top")).empty());
    EXPECT_TRUE(readTopTen(path("Kavrel.top"), CountFrom::FirstLine).empty());
}

TEST_F(TopTenFile, GarbageNeverGivesMoreThanTenEntriesAndAlwaysRewritesValid) {
    // A fixed seed keeps the 300 rounds the same on every run, so a failing round can be repeated.
    std::mt19937 random(20240601);
    for (int round = 0; round < 300; ++round) {
        std::string bytes(random() % 400, '\0');
        for (char& b : bytes) b = char(random() % 256);
        // Odd rounds get a valid count of ten before the noise, so the reader goes on to parse
        // random bytes as entries instead of stopping at an unreadable count.
        if (round % 2) bytes = " 10 \r\n" + bytes;
        put("Kavrel.top", bytes);
        const TopTenTable table = readTopTen(path("Kavrel.top"));
        ASSERT_LE(table.size(), 10u);
        if (round % 10) continue;  // writing flushes to disk: slow, so only now and then
        // Rounds 0, 10, ..., 290 (30 in all) add an entry to whatever was read. The write is
        // required to succeed, and the file must read back to the same table in both count modes.
        const TopTenTable after = withNewEntry(table, makeTopTenEntry("Gast", 1, 1));
        ASSERT_TRUE(writeTopTen(path("Kavrel.top"), after));
        EXPECT_EQ(readTopTen(path("Kavrel.top")), after);
        EXPECT_EQ(readTopTen(path("Kavrel.top"), CountFrom::FirstLine), after);
    }
}

TEST(QualifiesForTopTen, ByCountAndLastScore) {
    EXPECT_TRUE(qualifiesForTopTen({}, 0));
    // Nine entries leave a free place, so even a score of 0 qualifies.
    TopTenTable nine = fullTable();
    nine.pop_back();
    EXPECT_TRUE(qualifiesForTopTen(nine, 0));
    // With ten entries a score qualifies when it is at least the tenth one's: 100 ties R10 and
    // qualifies, 99 does not.
    EXPECT_TRUE(qualifiesForTopTen(fullTable(), 100));  // equal to the 10th
    EXPECT_FALSE(qualifiesForTopTen(fullTable(), 99));
    TopTenTable garbled = fullTable();
    garbled.back().score = "abc";  // counts as 0
    EXPECT_TRUE(qualifiesForTopTen(garbled, 0));
    // The last entry decides, not the lowest score.
    TopTenTable unsorted = fullTable();
    // R1 now scores 5, below every other entry, yet 50 still fails against R10's 100.
    unsorted[0].score = "5";
    EXPECT_FALSE(qualifiesForTopTen(unsorted, 50));
}

TEST(WithNewEntry, EqualScoreGoesAboveAndTheLastFallsOff) {
    // Neu's 100 ties R10 and is placed above it. The table grows to eleven and R10, now last, is
    // dropped, leaving R9 at index 8 and Neu at index 9.
    const TopTenTable after = withNewEntry(fullTable(), makeTopTenEntry("Neu", 7, 100));
    ASSERT_EQ(after.size(), 10u);
    EXPECT_EQ(after[9], makeTopTenEntry("Neu", 7, 100));
    EXPECT_EQ(after[8].name, "R9");
}

TEST(WithNewEntry, AboveAllEqualScores) {
    const TopTenTable table = tableOf({{"A", 1, 500}, {"B", 1, 300}, {"C", 1, 300}, {"D", 1, 100}});
    // Three-way tie at 300: the new entry goes before the first equal score, B, not after C.
    const TopTenTable after = withNewEntry(table, makeTopTenEntry("Neu", 1, 300));
    EXPECT_EQ(
        after,
        tableOf({{"A", 1, 500}, {"Neu", 1, 300}, {"B", 1, 300}, {"C", 1, 300}, {"D", 1, 100}}));
}

TEST(WithNewEntry, GrowsAShortTable) {
    // An empty table takes the entry as its only row. Under ten entries nothing is dropped, and
    // the entry goes above or below A by score.
    EXPECT_EQ(withNewEntry({}, makeTopTenEntry("Gast", 0, 0)), tableOf({{"Gast", 0, 0}}));
    const TopTenTable table = tableOf({{"A", 1, 500}});
    EXPECT_EQ(withNewEntry(table, makeTopTenEntry("B", 1, 600)),
              tableOf({{"B", 1, 600}, {"A", 1, 500}}));
    EXPECT_EQ(withNewEntry(table, makeTopTenEntry("B", 1, 400)),
              tableOf({{"A", 1, 500}, {"B", 1, 400}}));
}

TEST_F(TopTenFile, WritesExactBytes) {
    // The count is written padded as " 2 " with CRLF after every line, matching kTwo byte for
    // byte.
    ASSERT_TRUE(writeTopTen(path("Kavrel.top"), tableOf({{"Gast", 14, 512}, {"Kavrel", 9, 230}})));
    EXPECT_EQ(bytesOf("Kavrel.top"), " 2 \r\nGast,14,512\r\nKavrel,9,230\r\n");
    // A name given as a two-byte UTF-8 sequence is written as a single byte, so the file is in a
    // one-byte code page, not UTF-8. Nothing but the table file is left in the directory.
    ASSERT_TRUE(writeTopTen(path("Kavrel.top"), tableOf({{"J\xC3\xB6rg", 1, 2}})));
    EXPECT_EQ(bytesOf("Kavrel.top"), " 1 \r\nJ\xF6rg,1,2\r\n");
    EXPECT_EQ(entries(), QStringList{"Kavrel.top"});
}

TEST_F(TopTenFile, WritesAtMostTen) {
    TopTenTable eleven = fullTable();
    eleven.push_back(makeTopTenEntry("Elf", 1, 1));
    // The eleventh entry, Elf, is cut off on writing. The count line says 10, and reading gives
    // the full table back.
    ASSERT_TRUE(writeTopTen(path("Kavrel.top"), eleven));
    EXPECT_EQ(readTopTen(path("Kavrel.top")), fullTable());
    EXPECT_EQ(bytesOf("Kavrel.top").substr(0, 6), " 10 \r\n");
}

TEST_F(TopTenFile, NoFileThenAGameGivesTheCountOne) {
    // No file reads as an empty table, which qualifies at score 0, and the first entry written
    // gives the count 1.
    TopTenTable table = readTopTen(path("Kavrel.top"));
    ASSERT_TRUE(qualifiesForTopTen(table, 0));
    ASSERT_TRUE(
        writeTopTen(path("Kavrel.top"), withNewEntry(table, makeTopTenEntry("Kavrel", 0, 0))));
    EXPECT_EQ(bytesOf("Kavrel.top"), " 1 \r\nKavrel,0,0\r\n");
}

class NamesReadBackAsTyped : public FileFixture, public ::testing::WithParamInterface<QString> {};

// Each name must first pass nameFitsTopTen. A second entry after it checks that the name's fields
// do not run into the next line, and both count modes must give the table back unchanged.
TEST_P(NamesReadBackAsTyped, ThroughTheFile) {
    const QString name = GetParam();
    ASSERT_TRUE(nameFitsTopTen(name));
    const TopTenTable table{makeTopTenEntry(name, 3, 90), makeTopTenEntry("Gast", 1, 10)};
    ASSERT_TRUE(writeTopTen(path("Kavrel.top"), table));
    EXPECT_EQ(readTopTen(path("Kavrel.top")), table);
    EXPECT_EQ(readTopTen(path("Kavrel.top"), CountFrom::FirstLine), table);
}

// Leading and trailing spaces, an all-space name, inner quotes, commas and a name of digits only
// must all survive the round trip, the digits staying a name.
INSTANTIATE_TEST_SUITE_P(Names, NamesReadBackAsTyped,
                         ::testing::Values("Gast", "Meier, Hans", "  Gast", "Gast  ", "   ",
                                           "Jo \"Ace\" K", "O'Brien", u"Jörg Ärger €"_qs, "12",
                                           "a,b,c"));

TEST(NameFitsTopTen, RefusesWhatCannotComeBackAsTyped) {
    // Refused are a quote opening the name, even after spaces, and quotes together with a comma;
    // inner quotes without a comma pass above. Characters outside the code page are refused too,
    // including a four-byte UTF-8 sequence.
    EXPECT_FALSE(nameFitsTopTen("\"Ace\""));
    EXPECT_FALSE(nameFitsTopTen("Ace \"Jo\", K"));
    EXPECT_FALSE(nameFitsTopTen(" \"Ace"));
    EXPECT_FALSE(nameFitsTopTen(u"Łukasz"_qs));
    EXPECT_FALSE(nameFitsTopTen(QString::fromUtf8("\xF0\x9F\x98\x80")));
}

TEST_F(TopTenFile, UnwritableNameLeavesTheOldFile) {
    // Both refusals make writeTopTen return false, the old kTwo file stays byte for byte, and
    // nothing else appears in the directory.
    put("Kavrel.top", kTwo);
    EXPECT_FALSE(writeTopTen(path("Kavrel.top"), tableOf({{"\"Ace", 1, 1}})));
    EXPECT_FALSE(writeTopTen(path("Kavrel.top"), {makeTopTenEntry(u"Łukasz"_qs, 1, 1)}));
    EXPECT_EQ(bytesOf("Kavrel.top"), kTwo);
    EXPECT_EQ(entries(), QStringList{"Kavrel.top"});
}

TEST_F(TopTenFile, FailedWritesLeaveTheOldFile) {
    // Each injected fault makes the write fail and leaves the old two-entry file as it was, with
    // nothing beside it. The fault is set only after each put and lifted at the end of the
    // iteration.
    for (FileFault fault : {FileFault::Open, FileFault::Write, FileFault::Commit}) {
        put("Kavrel.top", kTwo);
        ScopedFileFault injected(fault);
        EXPECT_FALSE(writeTopTen(path("Kavrel.top"), fullTable())) << int(fault);
        EXPECT_EQ(bytesOf("Kavrel.top"), kTwo) << int(fault);
        EXPECT_EQ(entries(), QStringList{"Kavrel.top"}) << int(fault);
    }
    // A plain file as the parent path makes the write fail, since no file can be created beneath
    // it.
    put("plain", "x");
    EXPECT_FALSE(writeTopTen(path("plain/Kavrel.top"), fullTable()));
}

TEST_F(TopTenFile, WriteFailsWhereADirectoryStands) {
    makeDirectory("Kavrel.top");
    // The directory is neither replaced nor removed.
    EXPECT_FALSE(writeTopTen(path("Kavrel.top"), fullTable()));
    EXPECT_TRUE(QFileInfo(path("Kavrel.top")).isDir());
}

TEST_F(TopTenFile, DeleteIgnoresFailures) {
    // deleteTopTen returns nothing, so the tests check the directory instead: a missing file is no
    // error, a file goes, and a directory under the name stays.
    deleteTopTen(path("Kavrel.top"));  // no file: nothing happens
    put("Kavrel.top", kTwo);
    deleteTopTen(path("Kavrel.top"));
    EXPECT_TRUE(entries().isEmpty());
    makeDirectory("Kavrel.top");
    deleteTopTen(path("Kavrel.top"));
    EXPECT_TRUE(QFileInfo(path("Kavrel.top")).isDir());
}

// Another instance of the game enters its result while the player deletes
// the table: the deletion waits for it, and no old table comes back.
TEST_F(TopTenFile, DeletingWaitsForAnEntryBeingWritten) {
    put("Kavrel.top", kTwo);
    // This lock stands for another instance holding the table while it writes its result.
    auto other = std::make_unique<FileLock>(path("Kavrel.top"));
    ASSERT_TRUE(other->lock());
    const TopTenTable read = readTopTen(path("Kavrel.top"));
    int waits = 0;
    // The callback runs on each wait. The first two calls do nothing. The third writes a table
    // with Bee through the held lock, then releases it. Any later call returns at once because
    // other is null.
    deleteTopTen(path("Kavrel.top"), [&] {
        if (++waits < 3 || !other) return;
        ASSERT_TRUE(writeTopTen(path("Kavrel.top"),
                                withNewEntry(read, makeTopTenEntry("Bee", 2, 999)), other.get()));
        other.reset();
    });
    // At least three waits show the deletion did not go ahead under the held lock. The empty
    // directory shows the table written during the wait was deleted too.
    EXPECT_GE(waits, 3);
    EXPECT_TRUE(entries().isEmpty());
}

// A megabyte of blank lines before the table: read as a person reads it, and
// the next result goes into it.
TEST_F(TopTenFile, TableAfterAMegabyteOfBlankLinesIsRead) {
    // Four-byte blank lines are added until the text passes one mebibyte (2^20 = 1048576 bytes);
    // it ends at 1048580, so the whole table lies after the first megabyte.
    std::string blankLines;
    while (blankLines.size() <= (std::size_t(1) << 20)) blankLines += "  \r\n";
    put("Kavrel.top", blankLines + kTwo);
    EXPECT_EQ(readTopTen(path("Kavrel.top")), tableOf({{"Gast", 14, 512}, {"Kavrel", 9, 230}}));
    EXPECT_EQ(readTopTen(path("Kavrel.top"), CountFrom::FirstLine),
              tableOf({{"Gast", 14, 512}, {"Kavrel", 9, 230}}));
    ASSERT_TRUE(enterIntoTopTen(path("Kavrel.top"), makeTopTenEntry("Neu", 1, 300)));
    // Neu at 300 lands between 512 and 230, the count becomes 3 and the blank lines are gone.
    // Since no entry was lost, no .bak file appears.
    EXPECT_EQ(bytesOf("Kavrel.top"), " 3 \r\nGast,14,512\r\nNeu,1,300\r\nKavrel,9,230\r\n");
    EXPECT_EQ(entries(), QStringList{"Kavrel.top"});
}

struct CutTableCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const CutTableCase& c, std::ostream* os) {
    *os << c.name;
}

class CutTable : public FileFixture, public ::testing::WithParamInterface<CutTableCase> {};

// Entries the count promises but that cannot be read, cut off by the end of
// the file or lying past the megabyte that is read: the table written from
// what was read would lose them, so the file is kept beside it.
TEST_P(CutTable, IsKeptBesideTheNewTable) {
    put("Kavrel.top", GetParam().bytes);
    // The new entry is still written: the original bytes go unchanged into Kavrel.top.bak, and the
    // new table holds Neu.
    ASSERT_TRUE(enterIntoTopTen(path("Kavrel.top"), makeTopTenEntry("Neu", 1, 300)));
    EXPECT_EQ(bytesOf("Kavrel.top.bak"), GetParam().bytes);
    const TopTenTable written = readTopTen(path("Kavrel.top"));
    EXPECT_TRUE(std::find(written.begin(), written.end(), makeTopTenEntry("Neu", 1, 300)) !=
                written.end());
    EXPECT_EQ(entries(), (QStringList{"Kavrel.top", "Kavrel.top.bak"}));
}

// A name long enough that the third entry lies across the first megabyte.
std::string entryAcrossTheMegabyte() {
    // Worked size: the first two lines take 18 bytes, and the B run brings the text to 2^20 - 10.
    // ",9,230\r\n" ends the second entry at 2^20 - 2, and the 10-byte Ada line spans bytes 2^20 -
    // 2 to 2^20 + 7, crossing the megabyte.
    std::string text = " 3 \r\nGast,14,512\r\n";
    text.append((std::size_t(1) << 20) - text.size() - 10, 'B').append(",9,230\r\nAda,2,20\r\n");
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutTable,
    ::testing::Values(CutTableCase{"EntryAcrossTheMegabyte", entryAcrossTheMegabyte()},
                      CutTableCase{"FewerEntriesThanTheCount", " 5 \r\nGast,14,512\r\n"},
                      CutTableCase{"EntryCutOffByTheEnd", " 2 \r\nGast,14,512\r\nKavrel,9"}),
    [](const auto& info) { return std::string(info.param.name); });

// The name has no directory part.
TEST(TopTenFileName, IsBare) {
    EXPECT_EQ(topTenFileName(), "Kavrel.top");
}

}  // namespace
}  // namespace kavrel
