/*
 * Checks loop folding, silence trimming and loudness on sample buffers simple enough to work out
 * by hand.
 */
#include "tools/baker/mastering.h"

#include <gtest/gtest.h>

namespace dwellmix::baker {
namespace {

constexpr std::size_t kSecond = std::size_t{kSampleRate} * kChannels;

TEST(Mastering, ALoopsTailRingsOnInItsBeginning) {
    Samples samples(kSecond * 5 / 2, 0.25F);
    // The half second beyond the 2 second loop is added onto its start: 0.25 + 0.25 = 0.5 there,
    // and 0.25 after it.
    FoldIntoLoop(samples, 2);
    ASSERT_EQ(samples.size(), 2 * kSecond);
    EXPECT_EQ(samples[kSecond / 2 - 1], 0.5F);
    EXPECT_EQ(samples[kSecond / 2], 0.25F);
}

TEST(Mastering, TrimmingKeepsLeftAndRightInPlace) {
    Samples samples(3 * kSecond);
    // Only odd places, the right channel, sound during the middle second. Trimming must keep the
    // silent left sample before the first right one, or the channels would swap.
    for (std::size_t right = kSecond + 1; right < 2 * kSecond; right += 2) samples[right] = 0.5F;
    TrimSilence(samples);
    ASSERT_EQ(samples.size(), kSecond);
    EXPECT_EQ(samples[0], 0);
    EXPECT_EQ(samples[1], 0.5F);
    EXPECT_EQ(samples.back(), 0);
}

TEST(Mastering, LoudnessIsEvenedOutButNeverAtThePriceOfClipping) {
    for (const float level : {0.001F, 2.0F}) {
        Samples steady(kSecond, level);
        SetLoudness(steady, 0.5, -20);
        // -20 dB is a factor of 0.1, reached from below as well as from above.
        EXPECT_NEAR(steady[0], 0.1, 1e-4);
    }
    Samples spike(kSecond);
    spike[0] = 0.1F;
    SetLoudness(spike, 0.5, -20);
    // The spike's average is so low that the peak sets the limit: 0.708 is about -3 dB.
    EXPECT_NEAR(spike[0], 0.708, 1e-3);
}

}  // namespace
}  // namespace dwellmix::baker
