#include "platform/FileLock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <chrono>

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
// An instance writes its number into a new lock file at once, well within
// this time.
constexpr qint64 kMakingMs = 100;

}  // namespace

FileLock::FileLock(const QString& path) : file_(path + QStringLiteral(".lock")) {
    file_.setStaleLockTime(kStale);
}

bool FileLock::lock(const WhileWaiting& whileWaiting) {
    const QDeadlineTimer giveUp(kGiveUp);
    while (!file_.tryLock(0)) {
        if (file_.error() != QLockFile::LockFailedError || giveUp.hasExpired()) return false;
        if (leftHalfMade()) {
            // Removed only when no instance holds it: QLockFile makes sure.
            file_.removeStaleLockFile();
            continue;
        }
        if (whileWaiting)
            whileWaiting();
        else
            QThread::msleep(kPauseMs);
    }
    return true;
}

// QLockFile takes over the lock of an instance that is gone by the process
// number in the lock file. An instance killed between making the file and
// writing its number leaves a file without one, which QLockFile would take
// over only once it is older than kStale: every start in that time would
// wait for it.
bool FileLock::leftHalfMade() const {
    qint64 pid = 0;
    QString host;
    QString application;
    if (file_.getLockInfo(&pid, &host, &application)) return false;
    const QFileInfo info(file_.fileName());
    return info.exists() && info.lastModified().msecsTo(QDateTime::currentDateTime()) > kMakingMs;
}

}  // namespace kavrel
