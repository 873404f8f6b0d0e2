#pragma once
// The vocabulary file of a language: one word per field, file order is the
// order in which the word search tries the words. Loading never shows a box;
// the caller decides what a failure means.

#include <QString>
#include <optional>

#include "game/Language.h"
#include "game/Vocabulary.h"
#include "platform/TextFile.h"

namespace kavrel {

// "English.ix" for English, "Deutsch.ix" otherwise: a bare name, so it lies in
// the working directory.
QString vocabularyFileName(Language language);

// The largest vocabulary file the game reads: 64 MiB, some five million
// words, twenty times the shipped German list and more than the full-form
// dictionary of any language holds. Such a file loads with its search index
// in under a second and about 190 MiB; a larger one is refused at once,
// before a byte of it is read, instead of filling the memory for minutes.
inline constexpr qint64 kMostVocabularyBytes = qint64(64) << 20;

struct VocabularyLoad {
    Vocabulary words;  // every field of the file in file order, as read (bytes)
    // Missing: no such file. Unreadable: not a regular file, a read failed,
    // or the words do not fit in memory. TooLarge: more than
    // kMostVocabularyBytes.
    FileError error = FileError::None;
    bool ok() const { return error == FileError::None; }
};

// Loads every field of the file at `path` in file order, by the field rule
// of the text files. Words are neither checked nor changed: a word in small
// letters is loaded too. A file that a text editor saved as UTF-8 is read in
// the code page of the tiles first (utf8AsCp1252). An empty file is no
// failure: no words.
VocabularyLoad loadVocabulary(const QString& path);

// The vocabulary of `language` from its file in the working directory;
// nothing when it cannot be loaded.
std::optional<Vocabulary> readVocabulary(Language language);

}  // namespace kavrel
