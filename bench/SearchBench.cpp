// BM_Search/<finder>/<vocabulary>/<minlen>: one word search of a board line,
// by the plain scan (plain) and by the prefix tree (index), on the same lines.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchVocabularies.h"
#include "game/WordFinder.h"
#include "game/WordIndex.h"

namespace kavrel::bench {

namespace {

// The number of lines the loop cycles through.
constexpr std::size_t kLines = 4096;

// Finder must be constructible from a Vocabulary and provide find(line, minLength) returning a
// WordMatch that can be tested as a bool.
template <typename Finder>
void searchLines(benchmark::State& state, const std::string& vocabulary, int minLength) {
    const Vocabulary* words = loadedWords(vocabulary);
    if (!words) {
        state.SkipWithError(("no vocabulary file for " + vocabulary).c_str());
        return;
    }
    // Each instantiation builds its own static copy once; the fixed seed inside boardLines makes
    // the plain and index copies identical.
    static const std::vector<std::string> lines = boardLines(kLines);
    // The finder is built before the loop, so building the index is not timed.
    const Finder finder(*words);
    std::size_t next = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const WordMatch match = finder.find(lines[next], minLength);
        benchmark::DoNotOptimize(match);
        found += match ? 1 : 0;
        next = (next + 1) % kLines;
    }
    // The share of searches that found a word, as a percentage; 1,024 finds in 4,096 iterations
    // shows 25.
    state.counters["found%"] = benchmark::Counter(100.0 * static_cast<double>(found) /
                                                  static_cast<double>(state.iterations()));
}

const bool registered = [] {
    for (const std::string& vocabulary : vocabularyNames())
        for (int minLength : {3, 4}) {
            const std::string suffix = vocabulary + "/" + std::to_string(minLength);
            benchmark::RegisterBenchmark(("BM_Search/plain/" + suffix).c_str(),
                                         searchLines<PlainScan>, vocabulary, minLength);
            benchmark::RegisterBenchmark(("BM_Search/index/" + suffix).c_str(),
                                         searchLines<WordIndex>, vocabulary, minLength);
        }
    return true;
}();

}  // namespace

}  // namespace kavrel::bench
