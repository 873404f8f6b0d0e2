#pragma once
// The vocabularies the benchmarks run on, and the board lines they search.
//   de, en        the shipped data/Deutsch.ix and data/English.ix
//   synthetic1m   1,000,000 made-up words (tools/synthvocab), written once
//                 per run to a temporary file
// A vocabulary whose file is missing is skipped, not failed.

#include <string>
#include <vector>

#include "game/Vocabulary.h"

namespace kavrel::bench {

// The names as they appear in the benchmark names: de, en, synthetic1m.
const std::vector<std::string>& vocabularyNames();

// The file of a vocabulary, made on first use for synthetic1m; a name with a
// slash is taken as the path of a file. Empty when the file cannot be had.
std::string vocabularyPath(const std::string& name);

// The words of the vocabulary, loaded once by the game's own loader; nullptr
// when the file is missing or does not load.
const Vocabulary* loadedWords(const std::string& name);

// `count` board lines of 13 signs with the letter odds of the German draw and
// about 30% blanks, the same in every run.
std::vector<std::string> boardLines(std::size_t count);

}  // namespace kavrel::bench
