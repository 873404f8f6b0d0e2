// synthvocab [words [seed]]: writes a synthetic vocabulary file to standard
// output, 1,000,000 words by default.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "SynthVocab.h"

int main(int argc, char** argv) {
    const std::size_t words = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1'000'000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1;
    const std::string file = kavrel::syntheticVocabulary(words, seed);
    return std::fwrite(file.data(), 1, file.size(), stdout) == file.size() ? 0 : 1;
}
