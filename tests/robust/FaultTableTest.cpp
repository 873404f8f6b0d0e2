// Every writer of the game's files against a failure at each step of its
// write: the table says, per row, what the writer answers and what the
// folder then holds. A failed write leaves the old file byte for byte (or no
// file, when there was none) and no temporary file; a failure after the new
// file took its name (the directory flush) is no failure.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDir>
#include <QFile>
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
    return enterIntoTopTen(path, makeTopTenEntry("Neu", 20, 600));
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

// What else may stand in the file's place. Only a regular file, or a link to
// one, is ever replaced; anything else fails as any write failure does, and
// stays what it was.
enum class Stand { Fifo, Device, LinkToFifo, LinkToDevice, LinkToDirectory, DanglingLink };

struct StandRow {
    const char* writer;
    Stand stand;
};

const char* standName(Stand stand) {
    switch (stand) {
        case Stand::Fifo:
            return "Fifo";
        case Stand::Device:
            return "Device";
        case Stand::LinkToFifo:
            return "LinkToFifo";
        case Stand::LinkToDevice:
            return "LinkToDevice";
        case Stand::LinkToDirectory:
            return "LinkToDirectory";
        case Stand::DanglingLink:
            return "DanglingLink";
    }
    return "?";
}

void PrintTo(const StandRow& row, std::ostream* os) {
    *os << row.writer << " " << standName(row.stand);
}

// The kind of what stands at `path`, not following a link: S_IFIFO, S_IFLNK...
mode_t kindAt(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

class NotAFile : public FileFixture, public ::testing::WithParamInterface<StandRow> {
  protected:
    // A FIFO or a device (the null device's numbers) made at `name`.
    bool make(const QString& name, bool device) const {
        const QByteArray at = QFile::encodeName(path(name));
        return device ? ::mknod(at.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
                      : ::mkfifo(at.constData(), 0666) == 0;
    }
    bool link(const QString& name, const QString& target) const {
        return QFile::link(target, path(name));
    }
};

TEST_P(NotAFile, WriteFailsAndLeavesItAsItWas) {
    const Writer w = writer(GetParam().writer);
    const Stand stand = GetParam().stand;
    const bool device = stand == Stand::Device || stand == Stand::LinkToDevice;
    bool made = false;
    switch (stand) {
        case Stand::Fifo:
        case Stand::Device:
            made = make(w.file, device);
            break;
        case Stand::LinkToFifo:
        case Stand::LinkToDevice:
            made = make("target", device) && link(w.file, "target");
            break;
        case Stand::LinkToDirectory:
            made = QDir(path("")).mkdir("target") && link(w.file, "target");
            break;
        case Stand::DanglingLink:
            made = link(w.file, "target");
            break;
    }
    if (!made && device) GTEST_SKIP() << "cannot make a device node here (needs root)";
    ASSERT_TRUE(made);
    const QStringList before = entries();
    const mode_t kind = kindAt(path(w.file));
    const mode_t targetKind = kindAt(path("target"));

    EXPECT_FALSE(w.write(path(w.file)));
    EXPECT_EQ(kindAt(path(w.file)), kind);
    EXPECT_EQ(kindAt(path("target")), targetKind);
    EXPECT_EQ(entries(), before);
}

std::vector<StandRow> standRows() {
    std::vector<StandRow> rows;
    for (const char* w : {"TopTen", "Language", "Vocabulary"})
        for (Stand s : {Stand::Fifo, Stand::Device, Stand::LinkToFifo, Stand::LinkToDevice,
                        Stand::LinkToDirectory, Stand::DanglingLink})
            rows.push_back({w, s});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Rows, NotAFile, ::testing::ValuesIn(standRows()), [](const auto& info) {
    return std::string(info.param.writer) + "_" + standName(info.param.stand);
});

// Players keep their files in a dotfile manager: a link to a regular file is
// followed, and the link stays.
class LinkToAFile : public FileFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(LinkToAFile, TheFileItPointsToIsReplaced) {
    const Writer w = writer(GetParam());
    makeDirectory("dotfiles");
    put("dotfiles/" + w.file, w.before.value_or(""));
    ASSERT_TRUE(QFile::link("dotfiles/" + w.file, path(w.file)));
    EXPECT_TRUE(w.write(path(w.file)));
    EXPECT_EQ(bytesOf("dotfiles/" + w.file), w.after);
    EXPECT_EQ(kindAt(path(w.file)), mode_t(S_IFLNK));
    QStringList expected{w.file, "dotfiles"};
    expected.sort(Qt::CaseInsensitive);
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(QDir(path("dotfiles")).entryList(QDir::Files | QDir::Hidden), QStringList{w.file});
}

INSTANTIATE_TEST_SUITE_P(Writers, LinkToAFile,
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
