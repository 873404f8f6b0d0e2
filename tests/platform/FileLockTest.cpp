// The lock that two instances of the game take around a rewrite of one file:
// the second waits while the first holds it, and a lock left by an instance
// that is gone is taken over without waiting for it to grow old, whoever
// owned it. Whatever else stands under the lock's name fails the write at
// once: it is never waited for, read past its start or removed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "OtherProcess.h"
#include "platform/FileLock.h"
#include "platform/LockRecord.h"
#include "platform/TextFile.h"

namespace kavrel {
namespace {

using testing::endedProcess;
using testing::inChildAs;
using testing::otherUser;

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

void makeOld(const QString& path) {
    const timespec aMinuteAgo{::time(nullptr) - 60, 0};
    const timespec times[2] = {aMinuteAgo, aMinuteAgo};
    ASSERT_EQ(::utimensat(AT_FDCWD, native(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// The record an instance of the game on this machine left when it was
// killed: its process is gone.
QByteArray recordOfAnEndedInstance() {
    LockRecord record = recordOfThisProcess();
    record.pid = endedProcess();
    return lockText(record);
}

class FileLockTest : public ::testing::Test {
  protected:
    void put(const QString& path, const QByteArray& bytes, mode_t mode = 0644) const {
        const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), std::size_t(bytes.size())), bytes.size());
        ::close(fd);
        ASSERT_EQ(::chmod(native(path).constData(), mode), 0);
    }

    QTemporaryDir dir_;
    QString file_ = dir_.filePath("Kavrel.top");
    QString lockFile_ = file_ + ".lock";
};

TEST_F(FileLockTest, SecondWaitsUntilTheFirstLetsGo) {
    auto first = std::make_unique<FileLock>(file_);
    ASSERT_TRUE(first->lock());
    EXPECT_TRUE(QFile::exists(lockFile_));
    int waits = 0;
    FileLock second(file_);
    EXPECT_TRUE(second.lock([&] {
        if (++waits == 3) first.reset();
    }));
    EXPECT_EQ(waits, 3);
}

TEST_F(FileLockTest, LeavesNoLockFileBehind) {
    {
        FileLock lock(file_);
        ASSERT_TRUE(lock.lock());
    }
    EXPECT_FALSE(QFile::exists(lockFile_));
}

// A child process takes the lock and ends without letting it go, as a
// killed instance of the game does.
TEST_F(FileLockTest, LockOfAnInstanceThatIsGoneIsTakenOverAtOnce) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile held(lockFile_);
        ::_exit(held.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(lockFile_));

    int waits = 0;
    FileLock lock(file_);
    EXPECT_TRUE(lock.lock([&] { ++waits; }));
    EXPECT_EQ(waits, 0);
}

// Killed after it made the lock file and before it wrote its process number.
TEST_F(FileLockTest, LockFileWithoutAnInstanceInItIsTakenOver) {
    QFile empty(lockFile_);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const timespec aSecondAgo{::time(nullptr) - 1, 0};
    const timespec times[2] = {aSecondAgo, aSecondAgo};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(lockFile_).constData(), times, 0), 0);

    int waits = 0;
    FileLock lock(file_);
    EXPECT_TRUE(lock.lock([&] { ++waits; }));
    EXPECT_EQ(waits, 0);
}

// Something other than a lock under the lock's name: made by `make` at the
// path it is given; false when it cannot be made here (the test is then
// skipped).
struct NotALockCase {
    const char* name;
    std::function<bool(const QString& at)> make;
};

void PrintTo(const NotALockCase& c, std::ostream* os) {
    *os << c.name;
}

class NotALock : public FileLockTest, public ::testing::WithParamInterface<NotALockCase> {};

