#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <optional>

#include "platform/LockRecord.h"

namespace kavrel {

namespace {

using namespace std::chrono_literals;

// A rewrite holds the lock for milliseconds, one of a large vocabulary on a
// slow network home for a second or two: a lock this old is left over. An
// instance that waits gives up a little later, once such a lock could have
// been taken over.
constexpr auto kStale = 10s;
constexpr auto kGiveUp = 15s;
constexpr unsigned long kPauseMs = 20;
// An instance writes its record into a new lock file at once, well within
// this time.
constexpr auto kMaking = 100ms;
// A record is five short lines and a note per write, far less than this:
// anything larger is no lock of the game, and no more of it is read.
constexpr qint64 kMostLockBytes = 512;
// QSaveFile names the temporary file of a write after the file it replaces,
// with "." and six letters chosen at random from a to z and A to Z.
constexpr qsizetype kRandomLetters = 6;

// An open file that is closed when it goes.
class Descriptor {
  public:
    Descriptor() = default;
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int get() const { return fd_; }

  private:
    int fd_ = -1;
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool smallRegularFile(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_size <= kMostLockBytes;
}

// How long ago the file was last changed; a time in the future (a clock that
// runs behind) counts as long ago as it is ahead, as QLockFile counts it.
std::chrono::milliseconds age(const struct stat& info) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const auto ms = std::chrono::seconds(now.tv_sec - info.st_mtim.tv_sec) +
                    std::chrono::nanoseconds(now.tv_nsec - info.st_mtim.tv_nsec);
    return std::chrono::abs(std::chrono::duration_cast<std::chrono::milliseconds>(ms));
}

// A lock file that another instance made, as found.
struct ExistingLock {
    Descriptor fd;
    struct stat info {};
    QByteArray bytes;
};

enum class Found { Nothing, Lock, NoLock };

// Opens and reads what stands at `path` when it is a small regular file. No
// link is followed, and O_NONBLOCK keeps a FIFO put there after the look from
// blocking the open.
Found openExisting(const QByteArray& path, ExistingLock& lock) {
    if (::lstat(path.constData(), &lock.info) != 0)
        return errno == ENOENT ? Found::Nothing : Found::NoLock;
    if (!smallRegularFile(lock.info)) return Found::NoLock;
    lock.fd.reset(
        ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (lock.fd.get() < 0) return errno == ENOENT ? Found::Nothing : Found::NoLock;
    if (::fstat(lock.fd.get(), &lock.info) != 0 || !smallRegularFile(lock.info))
        return Found::NoLock;
    char buffer[kMostLockBytes + 1];
    const ssize_t n = ::pread(lock.fd.get(), buffer, sizeof buffer, 0);
    if (n < 0 || n > kMostLockBytes) return Found::NoLock;
    lock.bytes = QByteArray(buffer, qsizetype(n));
    return Found::Lock;
}

enum class Judged { Held, LeftBehind, NoLock };

Judged judge(const ExistingLock& lock, const std::optional<LockRecord>& record) {
    if (!record) {
        // Text that is no record is not the game's: it stays.
        if (!lock.bytes.isEmpty()) return Judged::NoLock;
        // No record yet: just made, or its maker was killed before writing it.
        return age(lock.info) > kMaking ? Judged::LeftBehind : Judged::Held;
    }
    return ownerIsGone(*record) || age(lock.info) > kStale ? Judged::LeftBehind : Judged::Held;
}

bool isTemporaryName(const QString& name, const QString& file) {
    if (name.size() != file.size() + 1 + kRandomLetters || !name.startsWith(file + u'.'))
        return false;
    const QStringView letters = QStringView(name).sliced(file.size() + 1);
    return std::all_of(letters.begin(), letters.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
}

// The recorded temporary files still in `folder` under their names of their
// own: the very files the writes made (same device and inode), with no other
// name (a hard link someone made to one stays with it).
int removeRecordedTemporaries(const QDir& folder, const LockRecord& record) {
    int removed = 0;
    for (const RecordedTemporary& temporary : record.temporaries) {
        const QStringList names = folder.entryList({temporary.file + QStringLiteral(".??????")},
                                                   QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names) {
            if (!isTemporaryName(name, temporary.file)) continue;
            const QByteArray path = QFile::encodeName(folder.filePath(name));
            struct stat info {};
            if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
                info.st_nlink != 1 || info.st_dev != temporary.device ||
                info.st_ino != temporary.inode)
                continue;
            if (::unlink(path.constData()) == 0) ++removed;
        }
    }
    return removed;
}

enum class Cleared { Gone, Removed, Held, Unusable };

struct Clearing {
    Cleared result;
    int removed = 0;
};

Clearing removeLeftBehind(const QByteArray& path, const ExistingLock& lock,
                          const std::optional<LockRecord>& record) {
    struct stat now {};
    // Taken over and made anew by another instance meanwhile.
    if (::lstat(path.constData(), &now) != 0 || !sameFile(now, lock.info)) return {Cleared::Gone};
    const int temporaries =
        record ? removeRecordedTemporaries(QFileInfo(QFile::decodeName(path)).dir(), *record) : 0;
    if (::unlink(path.constData()) != 0)
        return {errno == ENOENT ? Cleared::Gone : Cleared::Unusable, temporaries};
    return {Cleared::Removed, temporaries + 1};
}

Clearing clearIfLeftBehind(const QString& lockPath) {
    const QByteArray path = QFile::encodeName(lockPath);
    ExistingLock lock;
    switch (openExisting(path, lock)) {
        case Found::Nothing:
            return {Cleared::Gone};
        case Found::NoLock:
            return {Cleared::Unusable};
        case Found::Lock:
            break;
    }
    // An instance that holds a lock holds its flock, so one that is alive on
    // this machine keeps it whatever its record says. Taking the flock needs
    // no right to write the file, and it keeps a second instance from
    // removing the lock at the same time. A file system without flock leaves
    // the record to tell.
    if (::flock(lock.fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return {Cleared::Held};
    const std::optional<LockRecord> record = parseLockRecord(lock.bytes);
    switch (judge(lock, record)) {
        case Judged::Held:
            return {Cleared::Held};
        case Judged::NoLock:
            return {Cleared::Unusable};
        case Judged::LeftBehind:
            break;
    }
    return removeLeftBehind(path, lock, record);
}

}  // namespace

FileLock::FileLock(const QString& path) : path_(path + QStringLiteral(".lock")) {}

FileLock::~FileLock() {
    if (fd_ < 0) return;
    // Only the file this lock made: one that another instance made after
    // taking this one over (it looked old to it) stays.
    const QByteArray path = QFile::encodeName(path_);
    struct stat mine {};
    struct stat there {};
    if (::fstat(fd_, &mine) == 0 && ::lstat(path.constData(), &there) == 0 && sameFile(mine, there))
        ::unlink(path.constData());
    ::close(fd_);
}

LockOutcome FileLock::take(const WhileWaiting& whileWaiting) {
    if (fd_ >= 0) return LockOutcome::Taken;
    const QDeadlineTimer giveUp(kGiveUp);
    int quickTries = 0;
    for (;;) {
        switch (attempt()) {
            case Attempt::Taken:
                return LockOutcome::Taken;
            case Attempt::Unusable:
                return LockOutcome::Unusable;
            case Attempt::Again:
                // A lock left behind was removed, or let go meanwhile: try
                // again at once, but never so often that the windows stop
                // painting.
                if (++quickTries < 3) continue;
                break;
            case Attempt::Held:
                break;
        }
        quickTries = 0;
        if (giveUp.hasExpired()) return LockOutcome::Busy;
        if (whileWaiting)
            whileWaiting();
        else
            QThread::msleep(kPauseMs);
    }
}

FileLock::Attempt FileLock::attempt() {
    const QByteArray path = QFile::encodeName(path_);
    const int fd =
        ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return claim(fd) ? Attempt::Taken : Attempt::Unusable;
    if (errno != EEXIST) return Attempt::Unusable;
    switch (clearIfLeftBehind(path_).result) {
        case Cleared::Gone:
        case Cleared::Removed:
            return Attempt::Again;
        case Cleared::Held:
            return Attempt::Held;
        case Cleared::Unusable:
            return Attempt::Unusable;
    }
    return Attempt::Unusable;
}

bool FileLock::claim(int fd) {
    // Failing (a file system without flock), the record alone tells that
    // this instance holds the lock.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    const QByteArray text = lockText(recordOfThisProcess());
    if (::write(fd, text.constData(), std::size_t(text.size())) != text.size()) {
        // A full disk: no half-written lock stays behind.
        ::unlink(QFile::encodeName(path_).constData());
        ::close(fd);
        return false;
    }
    fd_ = fd;
    written_ = text.size();
    return true;
}

void FileLock::recordTemporary(const QString& path, int fd) {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd, &info) != 0) return;
    const QByteArray line =
        temporaryLine({quint64(info.st_dev), quint64(info.st_ino), QFileInfo(path).fileName()});
    // A lock longer than any lock the game reads would hold every later
    // write up.
    if (written_ + line.size() > kMostLockBytes) return;
    if (::pwrite(fd_, line.constData(), std::size_t(line.size()), written_) == line.size())
        written_ += line.size();
}

int removeLeftBehindLock(const QString& lockPath) {
    return clearIfLeftBehind(lockPath).removed;
}

}  // namespace kavrel
