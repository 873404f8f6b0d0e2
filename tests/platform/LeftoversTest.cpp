// What killed writes left is removed at start, and only that: a lock whose
// instance is gone, and the temporary file its write recorded in it. A
// player's files stay whatever their names, old or not, even those named as
// the game names its temporary files.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include "OtherProcess.h"
#include "platform/FileLock.h"
#include "platform/Leftovers.h"

namespace kavrel {
namespace {

using testing::inChild;

const QStringList kGameFiles{"Deutsch.ix", "English.ix", "Kavrel.top"};

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

void makeOld(const QString& path) {
    const timespec twoHoursAgo{::time(nullptr) - 2 * 3600, 0};
    const timespec times[2] = {twoHoursAgo, twoHoursAgo};
    ASSERT_EQ(::utimensat(AT_FDCWD, native(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

class Leftovers : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return dir_.filePath(name); }

    void put(const QString& name, const QByteArray& bytes = " 1 \r\nGast,14,512\r\n") const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        makeOld(path(name));
    }

    // An instance killed in the middle of a write of `file` on a home
    // without nameless temporary files: its lock and its new content under
    // `temporary` stay, the lock recording it.
    void killedWhileWriting(const QString& file, const QString& temporary) const {
        ASSERT_EQ(inChild([&] {
                      FileLock lock(path(file));
                      if (!lock.lock()) return 1;
                      QFile content(path(temporary));
                      if (!content.open(QIODevice::WriteOnly)) return 2;
                      lock.recordTemporary(path(file), content.handle());
                      ::_exit(0);  // killed: the lock is not let go
                  }),
                  0);
        makeOld(path(temporary));
    }

    // Every name in the folder, FIFOs too, sorted and joined by blanks.
    std::string entries() const {
        QStringList all =
            QDir(dir_.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        all.sort();
        return all.join(u' ').toStdString();
    }

    QTemporaryDir dir_;
};

TEST_F(Leftovers, OnlyWhatAKilledWriteRecordedGoes) {
    killedWhileWriting("Kavrel.top", "Kavrel.top.QwErTy");
    // The removal lock an earlier release (QLockFile) left.
    ASSERT_EQ(inChild([&] {
                  QLockFile removal(path("Deutsch.ix.lock.rmlock"));
                  if (removal.tryLock(0)) ::_exit(0);  // killed while holding it
                  return 1;
              }),
              0);
    QStringList staying{"Kavrel.top", "English.ix", "Deutsch.ix"};
    // A player's copies, named as the game names its temporary files, old.
    for (const char* name : {"Kavrel.top.oldTop", "English.ix.myCopy", "Deutsch.ix.SaveMe",
                             "Kavrel.top.MyCopy", "Kavrel.top.AbCdEf", "Kavrel.top.bak"})
        staying << name;
    // A file named like a lock that holds no record, and a FIFO so named.
    staying << "English.ix.lock"
            << "Kavrel.top.lock.rmlock";
    for (const QString& name : staying) {
        if (name == "Kavrel.top.lock.rmlock") continue;
        put(name, name == "English.ix.lock" ? "my notes\n" : " 1 \r\nGast,14,512\r\n");
    }
    ASSERT_EQ(::mkfifo(native(path("Kavrel.top.lock.rmlock")).constData(), 0666), 0);

    EXPECT_EQ(removeLeftovers(QDir(dir_.path()), kGameFiles), 3);

    staying.sort();
    EXPECT_EQ(entries(), staying.join(u' ').toStdString());
}

// A lock held by an instance that runs stays, and so does what it writes.
TEST_F(Leftovers, LockOfARunningInstanceStays) {
    FileLock running(path("Kavrel.top"));
    ASSERT_TRUE(running.lock());
    put("Kavrel.top.QwErTy");
    EXPECT_EQ(removeLeftovers(QDir(dir_.path()), kGameFiles), 0);
    EXPECT_EQ(entries(), "Kavrel.top.QwErTy Kavrel.top.lock");
}

// A second name a player gave the recorded temporary file keeps it.
TEST_F(Leftovers, RecordedFileWithASecondNameStays) {
    killedWhileWriting("Kavrel.top", "Kavrel.top.QwErTy");
    ASSERT_EQ(
        ::link(native(path("Kavrel.top.QwErTy")).constData(), native(path("Mine.top")).constData()),
        0);
    EXPECT_EQ(removeLeftovers(QDir(dir_.path()), kGameFiles), 1);
    EXPECT_EQ(entries(), "Kavrel.top.QwErTy Mine.top");
}

}  // namespace
}  // namespace kavrel
