// Whole-number arithmetic that stops at the limits of an int, where plain arithmetic would wrap.
#pragma once

#include <algorithm>
#include <limits>

namespace dwellmix {

/// Truncates toward zero.
constexpr int SaturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value == value ? int(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(double(a) + b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return SaturateToInt(double(a) * b);
}

}  // namespace dwellmix
