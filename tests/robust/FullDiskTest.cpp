// A real full disk: a tmpfs of 64 KiB mounted for each test (root only; the
// tests skip with a message where mounting is not allowed). A write that
// finds no room fails cleanly: the old file stays byte for byte, no temporary
// file is left, and no space stays taken by one. The fault table covers the
// same failures by injection everywhere else.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "language/LanguageFile.h"
#include "platform/TextFile.h"
#include "topten/TopTen.h"
#include "vocabulary/AddWord.h"

namespace kavrel {
namespace {

class SmallDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        const QByteArray where = QFile::encodeName(dir_.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k,mode=0755") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno)
                         << "); the fault table injects the same failures";
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    void put(const QString& name, const std::string& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
        ASSERT_TRUE(file.flush());
    }
    std::string bytesOf(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<no file>";
    }
    QStringList entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    unsigned long freeBlocks() const {
        struct statvfs fs {};
        ::statvfs(QFile::encodeName(dir_.path()).constData(), &fs);
        return fs.f_bavail;
    }

    // Takes every free block of the disk into the file "filler".
    void fillTheDisk() const {
        const int fd = ::open(QFile::encodeName(path("filler")).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        const std::string chunk(512, 'x');
        while (::write(fd, chunk.data(), chunk.size()) > 0) {
        }
        ::close(fd);
        ASSERT_EQ(freeBlocks(), 0u);
    }
    void freeTheDisk() const { ASSERT_TRUE(QFile::remove(path("filler"))); }

    void remountReadOnly() const {
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs",
                          MS_REMOUNT | MS_RDONLY, nullptr),
                  0)
            << std::strerror(errno);
    }

  private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

struct DiskWriter {
    const char* name;
    QString file;
    std::string before;
    std::function<bool(const QString&)> write;
    std::string after;
};

const DiskWriter kWriters[] = {
    {"TopTen", "Kavrel.top", " 1 \r\nGast,14,512\r\n",
     [](const QString& p) { return enterIntoTopTen(p, makeTopTenEntry("Neu", 20, 600)); },
     " 2 \r\nNeu,20,600\r\nGast,14,512\r\n"},
    {"Language", "Kavrel.ini", "deutsch\r\n",
     [](const QString& p) { return writeLanguageFile(p, Language::English); }, "english\r\n"},
    {"Vocabulary", "Deutsch.ix", "AST\r\nHAUS\r\n",
     [](const QString& p) { return addWordToFile(p, "MAUS") == AddWordResult::Added; },
     "AST\r\nHAUS\r\nMAUS\r\n"},
};

void PrintTo(const DiskWriter& w, std::ostream* os) {
    *os << w.name;
}

class FullDisk : public SmallDisk, public ::testing::WithParamInterface<DiskWriter> {};

TEST_P(FullDisk, FailsCleanlyAndSucceedsOnceThereIsRoom) {
    const DiskWriter& w = GetParam();
    put(w.file, w.before);
    fillTheDisk();
    EXPECT_FALSE(w.write(path(w.file)));
    EXPECT_EQ(bytesOf(w.file), w.before);
    EXPECT_EQ(entries().size(), 2);
    EXPECT_TRUE(entries().contains("filler"));
    EXPECT_EQ(freeBlocks(), 0u) << "a temporary file still takes space";

    freeTheDisk();
    EXPECT_TRUE(w.write(path(w.file)));
    EXPECT_EQ(bytesOf(w.file), w.after);
    EXPECT_EQ(entries(), QStringList{w.file});
}

TEST_P(FullDisk, ReadOnlyDiskKeepsTheOldFile) {
    const DiskWriter& w = GetParam();
    put(w.file, w.before);
    remountReadOnly();
    EXPECT_FALSE(w.write(path(w.file)));
    EXPECT_EQ(bytesOf(w.file), w.before);
    EXPECT_EQ(entries(), QStringList{w.file});
}

INSTANTIATE_TEST_SUITE_P(Writers, FullDisk, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

// The new file is written beside the old one before it takes its place, so a
// file larger than half the disk cannot be replaced: the rewrite must fail
// and keep the old one, never write it in place.
TEST_F(SmallDisk, NoRoomForOldAndNewSideBySide) {
    std::string words;
    for (int i = 0; words.size() < 40 * 1024; ++i)
        words += "W" + std::to_string(100000 + i) + "\r\n";
    put("Deutsch.ix", words);
    const unsigned long free = freeBlocks();
    EXPECT_EQ(addWordToFile(path("Deutsch.ix"), "MAUS"), AddWordResult::Failed);
    EXPECT_EQ(bytesOf("Deutsch.ix"), words);
    EXPECT_EQ(entries(), QStringList{"Deutsch.ix"});
    EXPECT_EQ(freeBlocks(), free);
}

}  // namespace
}  // namespace kavrel
