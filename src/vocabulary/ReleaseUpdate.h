#pragma once
// Taking a new release's word changes into the player's own vocabulary. The
// launcher never overwrites the player's copy of a vocabulary, which may hold
// words the player added; it does replace the change file shipped beside it.
// At start-up the game makes the changes of every release that the player's
// copy has not taken in yet, and records the last of them in a marker file,
// so each release's changes are made once.

#include <QDir>
#include <QString>
#include <optional>

#include "game/Language.h"
#include "game/Vocabulary.h"
#include "platform/FileLock.h"

namespace kavrel {

// "Deutsch.changes" / "English.changes": the shipped change file.
QString releaseChangesFileName(Language language);
// "Deutsch.release" / "English.release": the player's marker, one line with
// the version of the last release taken in.
QString releaseMarkerFileName(Language language);

struct ReleaseFiles {
    QString vocabulary;
    QString changes;
    QString marker;
};

// The three files of `language` in `folder`.
ReleaseFiles releaseFilesIn(const QDir& folder, Language language);

enum class ReleaseUpdate {
    // Nothing to take in: no change file, or no release newer than the marker.
    Current,
    // The vocabulary holds the changes (it was written when they changed it)
    // and the marker names the newest release.
    TakenIn,
    // The vocabulary is no text the update can read and write back as it is
    // (NUL bytes, a UTF-16 byte-order mark, UTF-8 that is invalid or holds
    // letters the code page lacks): it is left byte for byte, and the next
    // start tries again.
    Unreadable,
    // With the changes the vocabulary would grow past kMostVocabularyBytes,
    // which no start could load: nothing is written.
    TooLarge,
    // The lock could not be had, the vocabulary could not be read or
    // written, or the marker could not be written. Nothing is lost: the
    // vocabulary is the old one or the new one, and the next start tries
    // again.
    Failed,
};

// Makes the changes of every release in the change file newer than the
// marker, oldest first, to the player's vocabulary: one atomic write of the
// vocabulary (none when nothing changed), then one of the marker, all under
// the vocabulary's lock. When the marker is missing or unreadable, the
// releases the vocabulary holds already are told from its words
// (sectionsHeld), so a lost marker never takes a word out again that the
// player put back. A kill between the two writes leaves the old marker, and
// the next start makes the same changes again, which changes nothing. When
// the marker is current only the marker and the change file are read.
ReleaseUpdate takeInReleaseChanges(const ReleaseFiles& files,
                                   const WhileWaiting& whileWaiting = {});

// The vocabulary of `language` as start-up reads it: the release changes in
// the working directory taken in first (a failure there shows no box: the
// read reports what it must; a vocabulary the update leaves alone is named on
// stderr), then readVocabulary.
std::optional<Vocabulary> readUpdatedVocabulary(Language language);

}  // namespace kavrel
