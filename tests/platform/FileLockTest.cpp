// The lock that two instances of the game take around a rewrite of one file:
// the second waits while the first holds it, and a lock left by an instance
// that is gone is taken over without waiting for it to grow old.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <memory>

#include "platform/FileLock.h"

namespace kavrel {
namespace {

class FileLockTest : public ::testing::Test {
  protected:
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

}  // namespace
}  // namespace kavrel
