// Points, boxes, colours and plane transforms. Lengths are design pixels, and y points up.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

#include <cstdint>

namespace dwellmix {

using Vec2 = glm::vec2;

/// The screen that every layout is drawn for. A window of another shape shows more around it, never less.
inline constexpr Vec2 kDesignSize{1920, 1080};
/// Design pixels in one world unit.
inline constexpr float kWorldUnit = 108;

float Length(Vec2 vector);
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}

template <class T>
constexpr T Lerp(T from, T to, float share) {
    return from + (to - from) * share;
}

/// Distances inward from the four sides of a box.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    bool operator==(const Insets&) const = default;
};

/// An upright box.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5F, centre + size * 0.5F}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5F; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    /// The part that both boxes cover; it has no area when they are apart.
    Rect Intersection(const Rect& other) const;
    /// How much of each the other covers: the area of their intersection.
    float OverlapArea(const Rect& other) const {
        const Vec2 both = Intersection(other).Size();
        return both.x * both.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A colour with straight alpha, each channel from 0 to 1.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Colour Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and the basic HTML colour names.
    static std::optional<Colour> Parse(std::string_view html);

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Colour operator*(Colour o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Colour operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Colour operator+(Colour o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Colour operator-(Colour o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{1, 1, 1, 1};
inline constexpr Colour kClear{1, 1, 1, 0};

/// Maps one plane into another: `origin + x * p.x + y * p.y`.
struct Transform {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Transform From(Vec2 position, float degrees, Vec2 scale);
    Vec2 Apply(Vec2 p) const { return origin + x * p.x + y * p.y; }
    /// The upright box around the mapped one.
    Rect Apply(const Rect& box) const;
    /// Nothing when the transform flattens the plane.
    std::optional<Transform> Inverse() const;
    bool IsUpright() const { return x.y == 0 && y.x == 0; }
    bool operator==(const Transform&) const = default;
    Transform operator*(const Transform& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
    }
};

}  // namespace dwellmix
