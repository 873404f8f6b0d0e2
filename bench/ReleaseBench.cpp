// BM_ReleaseCurrent: what every start but the first after an upgrade pays
// for the release changes: the marker and the change file's section headers
// read, nothing taken in. The change file holds ten releases of 2,000 changes
// each, more than any release brings.
// BM_ReleaseTakeIn/<vocabulary>: the first start after an upgrade: a release
// that removes every 20th word and adds as many new ones, taken into the
// vocabulary (read, changes made, vocabulary and marker written).
// BM_ReleaseManySections/<n>: the same for a change file of n releases, each
// adding a word and every third removing the word of the one before (a
// player who skipped them all, or a damaged change file), into the German
// list without a marker.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "BenchVocabularies.h"
#include "platform/TextFile.h"
#include "vocabulary/ReleaseUpdate.h"

namespace kavrel::bench {

namespace {

void put(const QString& path, const std::string& bytes) {
    if (!writeFileAtomically(path, bytes)) std::abort();
}

std::string section(int release, const Vocabulary& words, std::size_t every) {
    std::string text = "[1." + std::to_string(release) + "]\r\n";
    for (std::size_t i = 0; i < words.size(); i += every) {
        const std::string word(words[i]);
        text += "-" + word + "\r\n+" + word + "Q\r\n";
    }
    return text;
}

void releaseCurrent(benchmark::State& state) {
    const Vocabulary* words = loadedWords("de");
    if (!words) return state.SkipWithError("no vocabulary file for de");
    QTemporaryDir dir;
    const ReleaseFiles files = releaseFilesIn(QDir(dir.path()), Language::German);
    std::string changes = "# ten releases\r\n";
    const std::size_t every = words->size() / 1000;  // 1,000 words: 2,000 changes
    for (int release = 1; release <= 10; ++release) changes += section(release, *words, every);
    put(files.changes, changes);
    put(files.marker, "1.10\r\n");
    for (auto _ : state)
        if (takeInReleaseChanges(files) != ReleaseUpdate::Current) std::abort();
    state.counters["changeKB"] = double(changes.size()) / 1e3;
}

// The bytes of the shipped list `name`; empty, with the state told, when
// there is none.
std::string shippedList(benchmark::State& state, const std::string& name) {
    QFile shipped(QString::fromStdString(vocabularyPath(name)));
    if (!shipped.open(QIODevice::ReadOnly)) {
        state.SkipWithError(("no vocabulary " + name).c_str());
        return {};
    }
    return shipped.readAll().toStdString();
}

// Each round: `list` with no marker and `changes` beside it, taken in.
void takeInEachRound(benchmark::State& state, const std::string& list, const std::string& changes) {
    QTemporaryDir dir;
    const ReleaseFiles files = releaseFilesIn(QDir(dir.path()), Language::German);
    put(files.changes, changes);
    for (auto _ : state) {
        state.PauseTiming();
        put(files.vocabulary, list);
        QFile::remove(files.marker);
        state.ResumeTiming();
        if (takeInReleaseChanges(files) != ReleaseUpdate::TakenIn) std::abort();
    }
}

void releaseTakeIn(benchmark::State& state, const std::string& name) {
    const std::string list = shippedList(state, name);
    const Vocabulary* words = loadedWords(name);
    if (list.empty() || !words) return;
    takeInEachRound(state, list, section(1, *words, 20));
    state.counters["changes"] = double(2 * ((words->size() + 19) / 20));
}

std::string manySections(int releases) {
    std::string text;
    for (int j = 1; j <= releases; ++j) {
        const std::string release = std::to_string(j);
        text.append("[1.").append(release).append("]\r\n+QX").append(release).append("\r\n");
        if (j % 3 == 0) text.append("-QX").append(std::to_string(j - 1)).append("\r\n");
    }
    return text;
}

void releaseManySections(benchmark::State& state) {
    const std::string list = shippedList(state, "de");
    if (list.empty()) return;
    const std::string changes = manySections(int(state.range(0)));
    takeInEachRound(state, list, changes);
    state.counters["changeKB"] = double(changes.size()) / 1e3;
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_ReleaseCurrent", releaseCurrent)
        ->Unit(benchmark::kMicrosecond);
    for (const std::string& name : vocabularyNames())
        benchmark::RegisterBenchmark(("BM_ReleaseTakeIn/" + name).c_str(), releaseTakeIn, name)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ReleaseManySections", releaseManySections)
        ->Arg(20'000)
        ->Arg(100'000)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

}  // namespace kavrel::bench
