// What the process asks of the system's memory.
#pragma once

#include <cstddef>
#include <new>

namespace dwellmix {

/// Gives the system back the pages that the heap holds free, which a scene that has just been torn down leaves many of
/// and which the heap would otherwise keep for good.
void ReturnFreeMemory();

/// A block of at least this many bytes is mapped on its own, so that freeing it gives its pages back at once.
inline constexpr std::size_t kLeastMappedBlock = std::size_t{4} << 20;

/// Has the heap map a block of `kLeastMappedBlock` or more on its own, and give back what is free at its top beyond
/// as much again. Left to itself, it raises both thresholds to the size of each larger mapped block that is freed, up
/// to tens of megabytes, and from then on keeps what any passing burst of blocks left free at its top until the next
/// `ReturnFreeMemory`. Lower thresholds would have it give back and take again so often that the page faults cost
/// more than the pages.
void KeepHeapTrimmed();

/// Pages of the system's for one block, which `UnmapBlock` gives back; throws `std::bad_alloc` when there are none.
void* MapBlock(std::size_t bytes);
void UnmapBlock(void* block, std::size_t bytes) noexcept;

/// For buffers as large as a decoded picture. A heap whose thresholds are left to it (no `KeepHeapTrimmed`, as in a
/// program without a `Game`) would serve them from the arena of the thread that asked, and keep a picture's worth of
/// pages free there once it dies, for as long as nothing else on that thread wants them; a heap that has seen such a
/// block freed also serves the next ones from among its small blocks.
template <class T>
struct LargeBlockAllocator {
    using value_type = T;

    LargeBlockAllocator() = default;
    template <class U>
    LargeBlockAllocator(const LargeBlockAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        return static_cast<T*>(bytes >= kLeastMappedBlock ? MapBlock(bytes) : ::operator new(bytes));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        const std::size_t bytes = count * sizeof(T);
        if (bytes >= kLeastMappedBlock) {
            UnmapBlock(block, bytes);
        } else {
            ::operator delete(block);
        }
    }

    template <class U>
    bool operator==(const LargeBlockAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

}  // namespace dwellmix
