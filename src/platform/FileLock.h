#pragma once
// Two instances of the game in one folder must never both rewrite a file from
// the same old content: the second write would drop the first one's change.
// So each read, change and write of a shared file holds a lock: the file
// "<name>.lock" beside it (QLockFile). A lock left behind by an instance that
// crashed is taken over: at once when that instance ran on this machine,
// otherwise once the lock is older than any rewrite takes.

#include <QLockFile>
#include <QString>
#include <functional>

namespace kavrel {

// Called again and again while another instance holds the lock; each call
// waits a moment (a window keeps painting meanwhile). Empty: sleeps.
using WhileWaiting = std::function<void()>;

class FileLock {
  public:
    // The lock of the file at `path`; not taken yet.
    explicit FileLock(const QString& path);

    // Takes the lock, waiting while another instance holds it. False when it
    // cannot be had: no lock file can be made there (a read-only folder), or
    // the other instance still holds it after 15 seconds. Held until the
    // FileLock goes.
    [[nodiscard]] bool lock(const WhileWaiting& whileWaiting = {});

  private:
    bool leftHalfMade() const;

    QLockFile file_;
};

}  // namespace kavrel
