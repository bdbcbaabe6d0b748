// What a long run of random input costs over time: it must neither slow down nor grow. DWELLMIX_SEED plays another
// run; each run prints its line of progress after each 100,000 inputs.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

#include "bench/figure.h"
#include "bench/measure.h"
#include "tests/support/random_player.h"

namespace dwellmix::bench {
namespace {

constexpr std::uint64_t kInputs = 1'000'000;
constexpr std::uint64_t kStretch = 100'000;
/// As often as the soak test checks.
constexpr std::uint64_t kCheckEvery = 50;
/// A stretch's memory is the lowest of this many readings, one every `kReadEvery` inputs up to its end: a single
/// reading may fall in a passing burst, such as a scene's pictures while they are decoded, but a leak raises them all.
constexpr std::uint64_t kReadings = 10;
constexpr std::uint64_t kReadEvery = 1'000;

std::uint64_t Seed() {
    const char* seed = std::getenv("DWELLMIX_SEED");
    return seed && *seed ? std::stoull(seed) : 5;
}

struct Stretch {
    double seconds = 0;
    double megabytes = 0;
};

/// The first and the last stretch of a run, played as the soak test plays it.
std::pair<Stretch, Stretch> Soak() {
    EventGame game(Seed());
    RandomPlayer player(game, Seed());
    player.Start();
    Stretch first, last;
    double stretchSeconds = 0;
    double lowest = std::numeric_limits<double>::infinity();
    for (std::uint64_t input = 1; input <= kInputs; ++input) {
        stretchSeconds += SecondsOf([&] {
            player.Play();
            if (input % kCheckEvery != 0) return;
            player.Forget();
            if (!player.HasAWayOut()) throw std::runtime_error("No button takes taps");
        });
        const std::uint64_t toEnd = (kStretch - input % kStretch) % kStretch;
        if (input % kReadEvery == 0 && toEnd < kReadings * kReadEvery) lowest = std::min(lowest, Megabytes());
        if (toEnd != 0) continue;
        const Stretch now{stretchSeconds, lowest};
        fmt::print(stderr, "seed {}: {}; lowest of its last {} readings {:.1f} MB\n", Seed(),
                   ToString(player.Progress(input)), kReadings, lowest);
        if (input == kStretch) first = now;
        last = now;
        stretchSeconds = 0;
        lowest = std::numeric_limits<double>::infinity();
    }
    return {first, last};
}

const Figure kPace(
    "soak: time per 10,000 random inputs, the last 100,000 against the first", 1.2, Unit::Times,
    [] {
        const auto [first, last] = Soak();
        return last.seconds / first.seconds;
    },
    Length::Long);

const Figure kGrowth(
    "soak: memory after 1,000,000 inputs against after 100,000", 1.1, Unit::Times,
    [] {
        const auto [first, last] = Soak();
        return last.megabytes / first.megabytes;
    },
    Length::Long);

}  // namespace
}  // namespace dwellmix::bench
