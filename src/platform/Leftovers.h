#pragma once
// The temporary files that writes leave behind when the game is killed in
// the middle of one. Where the file system has nameless temporary files, a
// write leaves nothing; on network and FUSE homes its new content first gets
// a name of its own, "<file>." and six random letters, until it takes the
// file's place, and after a kill nothing would ever remove it. The lock of a
// rewrite ("<file>.lock", FileLock) stays behind too, until the next rewrite
// of that file takes it over.

#include <QDir>
#include <QStringList>
#include <chrono>

namespace kavrel {

// How old a temporary file must be to count as left behind: far longer than
// any write takes, and than the clocks of a network home and of this
// machine may differ.
inline constexpr std::chrono::seconds kLeftoverAge = std::chrono::hours(1);

// Removes from `folder` the leftovers of the files named `files`: regular
// files named "<file>." and six letters, or "<file>.lock" (and the
// ".lock.rmlock" ... of QLockFile's takeover), last changed more than `minAge`
// ago. Six letters that read as a word ("backup", "Backup", "BACKUP") are a
// player's name for a copy, so they stay; the random letters of a write read
// so only now and then, and such a file then stays too. Links, folders and
// every other name stay. Returns how many went.
int removeLeftoverTemporaries(const QDir& folder, const QStringList& files,
                              std::chrono::seconds minAge = kLeftoverAge);

}  // namespace kavrel
