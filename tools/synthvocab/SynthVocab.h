#pragma once
// A made-up vocabulary for measuring the word search at sizes no shipped list
// has: random words in the letters of the German draw, with the lengths of
// the German list (3 to 13 letters, most of them 9 to 13), laid out as the
// shipped files are: grouped by length, longest first, each group in
// character-code order, no word twice. Random letters share fewer prefixes
// than real words, so its index is larger than a real list's of that size.

#include <cstddef>
#include <string>

namespace kavrel {

// The bytes of a vocabulary file (Windows-1252, one word per CR LF line)
// holding `words` distinct words; the same seed gives the same file.
std::string syntheticVocabulary(std::size_t words, unsigned seed = 1);

}  // namespace kavrel
