#pragma once
// Releases' changes made to the words of a player's vocabulary.

#include <span>
#include <string_view>
#include <vector>

#include "vocabulary/ReleaseChanges.h"

namespace kavrel {

// Makes the changes of `sections`, oldest first, each as one step: removes
// every word equal to one the section removed, where it stands, then adds
// each word the section added that `words` lacks, at its place by the rule
// of adding a word (placeOfNewWord), one after the other in the section's
// order. Every other word keeps its order. The views added point into
// `sections`. True when `words` changed. Making the same sections again
// changes nothing.
//
// In time linear in the words and the changes, however many sections there
// are: only where a length's old words stand out of order (a list sorted by
// hand) does a removal look at the words of that length around it.
bool applyReleaseSections(std::vector<std::string_view>& words,
                          std::span<const ReleaseSection> sections);

inline bool applyReleaseSection(std::vector<std::string_view>& words,
                                const ReleaseSection& section) {
    return applyReleaseSections(words, std::span(&section, 1));
}

}  // namespace kavrel
