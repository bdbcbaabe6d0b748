/*
 * Does the arithmetic for boxes, colour texts and plane transforms, each result computed from its
 * arguments alone with no shared state. Text that is no colour and a transform that cannot be
 * undone both give nothing, so callers must check before use.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace dwellmix {

float Length(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
    // The upper corner never falls below `low`, so boxes that are apart give a size of 0. Two
    // negative sides would otherwise multiply to a positive `OverlapArea`.
    return {low, {std::max(low.x, std::min(max.x, other.max.x)), std::max(low.y, std::min(max.y, other.max.y))}};
}

std::optional<Colour> Colour::Parse(std::string_view html) {
    static constexpr std::pair<std::string_view, std::uint32_t> kNames[] = {
        {"black", 0x000000}, {"blue", 0x0000FF},   {"brown", 0xA52A2A},   {"cyan", 0x00FFFF},
        {"green", 0x008000}, {"grey", 0x808080},   {"magenta", 0xFF00FF}, {"orange", 0xFFA500},
        {"red", 0xFF0000},   {"purple", 0x800080}, {"white", 0xFFFFFF},   {"yellow", 0xFFFF00}};
    for (const auto& [name, rgb] : kNames) {
        // Names match exactly, in lower case: "Red" gives nothing.
        if (html == name) return Hex(rgb);
    }
    if (!html.starts_with('#')) return std::nullopt;
    html.remove_prefix(1);
    if (html.size() != 3 && html.size() != 4 && html.size() != 6 && html.size() != 8) return std::nullopt;

    const std::size_t digits = html.size() <= 4 ? 1 : 2;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < html.size(); ++i) {
        const char* first = html.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so a short stop rejects the
        // text.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // One digit spans 0 to 15: "#F80" gives 1, 0.533 and 0, as "#FF8800" does. Without alpha
        // digits, alpha stays 1.
        channels[i] = float(value) / (digits == 1 ? 15.0F : 255.0F);
    }
    return Colour{channels[0], channels[1], channels[2], channels[3]};
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Transform::Apply(const Rect& box) const {
    const Vec2 size = box.Size();
    // Absolute values keep turned or mirrored axes from cancelling out: a 4 by 2 box turned by 90
    // degrees becomes 2 by 4.
    return Rect::Around(Apply(box.Centre()), {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                                              std::abs(x.y) * size.x + std::abs(y.y) * size.y});
}

std::optional<Transform> Transform::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (std::abs(determinant) < 1e-12F) return std::nullopt;
    Transform inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {0, 0}};
    // `Apply` adds the inverse's own origin, which must still be zero here. The result sends the
    // old origin back to zero.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

}  // namespace dwellmix
