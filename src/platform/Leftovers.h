#pragma once
// What writes of the game leave behind when the game is killed in the middle
// of one: the lock of the write ("<file>.lock", FileLock), and where the file
// system has no nameless temporary files, the new content under a name of
// its own, "<file>." and six random letters, until it takes the file's place.
// Both would stay for ever; the next write of that file takes the lock over
// and removes them, and so does the next start.
//
// Only what the game can show it left goes: a lock whose record names an
// instance that is gone, and the temporary files that instance recorded in
// it. A file of the player's stays whatever its name, even one named like a
// temporary file ("Kavrel.top.MyCopy").

#include <QDir>
#include <QStringList>

namespace kavrel {

// Removes from `folder` the locks of the files named `files` that were left
// behind ("<file>.lock", and the removal locks "<file>.lock.rmlock" that
// earlier releases took with QLockFile), with the temporary files recorded in
// them. Locks of instances that still run, and everything else, stay.
// Returns how many files went.
int removeLeftovers(const QDir& folder, const QStringList& files);

}  // namespace kavrel
