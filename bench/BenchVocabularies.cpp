/*
 * Serves the benchmarks their vocabularies by name and the board lines they search. vocabularyPath
 * maps a name to a file, loadedWords loads each name at most once and keeps the words for the
 * whole run, and boardLines makes the same German board lines on every call. The synthetic
 * vocabulary is generated on its first request into a temporary file named after the process, and
 * a static destructor deletes it when the program exits.
 */
#include "BenchVocabularies.h"

#include <unistd.h>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>

#include "SynthVocab.h"
#include "game/LetterDraw.h"
#include "game/Signs.h"
#include "vocabulary/VocabularyFile.h"

namespace kavrel::bench {

namespace {

constexpr std::size_t kSyntheticWords = 1'000'000;

// An empty string stands for "no such file", so callers treat a missing or non-regular file the
// same as an unknown name.
std::string existing(const std::filesystem::path& path) {
    return std::filesystem::is_regular_file(path) ? path.string() : std::string();
}

// Written to the temporary folder for this run and removed at exit.
std::string syntheticFile() {
    struct File {
        std::filesystem::path path;
        ~File() {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    };
    // The lambda runs once, on the first call, and every later call returns the same path; if
    // opening or writing fails, the path is empty and the vocabulary counts as missing.
    static const File file = [] {
        const std::string bytes = syntheticVocabulary(kSyntheticWords);
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("kavrel-synthetic1m-" + std::to_string(::getpid()) + ".ix");
        std::FILE* out = std::fopen(path.c_str(), "wb");
        const bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        if (out) std::fclose(out);
        return File{written ? path : std::filesystem::path()};
    }();
    return file.path.string();
}

}  // namespace

const std::vector<std::string>& vocabularyNames() {
    static const std::vector<std::string> names = {"de", "en", "synthetic1m"};
    return names;
}

std::string vocabularyPath(const std::string& name) {
    // A name with a slash is taken as a file path and is only checked for existence.
    if (name.find('/') != std::string::npos) return existing(name);
    if (name == "de") return existing(std::filesystem::path(KAVREL_DATA_DIR) / "Deutsch.ix");
    if (name == "en") return existing(std::filesystem::path(KAVREL_DATA_DIR) / "English.ix");
    if (name == "synthetic1m") return syntheticFile();
    return {};
}

const Vocabulary* loadedWords(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Vocabulary>> cache;
    // try_emplace loads only on a name's first call; a name that failed keeps a null entry, so
    // later calls return nullptr without trying again.
    auto [at, added] = cache.try_emplace(name);
    const std::string path = added ? vocabularyPath(name) : std::string();
    if (!path.empty()) {
        VocabularyLoad load = loadVocabulary(QString::fromStdString(path));
        if (load.ok()) at->second = std::make_unique<Vocabulary>(std::move(load.words));
    }
    return at->second.get();
}

std::vector<std::string> boardLines(std::size_t count) {
    // The fixed seed gives every benchmark and every run identical lines.
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> percent(1, 100);
    std::uniform_int_distribution<int> draw(1, drawRange(Language::German));
    std::vector<std::string> lines(count, std::string(13, kEmptyCell));
    for (std::string& line : lines)
        for (char& cell : line) {
            // Drawing 1..100 and keeping values up to 30 leaves roughly 30% of cells empty.
            if (percent(random) <= 30) continue;
            // Jokers are drawn again until a letter comes up, so the lines hold letters at the
            // German draw odds and never a joker.
            do cell = signOfDraw(Language::German, draw(random));
            while (cell == kJoker);
        }
    return lines;
}

}  // namespace kavrel::bench