// A FIFO blocked the game for good, a link to /dev/zero or a huge file was read
// until memory ran out, a folder kept the window frozen for the whole wait:
// each now fails the write at once, without a wait, and stays as it is.
TEST_P(NotALock, FailsTheWriteAtOnceAndStays) {
    if (!GetParam().make(lockFile_)) GTEST_SKIP() << GetParam().name << " cannot be made here";
    struct stat before {};
    ASSERT_EQ(::lstat(native(lockFile_).constData(), &before), 0);

    int waits = 0;
    FileLock lock(file_);
    EXPECT_EQ(lock.take([&] { ++waits; }), LockOutcome::Unusable);
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(removeLeftBehindLock(lockFile_), 0);

    struct stat after {};
    ASSERT_EQ(::lstat(native(lockFile_).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotALock,
    ::testing::Values(
        NotALockCase{"Fifo", [](const QString& at) { return ::mkfifo(native(at), 0666) == 0; }},
        NotALockCase{"LinkToDevZero",
                     [](const QString& at) { return ::symlink("/dev/zero", native(at)) == 0; }},
        NotALockCase{"DanglingLink",
                     [](const QString& at) { return ::symlink("nowhere", native(at)) == 0; }},
        // A link to a lock left behind, even: the link is no lock.
        NotALockCase{"LinkToALockElsewhere",
                     [](const QString& at) {
                         const QString elsewhere = at + ".elsewhere";
                         QFile target(elsewhere);
                         return target.open(QIODevice::WriteOnly) &&
                                target.write(recordOfAnEndedInstance()) > 0 &&
                                ::symlink(native(elsewhere), native(at)) == 0;
                     }},
        NotALockCase{"Folder", [](const QString& at) { return QDir().mkdir(at); }},
        NotALockCase{"Device",
                     [](const QString& at) {
                         return ::mknod(native(at), S_IFCHR | 0666, makedev(1, 3)) == 0;
                     }},
        NotALockCase{"HugeSparseFile",
                     [](const QString& at) {
                         QFile file(at);
                         return file.open(QIODevice::WriteOnly) && file.resize(qint64(64) << 30);
                     }},
        NotALockCase{"TextThatIsNoRecord",
                     [](const QString& at) {
                         QFile file(at);
                         return file.open(QIODevice::WriteOnly) && file.write("my notes\n") > 0;
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// Earlier releases removed a lock left behind under a second lock,
// "<lock>.rmlock"; a FIFO of that name blocked them. The lock is taken over
// all the same, and the FIFO stays.
TEST_F(FileLockTest, FifoNamedLikeARemovalLockIsNoHindrance) {
    put(lockFile_, recordOfAnEndedInstance());
    ASSERT_EQ(::mkfifo(native(lockFile_ + ".rmlock").constData(), 0666), 0);
    int waits = 0;
    FileLock lock(file_);
    EXPECT_EQ(lock.take([&] { ++waits; }), LockOutcome::Taken);
    EXPECT_EQ(waits, 0);
    EXPECT_TRUE(QFileInfo(lockFile_ + ".rmlock").exists());
}

// Each write under the lock notes the temporary file that holds its new
// content, so that whoever takes a lock left behind over can remove it.
TEST_F(FileLockTest, WriteUnderTheLockRecordsItsTemporaryFile) {
    FileLock lock(file_);
    ASSERT_TRUE(lock.lock());
    {
        faults::ScopedFileFault failsAtTheEnd(faults::FileFault::Commit);
        ASSERT_FALSE(writeFileAtomically(file_, "x", &lock));
    }
    QFile held(lockFile_);
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    const std::optional<LockRecord> record = parseLockRecord(held.readAll());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->pid, ::getpid());
    ASSERT_EQ(record->temporaries.size(), 1u);
    EXPECT_EQ(record->temporaries[0].file, "Kavrel.top");
}

// A lock never grows past what a reader takes, however many writes it sees:
// another instance still reads whose it is.
TEST_F(FileLockTest, RecordsNoMoreThanALockCanHold) {
    FileLock lock(file_);
    ASSERT_TRUE(lock.lock());
    QFile temporary(dir_.filePath("Kavrel.top.AbCdEf"));
    ASSERT_TRUE(temporary.open(QIODevice::WriteOnly));
    for (int i = 0; i < 100; ++i) lock.recordTemporary(file_, temporary.handle());
    EXPECT_LE(QFileInfo(lockFile_).size(), 512);
    QFile held(lockFile_);
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    const std::optional<LockRecord> record = parseLockRecord(held.readAll());
    ASSERT_TRUE(record);
    EXPECT_GT(record->temporaries.size(), 1u);
    EXPECT_EQ(removeLeftBehindLock(lockFile_), 0);
}

class FileLockAsAnotherUser : public FileLockTest {
  protected:
    void SetUp() override {
        user_ = otherUser();
        if (!user_) GTEST_SKIP() << "only root can act as another user here";
        // The folder is the other user's to write in, as a player's is.
        ASSERT_EQ(::chmod(native(dir_.path()).constData(), 0777), 0);
        const QByteArray folder = native(dir_.path());
        if (inChildAs(*user_, [&] { return ::access(folder.constData(), W_OK | X_OK); }) != 0)
            GTEST_SKIP() << "the user nobody cannot reach " << folder.constData();
    }

    // What the other user gets when it takes the lock: 0 Taken, 1 Busy,
    // 2 Unusable; 3 when it had to wait first.
    int takenByTheOtherUser() const {
        return inChildAs(*user_, [this] {
            int waits = 0;
            FileLock lock(file_);
            const LockOutcome outcome = lock.take([&] { ++waits; });
            return waits > 0 ? 3 : int(outcome);
        });
    }

    std::optional<passwd> user_;
};

// A run under sudo leaves its lock owned by root: the player's game takes it
// over at once when that instance is gone, as it would its own.
TEST_F(FileLockAsAnotherUser, LockLeftBehindIsTakenOverWhoeverOwnedIt) {
    put(lockFile_, recordOfAnEndedInstance(), 0644);
    EXPECT_EQ(takenByTheOtherUser(), int(LockOutcome::Taken));
    EXPECT_FALSE(QFileInfo::exists(lockFile_));
}

// A lock the player may not read, or one left behind in a folder where the
// player may not remove it: no waiting for what can never change.
TEST_F(FileLockAsAnotherUser, LockThatCannotBeReadFailsAtOnce) {
    put(lockFile_, recordOfAnEndedInstance(), 0600);
    makeOld(lockFile_);
    EXPECT_EQ(takenByTheOtherUser(), int(LockOutcome::Unusable));
    EXPECT_TRUE(QFileInfo::exists(lockFile_));
}

TEST_F(FileLockAsAnotherUser, LockThatCannotBeRemovedFailsAtOnce) {
    put(lockFile_, recordOfAnEndedInstance(), 0644);
    ASSERT_EQ(::chmod(native(dir_.path()).constData(), 0755), 0);
    EXPECT_EQ(takenByTheOtherUser(), int(LockOutcome::Unusable));
    EXPECT_TRUE(QFileInfo::exists(lockFile_));
}

}  // namespace
}  // namespace kavrel
