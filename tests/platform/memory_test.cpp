#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/memory.h"
#include "platform/picture.h"

namespace dwellmix {
namespace {

long ResidentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// As a room's backdrop that has come and gone does, this lets the heap see a large block freed.
void FreeALargeBlock() {
    constexpr std::size_t kSeen = std::size_t{20} << 20;
    void* seen = std::malloc(kSeen);
    ASSERT_NE(seen, nullptr);
    std::memset(seen, 1, kSeen);
    asm volatile("" : : "r"(seen) : "memory");
    std::free(seen);
}

TEST(Memory, APictureLetGoGivesItsPagesBackAtOnce) {
    // Once it has seen a large block freed, the heap serves the next ones from among its own blocks and keeps their
    // pages when they die, unless its thresholds are fixed.
    FreeALargeBlock();

    constexpr long kBackdrop = 2560L * 1440 * 4;
    const long before = ResidentBytes();
    {
        const Bitmap backdrop{2560, 1440, PixelBytes(kBackdrop, 255)};
        asm volatile("" : : "r"(backdrop.rgba.data()) : "memory");
        ASSERT_GT(ResidentBytes(), before + kBackdrop * 9 / 10);
    }
    EXPECT_LT(ResidentBytes(), before + kBackdrop / 10);
}

TEST(Memory, ABurstOfBlocksLeavesNoPagesBehindWhileTheHeapKeepsTrimmed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's heap keeps what is freed aside for a while, whatever the thresholds";
#endif
    KeepHeapTrimmed();
    FreeALargeBlock();

    constexpr std::size_t kBlock = std::size_t{16} << 10;
    std::vector<void*> burst(2048);
    const long before = ResidentBytes();
    for (void*& block : burst) {
        block = std::malloc(kBlock);
        ASSERT_NE(block, nullptr);
        std::memset(block, 1, kBlock);
    }
    ASSERT_GT(ResidentBytes(), before + long(burst.size() * kBlock) * 9 / 10);
    for (void* block : burst) std::free(block);
    EXPECT_LT(ResidentBytes(), before + long(2 * kLeastMappedBlock));
}

}  // namespace
}  // namespace dwellmix
