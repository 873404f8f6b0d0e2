#pragma once
// Adding a word to the vocabulary file, without any window: the normalising of
// the typed answer, the tests in their order, and the rewrite of the file that
// puts the new word at its place. The window asks, shows the message that
// belongs to the answer, and calls these.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/Vocabulary.h"
#include "platform/FileLock.h"

namespace kavrel {

// Blanks (the space character only) removed at both ends, then every
// character turned into its capital, one for one: a to z, ä ö ü and the other
// letters of the code page that have a capital in it. ß stays ß.
QString normaliseNewWord(const QString& answer);

// The answer of the tests, in the order they are made; the first that fires
// decides. Lengths count characters.
enum class WordCheck {
    TooLong,      // 11 characters or more
    TooShort,     // 2 characters or fewer (also 0)
    HoldsBlank,   // a space inside
    HoldsHyphen,  // a "-"
    HoldsSharpS,  // a "ß"
    // A character that Windows-1252 cannot carry, a control character (a
    // line break, a tab), or a spelling the field rules cannot read back (a
    // double quote at the start, or one together with a comma). Such a word
    // would reach the file changed or spread over lines, so it is refused
    // like the rules above refuse theirs.
    Unwritable,
    AlreadyKnown,  // equals a loaded word, byte for byte
    Accepted,
};

struct CheckedWord {
    WordCheck check = WordCheck::Accepted;
    std::string bytes;  // the word in Windows-1252 when Accepted
};

// Whether the vocabulary loaded at start holds a word, byte for byte.
using KnownWord = std::function<bool(std::string_view)>;

// Tests the normalised `word` against the rules and the vocabulary loaded at
// start (a word added earlier in this run is not in it and passes).
CheckedWord checkNewWord(const QString& word, const KnownWord& known);
CheckedWord checkNewWord(const QString& word, const Vocabulary& known);

// The new text of a vocabulary file: every field of `oldText` in its old
// order, one per line with CR LF, and `word` (Windows-1252) exactly once:
// directly before the first word of the same length that sorts after it by
// character codes, else directly after the last word of its length, else at
// the end. Nothing when some field cannot be written back as it was read.
std::optional<std::string> textWithWord(std::string_view oldText, std::string_view word);

enum class AddWordResult {
    Added,
    // The file holds the word already (added earlier in this run, say): it is
    // left as it is.
    AlreadyInFile,
    // With the word the file would grow past kMostVocabularyBytes, which no
    // start could load: it is left as it is.
    TooLarge,
    // The file is missing or unreadable, or cannot be replaced; the old file
    // is then untouched and no temporary file is left.
    Failed,
};

// Rewrites the vocabulary file at `path` with `word` at its place
// (textWithWord), replacing the file atomically, unless one of its words
// equals `word` byte for byte; a file that a text editor saved as UTF-8 is
// written in Windows-1252 (utf8AsCp1252). The whole change holds the lock of
// the file, so that a word another instance of the game adds at the same
// time is not lost (FileLock; `whileWaiting` while the other holds it).
// Failed when the lock cannot be had, the file is missing, unreadable or
// larger than kMostVocabularyBytes, or cannot be replaced; TooLarge, before
// anything is written, when the new file would be larger than that.
[[nodiscard]] AddWordResult addWordToFile(const QString& path, std::string_view word,
                                          const WhileWaiting& whileWaiting = {});

}  // namespace kavrel
