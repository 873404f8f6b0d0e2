// The child of the kill test: rewrites one file in a loop until it is killed.
//
//   kavrel_rewriter vocabulary|topten PATH FIRST [COUNT]
//
// Writes "R" to standard output when it is ready, then "+" after each
// rewrite that is complete (step FIRST, FIRST + 1, ...), or "F" and ends when
// one fails. Unbuffered, so the test knows how far it got when it was killed.
// With COUNT it ends by itself after that many rewrites: two of them on one
// file are two instances of the game changing it at the same time.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "RewriteLoop.h"

namespace {
void say(char c) {
    while (::write(STDOUT_FILENO, &c, 1) < 0) {
    }
}
}  // namespace

int main(int argc, char** argv) {
    using namespace kavrel::robust;
    if (argc != 4 && argc != 5) return 2;
    const Rewritten kind = kindOf(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    std::uint64_t step = std::strtoull(argv[3], nullptr, 10);
    const std::uint64_t end = argc == 5 ? step + std::strtoull(argv[4], nullptr, 10) : UINT64_MAX;
    say('R');
    for (; step < end; ++step) {
        if (!rewriteStep(kind, path, step)) {
            say('F');
            return 1;
        }
        say('+');
    }
    return 0;
}
