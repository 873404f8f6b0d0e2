#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "platform/FileLock.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kavrel {

namespace {

faults::FileFault injectedFault = faults::FileFault::None;

bool faulty(faults::FileFault step) {
    return injectedFault == step;
}

// After a rename the new directory entry may still be only in memory; a power
// cut could then bring back the old entry or an empty file. Flushing the
// directory makes the replacement durable. Best effort: the file itself is
// already complete, so a directory that cannot be flushed is no failure.
void syncDirectoryOf(const QString& path) {
    if (faulty(faults::FileFault::DirectorySync)) return;
#ifdef Q_OS_UNIX
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(path);
#endif
}

// The written bytes out of Qt's buffer and onto the disk.
bool syncToDisk(QSaveFile& file) {
    if (!file.flush()) return false;
#ifdef Q_OS_UNIX
    return ::fdatasync(file.handle()) == 0;
#else
    return true;
#endif
}

// A write never puts a regular file in the place of anything else. QSaveFile
// follows a link and renames its new file over whatever the link points to,
// a device node even.
bool replaceable(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) return info.isFile();
    return !info.exists() || info.isFile();
}

// The file's bytes from `from` up to `limit` of them; with `whole`, TooLarge
// when there are more. Buffer is QByteArray or std::string.
template <typename Buffer>
Read<Buffer> readUpTo(const QString& path, qint64 limit, bool whole, qint64 from = 0) {
    const QFileInfo info(path);
    if (!info.exists()) return {{}, FileError::Missing};
    if (!info.isFile() || faulty(faults::FileFault::Read)) return {{}, FileError::Unreadable};
    if (whole && info.size() > limit) return {{}, FileError::TooLarge};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {{}, FileError::Unreadable};
    if (from > 0 && !file.seek(std::min(from, file.size()))) return {{}, FileError::Unreadable};
    // One byte past the limit tells a whole read that the file holds more.
    const qint64 wanted = whole ? limit + 1 : limit;
    // One read into a buffer of the file's size: readAll() would grow its
    // buffer to the next power of two, copying on the way.
    Buffer bytes;
    bytes.resize(static_cast<decltype(bytes.size())>(
        std::clamp(file.size() - file.pos(), qint64(0), wanted)));
    const qint64 got = file.read(bytes.data(), qint64(bytes.size()));
    if (got < 0) return {{}, FileError::Unreadable};
    bytes.resize(static_cast<decltype(bytes.size())>(got));
    // Whatever the size did not tell (a file that grew meanwhile) is read on
    // in small steps, never past the limit.
    char step[4096];
    while (qint64(bytes.size()) < wanted) {
        const qint64 n =
            file.read(step, std::min<qint64>(sizeof step, wanted - qint64(bytes.size())));
        if (n <= 0) break;
        bytes.append(step, static_cast<decltype(bytes.size())>(n));
    }
    if (file.error() != QFileDevice::NoError) return {{}, FileError::Unreadable};
    if (whole && qint64(bytes.size()) > limit) return {{}, FileError::TooLarge};
    return {std::move(bytes), FileError::None};
}

}  // namespace

namespace faults {
void injectFileFault(FileFault fault) {
    injectedFault = fault;
}
}  // namespace faults

FileBytes readWholeFile(const QString& path, qint64 limit) {
    return readUpTo<QByteArray>(path, limit, true);
}

TextBytes readWholeFileText(const QString& path, qint64 limit) {
    return readUpTo<std::string>(path, limit, true);
}

FileBytes readFileStart(const QString& path, qint64 limit, qint64 from) {
    return readUpTo<QByteArray>(path, limit, false, from);
}

bool writeFileAtomically(const QString& path, std::string_view bytes, FileLock* heldLock) {
    // QSaveFile writes a temporary file in the same directory, flushes it to
    // disk and renames it over the target; until commit() the target is
    // untouched, and a QSaveFile destroyed uncommitted removes its temporary
    // file.
    if (!replaceable(path)) return false;
    QSaveFile file(path);
    if (faulty(faults::FileFault::Open) || !file.open(QIODevice::WriteOnly)) return false;
    // Nameless where the file system allows, the new content gets a name of
    // its own before it takes the file's place; a kill then leaves it there.
    if (heldLock) heldLock->recordTemporary(path, file.handle());
    const qint64 size = qint64(bytes.size());
    if (faulty(faults::FileFault::Write) || file.write(bytes.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    // QSaveFile::commit() flushes to disk too but ignores a failure there, and
    // would then put a file that may not be on the disk in place of one that
    // is: a power cut could lose both. So flush first and give up on failure.
    if (faulty(faults::FileFault::Sync) || !syncToDisk(file)) {
        file.cancelWriting();
        return false;
    }
    if (faulty(faults::FileFault::Commit) || !file.commit()) return false;
    syncDirectoryOf(path);
    return true;
}

bool deleteFile(const QString& path) {
    return QFileInfo(path).isFile() && QFile::remove(path);
}

bool renameFile(const QString& from, const QString& to) {
    return !QFileInfo::exists(to) && QFile::rename(from, to);
}

}  // namespace kavrel
