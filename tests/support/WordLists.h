#pragma once
// A vocabulary made from words written as strings, and its words back as
// strings, so that tests can state and compare vocabularies plainly.

#include <string>
#include <vector>

#include "game/Vocabulary.h"

namespace kavrel {

inline Vocabulary vocabularyOf(const std::vector<std::string>& words) {
    Vocabulary vocabulary;
    for (const std::string& word : words) vocabulary.add(word);
    return vocabulary;
}

inline std::vector<std::string> wordsOf(const Vocabulary& vocabulary) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < vocabulary.size(); ++i) words.emplace_back(vocabulary[i]);
    return words;
}

}  // namespace kavrel
