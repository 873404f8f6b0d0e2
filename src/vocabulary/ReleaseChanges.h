#pragma once
// The change file shipped beside each vocabulary ("Deutsch.changes",
// "English.changes"): for each release, the words the shipped vocabulary
// gained and lost since the release before. Encoded like the vocabularies:
//
//   # a comment
//   [1.1]          the section of release 1.1; sections oldest first
//   +WORD          a word release 1.1 added
//   -WORD          a word it removed

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vocabulary/ReleaseVersion.h"

namespace kavrel {

// What one release changed, as one step: no word is both added and removed.
struct ReleaseSection {
    ReleaseVersion version;
    std::vector<std::string> removed;
    std::vector<std::string> added;  // in the order the file names them
};

// The sections of a change file's text (Windows-1252; a file saved as UTF-8
// is read in the code page first, as the vocabularies are), oldest first.
// A word named twice in one section counts as its last line says.
std::vector<ReleaseSection> parseReleaseChanges(std::string_view text);

// The newest release the text has a section of, found by its section
// headers alone: what start-up compares with the player's marker before it
// reads anything more. Nothing when there is no section.
std::optional<ReleaseVersion> newestRelease(std::string_view text);

}  // namespace kavrel
