/*
 * Thin wrappers over glibc's heap controls and mmap; without glibc the two heap functions do
 * nothing.
 */
#include "platform/memory.h"

#include <sys/mman.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace dwellmix {

void ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void KeepHeapTrimmed() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, int(kLeastMappedBlock));
    mallopt(M_TRIM_THRESHOLD, int(kLeastMappedBlock));
#endif
}

void* MapBlock(std::size_t bytes) {
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    return block;
}

// `bytes` must be the size given to `MapBlock`, as munmap releases just the range it is told.
void UnmapBlock(void* block, std::size_t bytes) noexcept {
    munmap(block, bytes);
}

}  // namespace dwellmix
