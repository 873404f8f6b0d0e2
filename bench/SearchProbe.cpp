// kavrel_search_probe <plain|index> <vocabulary name or file> <minlen> <lines>
// Searches that many board lines (the benchmark's lines) and nothing else
// worth counting, so that callgrind, collecting only inside searchAll, gives
// the instructions of the searches alone. See bench/callgrind.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "BenchVocabularies.h"
#include "game/WordFinder.h"
#include "game/WordIndex.h"

namespace kavrel::bench {

[[gnu::noinline]] std::size_t searchAll(const WordFinder& finder,
                                        const std::vector<std::string>& lines, int minLength) {
    std::size_t found = 0;
    for (const std::string& line : lines) found += finder.find(line, minLength) ? 1 : 0;
    return found;
}

}  // namespace kavrel::bench

int main(int argc, char** argv) {
    using namespace kavrel;
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <plain|index> <vocabulary> <minlen> <lines>\n", argv[0]);
        return 2;
    }
    const std::string finderName = argv[1];
    const Vocabulary* words = bench::loadedWords(argv[2]);
    if (!words) {
        std::fprintf(stderr, "no vocabulary %s\n", argv[2]);
        return 1;
    }
    std::unique_ptr<WordFinder> finder;
    if (finderName == "plain") finder = std::make_unique<PlainScan>(*words);
    if (finderName == "index") finder = std::make_unique<WordIndex>(*words);
    if (!finder) return 2;
    const auto lines = bench::boardLines(std::strtoul(argv[4], nullptr, 10));
    const std::size_t found = bench::searchAll(*finder, lines, std::atoi(argv[3]));
    std::printf("%s %s min %s: %zu of %zu lines hold a word\n", argv[1], argv[2], argv[3], found,
                lines.size());
    return 0;
}
