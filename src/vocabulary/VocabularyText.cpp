/*
 * Turns a vocabulary text into views of its fields through TextReader, and turns a word list back
 * into CR LF lines through TextWriter. placeOfNewWord scans every word but compares only those of
 * the new word's length, using sortsBefore.
 */
#include "vocabulary/VocabularyText.h"

#include <algorithm>

#include "platform/TextReader.h"
#include "platform/TextWriter.h"

namespace kavrel {

std::vector<std::string_view> vocabularyFields(std::string_view text) {
    std::vector<std::string_view> words;
    TextReader reader(text);
    while (auto field = reader.readField()) words.push_back(*field);
    return words;
}

std::optional<std::string> vocabularyText(const std::vector<std::string_view>& words) {
    TextWriter out;
    for (std::string_view w : words) {
        // A word read from a quoted field (it held a comma, say) is quoted
        // again, so the next start reads the same words.
        const std::optional<std::string> text = fieldText(w);
        if (!text) return std::nullopt;
        out.printLine(*text);
    }
    return out.bytes();
}

bool sortsBefore(std::string_view word, std::string_view other) {
    return std::lexicographical_compare(
        word.begin(), word.end(), other.begin(), other.end(), [](char a, char b) {
            return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
        });
}

std::size_t placeOfNewWord(const std::vector<std::string_view>& words, std::string_view word) {
    std::optional<std::size_t> afterLastOfLength;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].size() != word.size()) continue;
        // Example: among AST, BAUM, HAUS, ZELT, the word MAUS first sorts before ZELT and goes at
        // index 3; an equal word does not sort before, so the new word lands after it.
        if (sortsBefore(word, words[i])) return i;
        afterLastOfLength = i + 1;
    }
    return afterLastOfLength.value_or(words.size());
}

}  // namespace kavrel
