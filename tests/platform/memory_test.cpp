#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/picture.h"

namespace dwellmix {
namespace {

long ResidentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

TEST(Memory, APictureLetGoGivesItsPagesBackAtOnce) {
    // Once it has seen a large block freed, the heap serves the next ones from among its own blocks and keeps their
    // pages when they die, as it does after a room's backdrop has come and gone.
    constexpr std::size_t kSeen = std::size_t{20} << 20;
    void* seen = std::malloc(kSeen);
    ASSERT_NE(seen, nullptr);
    std::memset(seen, 1, kSeen);
    asm volatile("" : : "r"(seen) : "memory");
    std::free(seen);

    constexpr long kBackdrop = 2560L * 1440 * 4;
    const long before = ResidentBytes();
    {
        const Bitmap backdrop{2560, 1440, PixelBytes(kBackdrop, 255)};
        asm volatile("" : : "r"(backdrop.rgba.data()) : "memory");
        ASSERT_GT(ResidentBytes(), before + kBackdrop * 9 / 10);
    }
    EXPECT_LT(ResidentBytes(), before + kBackdrop / 10);
}

}  // namespace
}  // namespace dwellmix
