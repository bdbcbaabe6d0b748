// Vector, angle, chance and list helpers. Angles are in degrees.
#pragma once

#include <glm/fwd.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "foundation/toolkit/clone.h"
#include "platform/geometry.h"
#include "platform/random.h"

namespace dwellmix::Korvane::Tools::KVMaths {

using Vec3 = glm::vec3;

inline Vec2 Vector3ToVector2(Vec3 target) {
    return {target.x, target.y};
}
inline Vec3 Vector2ToVector3(Vec2 target, float newZValue = 0) {
    return {target.x, target.y, newZValue};
}
/// Halves go to the even neighbour.
Vec3 RoundVector3(Vec3 vector);
Vec3 RandomVector3(Vec3 minimum, Vec3 maximum);

/// Anticlockwise in the plane; the result has no depth.
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, float angle);
/// Turns about z, then x, then y.
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, const glm::quat& quaternion);

/// From 0 to 360, anticlockwise from B to A.
float AngleBetween(Vec2 vectorA, Vec2 vectorB);
/// The heading, anticlockwise from straight up. Straight right is 270; other headings to the right are negative.
float CalculateAngle(Vec2 velocity);

int Sum(std::span<const int> thingsToAdd);
/// From 1 to `numberOfSides`.
int RollADice(int numberOfSides);
bool Chance(int percent);
/// Moves toward `to`, and never past it.
float Approach(float from, float to, float amount);
/// Maps the range from `a` to `b` onto that from `c` to `d`.
float Remap(float x, float a, float b, float c, float d);
/// The earlier value wins a tie; 0 when there are none.
float RoundToClosest(float value, std::span<const float> possibleValues);
/// The real roots of ax³ + bx² + cx + d: one, or three with repeats. None when `a` is 0.
std::vector<float> SolveCubicFunction(float a, float b, float c, float d);

using ToolHelper::Clone;

/// Draws with replacement.
template <class T>
std::vector<T> GetRandom(const std::vector<T>& list, int number) {
    std::vector<T> drawn;
    while (!list.empty() && std::ssize(drawn) < number) drawn.push_back(platform::Random().Pick(list));
    return drawn;
}

/// Gives fewer when the list has fewer distinct elements.
template <class T>
std::vector<T> GetRandomNoDuplicate(std::vector<T> list, int number) {
    std::vector<T> drawn;
    while (!list.empty() && std::ssize(drawn) < number) {
        drawn.push_back(platform::Random().Pick(list));
        std::erase(list, drawn.back());
    }
    return drawn;
}

template <class T>
void Shuffle(std::vector<T>& stack) {
    platform::Random().Shuffle(stack);
}

}  // namespace dwellmix::Korvane::Tools::KVMaths
