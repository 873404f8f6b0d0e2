#include "platform/BackupFile.h"

#include <QFile>
#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kavrel {

namespace {

// Enough for years of damaged tables; beyond that the file is not kept and
// so not replaced either.
constexpr int kMostBackups = 999;

QString backupName(const QString& path, int n) {
    return n == 1 ? path + QStringLiteral(".bak") : QStringLiteral("%1.%2.bak").arg(path).arg(n);
}

enum class Kept { Yes, NameTaken, No };

// Written with the system calls because Qt's QFile::link makes a symbolic
// link, and QFile::rename falls back to copying the file, which for a file
// of many gigabytes would take minutes.
Kept keepUnder(const QString& path, const QString& name) {
#ifdef Q_OS_UNIX
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(name);
    // A second name for the file: the file stays in its place until the new
    // one replaces it.
    if (::linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) == 0)
        return Kept::Yes;
    if (errno == EEXIST) return Kept::NameTaken;
#ifdef Q_OS_LINUX
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return Kept::Yes;
    if (errno == EEXIST) return Kept::NameTaken;
#endif
#else
    Q_UNUSED(path);
    Q_UNUSED(name);
#endif
    return Kept::No;
}

}  // namespace

std::optional<QString> keepAsBackup(const QString& path) {
    for (int n = 1; n <= kMostBackups; ++n) {
        const QString name = backupName(path, n);
        switch (keepUnder(path, name)) {
            case Kept::Yes:
                return name;
            case Kept::NameTaken:
                continue;
            case Kept::No:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace kavrel
