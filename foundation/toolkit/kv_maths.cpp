#include "foundation/toolkit/kv_maths.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>
#include <numeric>

#include "foundation/toolkit/saturate.h"

namespace dwellmix::Korvane::Tools::KVMaths {
namespace {

constexpr float kFullTurn = 360;

}  // namespace

Vec3 RoundVector3(Vec3 vector) {
    return {std::nearbyint(vector.x), std::nearbyint(vector.y), std::nearbyint(vector.z)};
}

Vec3 RandomVector3(Vec3 minimum, Vec3 maximum) {
    auto& dice = platform::Random();
    return {dice.Between(minimum.x, maximum.x), dice.Between(minimum.y, maximum.y), dice.Between(minimum.z, maximum.z)};
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, float angle) {
    return Vector2ToVector3(Transform::From(Vec2(pivot), angle, Vec2(1)).Apply(Vec2(point - pivot)));
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    const Vec3 radians = glm::radians(angles);
    return RotatePointAroundPivot(point, pivot,
                                  glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
                                      glm::angleAxis(radians.z, Vec3(0, 0, 1)));
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, const glm::quat& quaternion) {
    return quaternion * (point - pivot) + pivot;
}

float AngleBetween(Vec2 vectorA, Vec2 vectorB) {
    const float cross = vectorA.x * vectorB.y - vectorA.y * vectorB.x;
    const float angle = glm::degrees(std::atan2(std::abs(cross), glm::dot(vectorA, vectorB)));
    return cross > 0 ? kFullTurn - angle : angle;
}

float CalculateAngle(Vec2 velocity) {
    if (velocity.x == 0) return velocity.y < 0 ? kFullTurn / 2 : 0;
    const float angle = glm::degrees(std::atan2(-velocity.x, velocity.y));
    return velocity.x > 0 && velocity.y == 0 ? angle + kFullTurn : angle;
}

int Sum(std::span<const int> thingsToAdd) {
    return std::accumulate(thingsToAdd.begin(), thingsToAdd.end(), 0, SaturatingAdd);
}

int RollADice(int numberOfSides) {
    return platform::Random().Range(0, numberOfSides) + 1;
}

bool Chance(int percent) {
    return platform::Random().Range(0, 100) < percent;
}

float Approach(float from, float to, float amount) {
    return from < to ? std::min(from + amount, to) : std::max(from - amount, to);
}

float Remap(float x, float a, float b, float c, float d) {
    return (x - a) / (b - a) * (d - c) + c;
}

float RoundToClosest(float value, std::span<const float> possibleValues) {
    if (possibleValues.empty()) return 0;
    return std::ranges::min(possibleValues, {}, [&](float candidate) { return std::abs(candidate - value); });
}

std::vector<float> SolveCubicFunction(float a, float b, float c, float d) {
    if (a == 0) return {};
    // With x = t + shift, the equation becomes t³ + 3pt + 2q = 0.
    const double shift = -b / (3.0 * a);
    const double p = c / (3.0 * a) - shift * shift;
    const double q = (c * shift + d) / (2.0 * a) - shift * shift * shift;

    constexpr double kRounding = 1e-9;
    const double discriminant = q * q + p * p * p;
    if (p >= 0 || discriminant > kRounding * q * q) {
        const double root = std::sqrt(discriminant);
        return {float(std::cbrt(-q + root) + std::cbrt(-q - root) + shift)};
    }
    const double radius = std::sqrt(-p);
    const double angle = std::acos(std::clamp(q / (p * radius), -1.0, 1.0)) / 3;
    const auto root = [&](double turn) { return float(2 * radius * std::cos(angle + turn) + shift); };
    constexpr double kThirdOfATurn = 2 * std::numbers::pi / 3;
    return {root(0), root(-kThirdOfATurn), root(kThirdOfATurn)};
}

}  // namespace dwellmix::Korvane::Tools::KVMaths
