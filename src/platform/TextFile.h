#pragma once
// The game's files as whole files: read at once, written at once. A whole-file
// write never leaves the old file half-replaced: the new bytes go to a
// temporary file beside it, which takes the old file's place only once it is
// complete and on disk.

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace kavrel {

class FileLock;

enum class FileError {
    None,
    Missing,     // no file of that name
    Unreadable,  // not a regular file (a directory, say), or a read failed
    TooLarge,    // more bytes than the reader takes
};

template <typename Buffer>
struct Read {
    Buffer bytes;
    FileError error = FileError::None;
    bool ok() const { return error == FileError::None; }
};
using FileBytes = Read<QByteArray>;
using TextBytes = Read<std::string>;

// The whole content of the file at `path`. TooLarge, without reading it,
// when it holds more than `limit` bytes.
FileBytes readWholeFile(const QString& path, qint64 limit);
// The same in a buffer that a reader of the standard library can take over.
TextBytes readWholeFileText(const QString& path, qint64 limit);

// The first `limit` bytes of the file at `path` (all of it when shorter), for
// a reader that uses only the start of a file whatever its size; from byte
// `from` on when given (nothing when the file is shorter).
FileBytes readFileStart(const QString& path, qint64 limit, qint64 from = 0);

// Replaces (or creates) the file at `path` with exactly `bytes`, atomically.
// Only a regular file is ever replaced: a link to one is followed (the file it
// points to is replaced and the link stays); a link to anything else, a
// dangling link, a device, a FIFO or a directory fails the write.
// On failure returns false; the old file is then untouched and no temporary
// file is left behind. A write under `heldLock` (the lock of this file, or of
// the file it belongs with) records its temporary file in it, so that what a
// kill leaves of the write can be found and removed (FileLock).
[[nodiscard]] bool writeFileAtomically(const QString& path, std::string_view bytes,
                                       FileLock* heldLock = nullptr);

// Fails when there is no such file.
bool deleteFile(const QString& path);
// Fails when `from` is missing or `to` exists already.
bool renameFile(const QString& from, const QString& to);

namespace faults {

// Makes every file operation of one kind fail as a broken disk would, until
// cleared with FileFault::None. Only for tests of the failure paths.
enum class FileFault {
    None,
    Read,    // readWholeFile, readFileStart
    Open,    // writeFileAtomically: the temporary file cannot be created
    Write,   // writeFileAtomically: writing the bytes fails
    Sync,    // writeFileAtomically: the bytes cannot be flushed to the disk
    Commit,  // writeFileAtomically: the temporary file cannot take the name
    // writeFileAtomically: the directory cannot be flushed after the file
    // took its name. The new file is complete by then, so this is no failure.
    DirectorySync,
};
void injectFileFault(FileFault fault);

// Sets a fault for one scope.
class ScopedFileFault {
  public:
    explicit ScopedFileFault(FileFault fault) { injectFileFault(fault); }
    ~ScopedFileFault() { injectFileFault(FileFault::None); }
    ScopedFileFault(const ScopedFileFault&) = delete;
    ScopedFileFault& operator=(const ScopedFileFault&) = delete;
};

}  // namespace faults
}  // namespace kavrel
