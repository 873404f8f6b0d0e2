#pragma once
// A vocabulary file's text as a list of words and back: what every rewrite of
// the file (adding a word, taking in a release's changes) reads and writes,
// and the order rule that gives a new word its place.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrel {

// Every field of `text` in file order, as TextReader reads them; views into
// `text`.
std::vector<std::string_view> vocabularyFields(std::string_view text);

// The words one per line with CR LF, each written so that it reads back as
// it is (a word with a comma is quoted). Nothing when some word cannot be
// written back as it was read.
std::optional<std::string> vocabularyText(const std::vector<std::string_view>& words);

// True when `word` sorts before `other` by character codes. Bytes compare
// unsigned, so Ä Ö Ü (0xC4, 0xD6, 0xDC) come after Z.
bool sortsBefore(std::string_view word, std::string_view other);

// Where a new word goes among `words`: directly before the first word of the
// same length that sorts after it, else directly after the last word of its
// length, else at the end.
std::size_t placeOfNewWord(const std::vector<std::string_view>& words, std::string_view word);

}  // namespace kavrel
