#include "platform/Leftovers.h"

#include "platform/FileLock.h"

namespace kavrel {

namespace {

// QLockFile took "<lock>.rmlock" while it removed a lock left behind, and
// that lock's own removal lock in turn: a kill may have left any of them.
constexpr int kRemovalLockDepth = 3;

}  // namespace

int removeLeftovers(const QDir& folder, const QStringList& files) {
    int removed = 0;
    for (const QString& file : files) {
        const QString lock = folder.filePath(file + QStringLiteral(".lock"));
        // The deepest removal lock first: each guarded the one it is named after.
        for (int depth = kRemovalLockDepth; depth >= 0; --depth)
            removed += removeLeftBehindLock(lock + QStringLiteral(".rmlock").repeated(depth));
    }
    return removed;
}

}  // namespace kavrel
