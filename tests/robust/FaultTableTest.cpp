// Every writer of the game's files against a failure at each step of its
// write: the table says, per row, what the writer answers and what the
// folder then holds. A failed write leaves the old file byte for byte (or no
// file, when there was none) and no temporary file; a failure after the new
// file took its name (the directory flush) is no failure.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FaultName.h"
#include "FileFixture.h"
#include "language/LanguageFile.h"
#include "platform/TextFile.h"
#include "topten/TopTen.h"
#include "vocabulary/AddWord.h"

namespace kavrel {
namespace {

using faults::FileFault;
using faults::ScopedFileFault;

// One writer as the game uses it: what it finds, what it does, what it
// should leave on success.
struct Writer {
    const char* name;
    QString file;
    std::optional<std::string> before;  // nothing: no file yet
    std::function<bool(const QString& path)> write;
    std::string after;
};

// The end of a game: read the table, enter the result, write it back.
bool enterResult(const QString& path) {
    const TopTenRead read = readTopTenToUpdate(path);
    return read.readable &&
           writeTopTen(path, withNewEntry(read.table, makeTopTenEntry("Neu", 20, 600)));
}

const std::string kTopTen = " 2 \r\nGast,14,512\r\nKavrel,9,230\r\n";
const std::string kTopTenAfter = " 3 \r\nNeu,20,600\r\nGast,14,512\r\nKavrel,9,230\r\n";
const std::string kVocabulary = "AST\r\nBAUM\r\nHAUS\r\nZELT\r\n";

Writer writer(const std::string& name) {
    if (name == "TopTen") return {"TopTen", "Kavrel.top", kTopTen, enterResult, kTopTenAfter};
    if (name == "FirstTopTen")
        return {"FirstTopTen", "Kavrel.top", std::nullopt, enterResult, " 1 \r\nNeu,20,600\r\n"};
    if (name == "Language")
        return {"Language", "Kavrel.ini", "deutsch\r\n",
                [](const QString& p) { return writeLanguageFile(p, Language::English); },
                "english\r\n"};
    if (name == "FirstLanguage")
        return {"FirstLanguage", "Kavrel.ini", std::nullopt,
                [](const QString& p) { return writeLanguageFile(p, Language::English); },
                "english\r\n"};
    return {"Vocabulary", "Deutsch.ix", kVocabulary,
            [](const QString& p) { return addWordToFile(p, "MAUS") == AddWordResult::Added; },
            "AST\r\nBAUM\r\nHAUS\r\nMAUS\r\nZELT\r\n"};
}

enum class Outcome {
    Written,  // true, the new file in place
    Kept,     // false, the old file (or none) untouched
};

struct FaultRow {
    const char* writer;
    FileFault fault;
    Outcome outcome;
};

void PrintTo(const FaultRow& row, std::ostream* os) {
    *os << row.writer << " " << faultName(row.fault);
}

class FaultTable : public FileFixture, public ::testing::WithParamInterface<FaultRow> {};

TEST_P(FaultTable, OldFileOrNewFileAndNoTemporary) {
    const Writer w = writer(GetParam().writer);
    if (w.before) put(w.file, *w.before);
    bool answer = false;
    {
        ScopedFileFault injected(GetParam().fault);
        answer = w.write(path(w.file));
    }
    if (GetParam().outcome == Outcome::Written) {
        EXPECT_TRUE(answer);
        EXPECT_EQ(bytesOf(w.file), w.after);
    } else {
        EXPECT_FALSE(answer);
        EXPECT_EQ(bytesOf(w.file), w.before.value_or("<no file>"));
    }
    EXPECT_EQ(entries(), w.before || answer ? QStringList{w.file} : QStringList{});
}

// A writer that does not read (the language file) or that finds no file to
// read is not hurt by a read fault.
std::vector<FaultRow> rows() {
    std::vector<FaultRow> rows;
    for (const char* w : {"TopTen", "FirstTopTen", "Language", "FirstLanguage", "Vocabulary"}) {
        const bool reads = std::string(w) == "TopTen" || std::string(w) == "Vocabulary";
        rows.push_back({w, FileFault::None, Outcome::Written});
        rows.push_back({w, FileFault::Read, reads ? Outcome::Kept : Outcome::Written});
        for (FileFault f : {FileFault::Open, FileFault::Write, FileFault::Sync, FileFault::Commit})
            rows.push_back({w, f, Outcome::Kept});
        rows.push_back({w, FileFault::DirectorySync, Outcome::Written});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Rows, FaultTable, ::testing::ValuesIn(rows()), [](const auto& info) {
    return std::string(info.param.writer) + "_" + faultName(info.param.fault);
});

// Failures no injection is needed for: a directory where the file belongs,
// and a path that runs through a regular file.
class BlockedPath : public FileFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(BlockedPath, DirectoryInPlaceOfTheFile) {
    const Writer w = writer(GetParam());
    makeDirectory(w.file);
    EXPECT_FALSE(w.write(path(w.file)));
    EXPECT_TRUE(QFileInfo(path(w.file)).isDir());
    EXPECT_EQ(entries(), QStringList{w.file});
}

TEST_P(BlockedPath, FolderThatIsAFile) {
    const Writer w = writer(GetParam());
    put("plain", "x");
    EXPECT_FALSE(w.write(path("plain/" + w.file)));
    EXPECT_EQ(bytesOf("plain"), "x");
    EXPECT_EQ(entries(), QStringList{"plain"});
}

INSTANTIATE_TEST_SUITE_P(Writers, BlockedPath,
                         ::testing::Values("TopTen", "Language", "Vocabulary"));

// The view shows nothing for a file it cannot read; the end of a game, which
// rewrites the file, must tell a missing file from an unreadable one.
class TopTenToUpdate : public FileFixture {};

TEST_F(TopTenToUpdate, MissingIsAnEmptyTableUnreadableIsNot) {
    EXPECT_TRUE(readTopTenToUpdate(path("Kavrel.top")).readable);
    put("Kavrel.top", kTopTen);
    {
        ScopedFileFault injected(FileFault::Read);
        const TopTenRead read = readTopTenToUpdate(path("Kavrel.top"));
        EXPECT_FALSE(read.readable);
        EXPECT_TRUE(read.table.empty());
        EXPECT_TRUE(readTopTen(path("Kavrel.top"), CountFrom::FirstLine).empty());
    }
    EXPECT_EQ(readTopTenToUpdate(path("Kavrel.top")).table.size(), 2u);
    makeDirectory("Other.top");
    EXPECT_FALSE(readTopTenToUpdate(path("Other.top")).readable);
}

}  // namespace
}  // namespace kavrel
