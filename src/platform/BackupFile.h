#pragma once
// Keeping a file that is about to be replaced by one that never saw its
// content (a table the game could not read): it stays beside the new file
// under a name of its own, so nothing a player had is lost.

#include <QString>
#include <optional>

namespace kavrel {

// Gives the content of the file at `path` the first free name of
// "<path>.bak", "<path>.2.bak", "<path>.3.bak" ... in the same folder,
// without copying it, however large it is: a second name for the same
// content, or, where the file system has no such names, the file itself moves
// there. A link is followed: the file it points to is kept. An existing file
// is never replaced. The name taken, or nothing when the file could not be
// kept (then it is where it was).
std::optional<QString> keepAsBackup(const QString& path);

}  // namespace kavrel
