#include "platform/LockRecord.h"

#include <QFile>
#include <QList>
#include <QSysInfo>
#include <cerrno>
#include <climits>
#include <csignal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace kavrel {

namespace {

const QByteArray kTemporary = QByteArrayLiteral("temporary");

// The name of the program that process `pid` runs, as QLockFile records it:
// the last part of its executable's path. Empty when that cannot be read (no
// such process, another user's, no /proc).
QByteArray programOf(qint64 pid) {
#ifdef Q_OS_LINUX
    char target[PATH_MAX];
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    const ssize_t n = ::readlink(link.constData(), target, sizeof target);
    if (n <= 0) return {};
    QByteArray path(target, qsizetype(n));
    // The program file was replaced by an update while it ran.
    if (path.endsWith(" (deleted)")) path.chop(10);
    return path.mid(path.lastIndexOf('/') + 1);
#else
    Q_UNUSED(pid);
    return {};
#endif
}

bool onThisMachine(const LockRecord& record) {
    const QByteArray ourId = QSysInfo::machineUniqueId();
    if (!record.hostId.isEmpty() && !ourId.isEmpty()) return record.hostId == ourId;
    return record.host.isEmpty() || record.host == QSysInfo::machineHostName().toUtf8();
}

bool isBareName(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/');
}

std::optional<RecordedTemporary> temporaryOf(const QByteArray& line) {
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 4 || parts[0] != kTemporary) return std::nullopt;
    bool deviceOk = false;
    bool inodeOk = false;
    RecordedTemporary temporary{parts[1].toULongLong(&deviceOk), parts[2].toULongLong(&inodeOk),
                                QFile::decodeName(parts[3])};
    if (!deviceOk || !inodeOk || !isBareName(temporary.file)) return std::nullopt;
    return temporary;
}

}  // namespace

LockRecord recordOfThisProcess() {
    LockRecord record;
#ifdef Q_OS_UNIX
    record.pid = ::getpid();
#endif
    record.program = programOf(record.pid);
    record.host = QSysInfo::machineHostName().toUtf8();
    record.hostId = QSysInfo::machineUniqueId();
    record.bootId = QSysInfo::bootUniqueId();
    return record;
}

QByteArray lockText(const LockRecord& record) {
    return QByteArray::number(record.pid) + '\n' + record.program + '\n' + record.host + '\n' +
           record.hostId + '\n' + record.bootId + '\n';
}

QByteArray temporaryLine(const RecordedTemporary& temporary) {
    return kTemporary + ' ' + QByteArray::number(temporary.device) + ' ' +
           QByteArray::number(temporary.inode) + ' ' + QFile::encodeName(temporary.file) + '\n';
}

std::optional<LockRecord> parseLockRecord(QByteArrayView bytes) {
    const QList<QByteArray> lines = bytes.toByteArray().split('\n');
    bool ok = false;
    LockRecord record;
    record.pid = lines.front().toLongLong(&ok);
    if (!ok || record.pid <= 0) return std::nullopt;
    QByteArray* const fields[] = {&record.program, &record.host, &record.hostId, &record.bootId};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (i <= 4)
            *fields[i - 1] = lines[i];
        else if (std::optional<RecordedTemporary> temporary = temporaryOf(lines[i]))
            record.temporaries.push_back(std::move(*temporary));
    }
    return record;
}

bool ownerIsGone(const LockRecord& record) {
#ifdef Q_OS_UNIX
    if (!onThisMachine(record)) return false;
    // Started again since: every process of before is gone.
    if (!record.bootId.isEmpty() && record.bootId != QSysInfo::bootUniqueId()) return true;
    if (::kill(pid_t(record.pid), 0) != 0 && errno == ESRCH) return true;
    // The number may have gone to another program since. As QLockFile
    // judges it, a process whose program cannot be read (another user's) is
    // not the one that took the lock; an instance that still holds it keeps
    // it by its flock all the same.
    if (!QFile::exists(QStringLiteral("/proc/self/exe"))) return false;
    return programOf(record.pid) != record.program;
#else
    Q_UNUSED(record);
    return false;
#endif
}

}  // namespace kavrel
