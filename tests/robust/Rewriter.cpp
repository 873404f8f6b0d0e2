// The child of the kill test: rewrites one file in a loop until it is killed.
//
//   kavrel_rewriter vocabulary|topten PATH FIRST
//
// Writes "R" to standard output when it is ready, then "+" after each
// rewrite that is complete (step FIRST, FIRST + 1, ...), or "F" and ends when
// one fails. Unbuffered, so the test knows how far it got when it was killed.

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
    if (argc != 4) return 2;
    const Rewritten kind = kindOf(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    std::uint64_t step = std::strtoull(argv[3], nullptr, 10);
    say('R');
    for (;; ++step) {
        if (!rewriteStep(kind, path, step)) {
            say('F');
            return 1;
        }
        say('+');
    }
}
