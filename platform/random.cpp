#include "platform/random.h"

#include <fmt/core.h>

namespace dwellmix {

// SplitMix64. The standard library's distributions differ between its makers, so a seed would not play the same game.
std::uint64_t Dice::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Dice::Range(int min, int max) {
    if (max <= min) return min;
    return int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min)));
}

float Dice::Between(float min, float max) {
    constexpr int kFloatBits = 24;
    return min + (max - min) * (float(Next() >> (64 - kFloatBits)) / (1 << kFloatBits));
}

std::string Dice::NewGuid() {
    const std::uint64_t high = Next();
    return fmt::format("{:016x}{:016x}", high, Next());
}

}  // namespace dwellmix
