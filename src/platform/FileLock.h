#pragma once
// Two instances of the game in one folder must never both rewrite a file from
// the same old content: the second write would drop the first one's change.
// So each read, change and write of a shared file holds a lock: the file
// "<name>.lock" beside it, made only if no such file exists, holding the
// record of the instance that made it (LockRecord.h) and a flock(2) for as
// long as that instance holds it.
//
// A lock left behind by an instance that was killed is taken over: at once
// when that instance ran on this machine and is gone, whoever owned it (a run
// under sudo, say), otherwise once the lock is older than any rewrite takes.
// Whatever else stands under the lock's name (a FIFO, a device, a link, a
// folder, a file that cannot be read, is too large to be a lock or cannot be
// removed although left behind) fails the write at once: the game never
// waits for it, never reads more than the first few hundred bytes of it and
// never removes it.
//
// Written by hand rather than on QLockFile, which gives none of that: it
// opens an existing lock as any file and reads it line by line without a
// bound (a FIFO blocks the game for good, a link to /dev/zero is read until
// memory runs out), opens a lock it takes over for writing (so another
// user's is never removed), and its own tryLock() spins on a lock it cannot
// remove. The record and the flock are QLockFile's, so an instance of an
// earlier release, which uses QLockFile, and this one still take turns.

#include <QString>
#include <functional>

namespace kavrel {

// Called again and again while another instance holds the lock; each call
// waits a moment (a window keeps painting meanwhile). Empty: sleeps.
using WhileWaiting = std::function<void()>;

enum class LockOutcome {
    Taken,
    // Another instance held the lock for the whole wait of 15 seconds.
    Busy,
    // No lock can be had here, at once: no lock file can be made (a
    // read-only folder, a full disk), or what stands under its name is no
    // lock the game can use or take over.
    Unusable,
};

class FileLock {
  public:
    // The lock of the file at `path`; not taken yet.
    explicit FileLock(const QString& path);
    // Lets the lock go, if it was taken.
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock, waiting while another instance holds it (calling
    // `whileWaiting`), at most 15 seconds. Held until the FileLock goes.
    [[nodiscard]] LockOutcome take(const WhileWaiting& whileWaiting = {});
    [[nodiscard]] bool lock(const WhileWaiting& whileWaiting = {}) {
        return take(whileWaiting) == LockOutcome::Taken;
    }

    // Notes in the lock that a write of the file at `path` has its new
    // content in the open file `fd`, which may get a name of its own before it
    // takes the file's place: should the write be killed, whoever takes the
    // lock over removes that file, and only that file. Does nothing while the
    // lock is not held, or when the lock holds as many notes as it can.
    void recordTemporary(const QString& path, int fd);

  private:
    enum class Attempt { Taken, Held, Again, Unusable };
    Attempt attempt();
    bool claim(int fd);

    QString path_;
    int fd_ = -1;
    qint64 written_ = 0;
};

// Removes the lock file at `lockPath` (a FileLock's "<name>.lock", or a
// removal lock "<name>.lock.rmlock" of QLockFile) when the instance that made
// it is gone, together with the temporary files recorded in it that are
// still there under their names of their own. Returns how many files went.
// Anything else under that name stays.
int removeLeftBehindLock(const QString& lockPath);

}  // namespace kavrel
