#include "game/PageGiveBack.h"

#include <cstdint>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#include <unistd.h>
#define KAVREL_CAN_GIVE_BACK 1
#endif

namespace kavrel {

void giveBackPages(const void* begin, const void* end) {
#ifdef KAVREL_CAN_GIVE_BACK
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
    const auto to = reinterpret_cast<std::uintptr_t>(end) / page * page;
    if (from >= to) return;
    // Only whole pages strictly inside the caller's allocation, so the
    // allocator's own records beside it are never touched. A failure only
    // keeps the pages resident.
    (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#else
    (void)begin;
    (void)end;
#endif
}

}  // namespace kavrel
