#pragma once
// A vocabulary against the releases of a change file: which of them it holds
// already, judged from its words when no marker tells.

#include <span>
#include <string_view>
#include <vector>

#include "vocabulary/ReleaseChanges.h"

namespace kavrel {

// How many of `sections` (oldest first) the list `words` holds: of the counts
// 0 to sections.size(), the one after which the most words the sections name
// stand as the sections leave them (a word a section added there, a word it
// removed gone, a word a later section adds not yet there, one it removes
// still there); of equal counts the largest, so that a word a player added
// back after a release removed it is not removed again on a mere tie. Time
// linear in the words and the changes.
std::size_t sectionsHeld(const std::vector<std::string_view>& words,
                         std::span<const ReleaseSection> sections);

}  // namespace kavrel
