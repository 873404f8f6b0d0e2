#pragma once
// One release's changes made to the words of a player's vocabulary.

#include <string_view>
#include <vector>

#include "vocabulary/ReleaseChanges.h"

namespace kavrel {

// Removes every word equal to one the section removed, where it stands, then
// adds each word the section added that `words` lacks, at its place by the
// rule of adding a word (placeOfNewWord), one after the other in the
// section's order. Every other word keeps its order. The views added point
// into `section`. True when `words` changed. Making the same section again
// changes nothing.
bool applyReleaseSection(std::vector<std::string_view>& words, const ReleaseSection& section);

}  // namespace kavrel
