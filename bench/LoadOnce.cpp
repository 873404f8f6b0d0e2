// One load as a start of the game pays it, in a process of its own, so that
// every buffer is new memory as it is at start-up (a benchmark loop reuses
// the memory of the iteration before). bench/loadratio runs it.
//
//   kavrel_load_once fread FILE   the file read in one fread into a new buffer
//   kavrel_load_once load FILE    the game's loader plus building the index
//
// Prints the milliseconds the step took, nothing else.

#include <QString>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>

#include "ReadBytes.h"
#include "game/Lexicon.h"
#include "vocabulary/VocabularyFile.h"

namespace {

// As the game does it: the words handed to the index, which gives their
// memory back while it is built.
bool loadAndIndex(const char* path) {
    kavrel::VocabularyLoad load = kavrel::loadVocabulary(QString::fromLocal8Bit(path));
    if (!load.ok()) return false;
    kavrel::Lexicon lexicon(std::move(load.words));
    return lexicon.index().nodeCount() > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "fread") != 0 && std::strcmp(argv[1], "load") != 0)) {
        std::fprintf(stderr, "usage: %s fread|load FILE\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const bool ok = std::strcmp(argv[1], "fread") == 0
                        ? kavrel::bench::readBytesOnce(argv[2]).has_value()
                        : loadAndIndex(argv[2]);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (!ok) {
        std::fprintf(stderr, "%s: cannot %s %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    std::printf("%.3f\n", took.count());
    return 0;
}
