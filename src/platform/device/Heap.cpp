#include "platform/device/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

void PrepareHeap() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    constexpr int kLargestBlock = 32 * kMegabyte;  // larger ones are mapped apart; this is the most that may be set
    constexpr int kReserve = 512 * kMegabyte;      // addresses only, until they are used
    mallopt(M_MMAP_THRESHOLD, kLargestBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kReserve);
    mallopt(M_TOP_PAD, kReserve);

    char* const oldEnd = static_cast<char*>(sbrk(0));
    void* volatile growth = std::malloc(kLargestBlock / 2);
    std::free(growth);
    madvise(oldEnd, static_cast<std::size_t>(static_cast<char*>(sbrk(0)) - oldEnd), MADV_HUGEPAGE);
    mallopt(M_TOP_PAD, kMegabyte);
#endif
}

}
