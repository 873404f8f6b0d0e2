// Whole-file reads and atomic whole-file writes. The tests run as root in CI,
// so failures come from paths that no permission can make writable (a
// directory where the file must go, a path inside a regular file) or from
// injected faults.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/TextFile.h"

namespace kavrel {
namespace {

using faults::FileFault;
using faults::ScopedFileFault;

// The cap passed to every read here. ReadsNoMoreThanTheLimit writes files of exactly kLimit and
// kLimit + 1 bytes, so both sides of the boundary are tested.
constexpr qint64 kLimit = 1024;

class TextFileTest : public ::testing::Test {
  protected:
    // Every name resolves inside the temporary directory. QTemporaryDir removes that directory and
    // its contents when the fixture is destroyed, so tests never see each other's files.
    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes through QFile directly rather than through writeFileAtomically, so a test's setup
    // does not depend on the code it checks. A failed ASSERT_TRUE here returns only from this
    // helper; the test then fails on its own later checks.
    void put(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Reads back through readWholeFile, so every content comparison also exercises the reader.
    QByteArray bytesOf(const QString& name) const {
        return readWholeFile(path(name), kLimit).bytes;
    }

    // Lists every name, hidden ones included, but not "." and "..". Any temporary file left behind
    // by a write, dotted or not, makes the list differ from the one expected.
    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};

TEST_F(TextFileTest, ReadsAWholeFile) {
    // The CR LF must come back unchanged: reading is byte for byte, with no line-end translation.
    put("a.txt", "HAUS\r\nBAUM");
    const FileBytes read = readWholeFile(path("a.txt"), kLimit);
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.bytes, "HAUS\r\nBAUM");
}

TEST_F(TextFileTest, ReadFailures) {
    // There are three routes to an error. A missing path gives Missing; a directory or an injected
    // read fault on an existing file gives Unreadable.
    EXPECT_EQ(readWholeFile(path("missing"), kLimit).error, FileError::Missing);
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    EXPECT_EQ(readWholeFile(path("sub"), kLimit).error, FileError::Unreadable);
    put("a.txt", "x");
    ScopedFileFault fault(FileFault::Read);
    EXPECT_EQ(readWholeFile(path("a.txt"), kLimit).error, FileError::Unreadable);
}

// A reader never takes more than its limit: a whole read refuses a larger
// file unread, a read of the start takes the limit's worth.
TEST_F(TextFileTest, ReadsNoMoreThanTheLimit) {
    // A file of exactly kLimit bytes is still read whole, so the limit is inclusive.
    put("a.txt", QByteArray(kLimit, 'x'));
    EXPECT_EQ(readWholeFile(path("a.txt"), kLimit).bytes.size(), kLimit);
    put("b.txt", QByteArray(kLimit + 1, 'x'));
    // One byte over the limit is refused with TooLarge, and no bytes are handed back.
    const FileBytes whole = readWholeFile(path("b.txt"), kLimit);
    EXPECT_EQ(whole.error, FileError::TooLarge);
    EXPECT_TRUE(whole.bytes.isEmpty());
    // On the same oversized file, readFileStart succeeds with the first kLimit bytes. A missing
    // file still reports Missing.
    const FileBytes start = readFileStart(path("b.txt"), kLimit);
    EXPECT_TRUE(start.ok());
    EXPECT_EQ(start.bytes.size(), kLimit);
    EXPECT_EQ(readFileStart(path("missing"), kLimit).error, FileError::Missing);
}

TEST_F(TextFileTest, WriteCreatesAndReplaces) {
    ASSERT_TRUE(writeFileAtomically(path("a.txt"), "one\r\n"));
    EXPECT_EQ(bytesOf("a.txt"), "one\r\n");
    ASSERT_TRUE(writeFileAtomically(path("a.txt"), "two\r\n"));
    EXPECT_EQ(bytesOf("a.txt"), "two\r\n");
    // An empty content is a valid write and reads back as ok with no bytes. The entries check
    // shows that three writes left no temporary file beside a.txt.
    ASSERT_TRUE(writeFileAtomically(path("a.txt"), ""));
    EXPECT_TRUE(readWholeFile(path("a.txt"), kLimit).ok());
    EXPECT_EQ(bytesOf("a.txt"), "");
    EXPECT_EQ(entries(), QStringList{"a.txt"});
}

TEST_F(TextFileTest, FailedWritesLeaveTheOldFileAndNoTemporaryFile) {
    // The file is reset to "old" before each fault. The inner braces end the fault before bytesOf
    // reads, so the check reads the real file rather than hitting the injected fault.
    for (FileFault fault : {FileFault::Open, FileFault::Write, FileFault::Commit}) {
        put("a.txt", "old\r\n");
        {
            ScopedFileFault injected(fault);
            EXPECT_FALSE(writeFileAtomically(path("a.txt"), "new\r\n")) << int(fault);
        }
        EXPECT_EQ(bytesOf("a.txt"), "old\r\n") << int(fault);
        EXPECT_EQ(entries(), QStringList{"a.txt"}) << int(fault);
    }
}

TEST_F(TextFileTest, WriteFailsWhereADirectoryStands) {
    // Even as root, a directory cannot be replaced by a file. The write must fail and leave the
    // directory as it was, with no temporary file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("a.txt"));
    EXPECT_FALSE(writeFileAtomically(path("a.txt"), "new\r\n"));
    EXPECT_TRUE(QFileInfo(path("a.txt")).isDir());
    EXPECT_EQ(entries(), QStringList{"a.txt"});
}

TEST_F(TextFileTest, WriteFailsInsideARegularFile) {
    // Nothing can be created below a path whose parent is a regular file, so the write fails and
    // "plain" keeps its one byte.
    put("plain", "x");
    EXPECT_FALSE(writeFileAtomically(path("plain/a.txt"), "new\r\n"));
    EXPECT_EQ(bytesOf("plain"), "x");
    EXPECT_EQ(entries(), QStringList{"plain"});
}

TEST_F(TextFileTest, DeleteAndRename) {
    // deleteFile reports false for a missing file and for a directory. renameFile refuses to
    // overwrite an existing target.
    EXPECT_FALSE(deleteFile(path("missing")));
    put("a.txt", "x");
    put("b.txt", "y");
    EXPECT_FALSE(renameFile(path("a.txt"), path("b.txt")));  // the new name exists
    EXPECT_EQ(bytesOf("b.txt"), "y");
    EXPECT_TRUE(deleteFile(path("b.txt")));
    EXPECT_TRUE(renameFile(path("a.txt"), path("b.txt")));
    EXPECT_EQ(entries(), QStringList{"b.txt"});
    // a.txt was renamed away above, so renaming it again fails.
    EXPECT_FALSE(renameFile(path("a.txt"), path("c.txt")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    EXPECT_FALSE(deleteFile(path("sub")));
}

}  // namespace
}  // namespace kavrel
