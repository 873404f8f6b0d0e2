// BM_ReadBytes/<vocabulary>: the file read in one fread, the floor of any load.
// BM_Load/<vocabulary>: what start-up pays, the game's loader and the index.
// BM_LoadWords and BM_BuildIndex split BM_Load into its two steps.

#include <benchmark/benchmark.h>

#include <QString>

#include "BenchVocabularies.h"
#include "ReadBytes.h"
#include "game/WordIndex.h"
#include "vocabulary/VocabularyFile.h"

namespace kavrel::bench {

namespace {

// Returns true after marking the benchmark skipped, so the caller returns before its timed loop.
bool skipWithoutFile(benchmark::State& state, const std::string& path, const std::string& name) {
    if (!path.empty()) return false;
    state.SkipWithError(("no vocabulary file for " + name).c_str());
    return true;
}

void readBytes(benchmark::State& state, const std::string& name) {
    const std::string path = vocabularyPath(name);
    if (skipWithoutFile(state, path, name)) return;
    // DoNotOptimize uses the returned byte, so the read stays inside the timed loop.
    for (auto _ : state) benchmark::DoNotOptimize(readBytesOnce(path.c_str()));
}

// words and index pick the timed steps: both for BM_Load, words alone for the loader, and index
// alone for building the index from the cached words of loadedWords.
void load(benchmark::State& state, const std::string& name, bool words, bool index) {
    const std::string path = vocabularyPath(name);
    if (skipWithoutFile(state, path, name)) return;
    const QString file = QString::fromStdString(path);
    // The cached words are needed even when the loader is timed: they give the skip when the file
    // does not load and feed the counters after the loop.
    const Vocabulary* loaded = loadedWords(name);
    if (!loaded) {
        state.SkipWithError(("vocabulary does not load: " + name).c_str());
        return;
    }
    for (auto _ : state) {
        VocabularyLoad load;
        // load is declared inside the loop, so destroying each iteration's words is timed as well.
        if (words) load = loadVocabulary(file);
        const Vocabulary& vocabulary = words ? load.words : *loaded;
        if (index) {
            const WordIndex finder(vocabulary);
            benchmark::DoNotOptimize(finder.nodeCount());
        }
        benchmark::DoNotOptimize(vocabulary.size());
    }
    // The counters come from one untimed build after the loop: word count, tree nodes, and index
    // bytes in millions (1,500,000 bytes shows as 1.5).
    const WordIndex finder(*loaded);
    state.counters["words"] = static_cast<double>(loaded->size());
    state.counters["nodes"] = static_cast<double>(finder.nodeCount());
    state.counters["indexMB"] = static_cast<double>(finder.byteSize()) / 1e6;
}

const bool registered = [] {
    for (const std::string& name : vocabularyNames()) {
        benchmark::RegisterBenchmark(("BM_ReadBytes/" + name).c_str(), readBytes, name);
        benchmark::RegisterBenchmark(("BM_Load/" + name).c_str(), load, name, true, true);
        benchmark::RegisterBenchmark(("BM_LoadWords/" + name).c_str(), load, name, true, false);
        benchmark::RegisterBenchmark(("BM_BuildIndex/" + name).c_str(), load, name, false, true);
    }
    return true;
}();

}  // namespace

}  // namespace kavrel::bench
