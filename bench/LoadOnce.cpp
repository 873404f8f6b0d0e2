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
#include <memory>

#include "game/WordIndex.h"
#include "vocabulary/VocabularyFile.h"

namespace {

bool readBytes(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    std::fseek(file, 0, SEEK_END);
    const auto size = static_cast<std::size_t>(std::ftell(file));
    std::fseek(file, 0, SEEK_SET);
    const auto bytes = std::make_unique_for_overwrite<char[]>(size);
    const bool ok = std::fread(bytes.get(), 1, size, file) == size;
    std::fclose(file);
    // Read back, so that the buffer cannot be left out.
    return ok && (size == 0 || bytes[size - 1] != '\x7F' || bytes[0] != '\x7F');
}

bool loadAndIndex(const char* path) {
    const kavrel::VocabularyLoad load = kavrel::loadVocabulary(QString::fromLocal8Bit(path));
    if (!load.ok()) return false;
    const kavrel::WordIndex index(load.words);
    return index.nodeCount() > 0 || load.words.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "fread") != 0 && std::strcmp(argv[1], "load") != 0)) {
        std::fprintf(stderr, "usage: %s fread|load FILE\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const bool ok = std::strcmp(argv[1], "fread") == 0 ? readBytes(argv[2]) : loadAndIndex(argv[2]);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (!ok) {
        std::fprintf(stderr, "%s: cannot %s %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    std::printf("%.3f\n", took.count());
    return 0;
}
