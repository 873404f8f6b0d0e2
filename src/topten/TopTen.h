#pragma once
// The Top 10 file "Kavrel.top": a count line, then one line per entry of
// name, words and score. Readers take what a damaged file still holds;
// the writer always writes a valid table, atomically.

#include <QString>
#include <vector>

#include "platform/FileLock.h"

namespace kavrel {

inline constexpr int kTopTenSize = 10;

// "Kavrel.top": a bare name, so it lies in the working directory.
QString topTenFileName();

// One entry, as texts exactly as read or written.
struct TopTenEntry {
    QString name;
    QString wordsFound;
    QString score;
    friend bool operator==(const TopTenEntry&, const TopTenEntry&) = default;
};

using TopTenTable = std::vector<TopTenEntry>;

// The end of a game takes the count from the first field of the file, the
// view from the whole first line; for a file this program wrote both agree.
enum class CountFrom { FirstField, FirstLine };

// The entries of the file at `path`, in file order: N is the numeric value of
// the count, as a whole number, then N entries of three fields are read.
// A UTF-8 byte-order mark (the text after it is then read as UTF-8 where it
// is valid), blank lines before the count and tabs before the number are
// passed over, the blank lines for up to 16 MiB. Only the count line and at
// most 10 entries are read, within the first megabyte from the count line.
// Never fails: no file, an empty one or one without a number give no entries;
// a count above 10 reads at most 10, a negative count none, and an entry cut
// off by the end of the file is dropped with everything after it.
TopTenTable readTopTen(const QString& path, CountFrom countFrom = CountFrom::FirstField);

// readTopTen for the end of a game, which rewrites the file from what it
// read: `readable` is false when a file stands at `path` that could not be
// read (a read error, no right to read it, a directory), and then the table
// it holds must not be replaced by one that never saw it. No file at all is
// readable: it counts as a table of no entries. `recognised` is false when
// the file holds something but no count (no number, or a negative one):
// such a file is no table, and replacing it would lose what it holds.
// `complete` is false when the count promises entries that could not be read
// (cut off by the end of the file, or lying past the megabyte that is read):
// a table written from what was read would lose them.
struct TopTenRead {
    TopTenTable table;
    bool readable = true;
    bool recognised = true;
    bool complete = true;
};
TopTenRead readTopTenToUpdate(const QString& path, CountFrom countFrom = CountFrom::FirstField);

// True when a game with `score` points enters `table`: it has fewer than 10
// entries, or `score` is at least the score of its last entry.
bool qualifiesForTopTen(const TopTenTable& table, long score);

// `table` with `entry` placed directly before the first entry whose score is
// at most the new score (after all of them when there is none), cut to at
// most 10 entries. A new score equal to old ones goes above them all.
TopTenTable withNewEntry(TopTenTable table, TopTenEntry entry);

// The entry of a finished game: words and score in decimal without blanks.
TopTenEntry makeTopTenEntry(const QString& name, long wordsFound, long score);

// True when the file can carry `name` so that it reads back and shows exactly
// as typed: every character in Windows-1252, no control character (a line
// break would spread the entry over lines and clip it in the view), and no
// double quote where the field rules need quotes around it (at the start, or
// together with a comma or a blank at either end). A name with a comma or
// blanks at its ends is written quoted. The name dialog refuses names for
// which this is false.
bool nameFitsTopTen(const QString& name);

// Replaces the file at `path` with `table` (at most its first 10 entries):
// the count line (" 2 "), then one line per entry (Gast,14,512), CR LF,
// Windows-1252. False when an entry cannot be written (see nameFitsTopTen) or
// the file cannot be replaced; the old file is then untouched. `heldLock`:
// the file's lock, when the caller holds it (see writeFileAtomically).
[[nodiscard]] bool writeTopTen(const QString& path, const TopTenTable& table,
                               FileLock* heldLock = nullptr);

// The rewrite at the end of a game: enters `entry` into the table at `path`
// as the table is now, which another instance of the game in the same folder
// may have changed since it was first read. The whole change holds the lock
// of the file (FileLock; `whileWaiting` while another instance holds it).
// A file that is no table, or whose entries could not all be read (see
// TopTenRead), is kept as "<path>.bak" (or "<path>.2.bak" ..., see
// keepAsBackup) before the new table takes its place.
// False when the table could not be changed: the lock could not be had, the
// file could not be read or kept, or it could not be replaced (writeTopTen);
// the file is then as it was.
[[nodiscard]] bool enterIntoTopTen(const QString& path, const TopTenEntry& entry,
                                   const WhileWaiting& whileWaiting = {});

// Deletes the file at `path` under its lock, as the end of a game writes it
// (`whileWaiting` while another instance holds it); every failure is
// ignored.
void deleteTopTen(const QString& path, const WhileWaiting& whileWaiting = {});

}  // namespace kavrel
