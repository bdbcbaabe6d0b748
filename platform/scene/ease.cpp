/*
 * Turns a share of time into a share of the way, and a name into its curve. Both depend on the
 * order of the enum: after Linear come three shapes for each family, so the enum and the two
 * tables must change together.
 */
#include "platform/scene/ease.h"

#include <cmath>
#include <numbers>
#include <string>

namespace dwellmix {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float BounceIn(float t) {
    const auto arc = [x = (1 - t) * 2.75F](float centre, float top) { return 1 - top - std::pow(x - centre, 2.0F); };
    // The arcs meet at 0: at x = 1 both 1 - 0 - 1 and 1 - 0.75 - 0.25 give it.
    const float x = (1 - t) * 2.75F;
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5F, 0.75F);
    return x < 2.5F ? arc(2.25F, 0.9375F) : arc(2.625F, 0.984375F);
}

/// A family by its "in" curve, from which "out" and "in and out" are mirrored. In the order of `Ease`.
struct Family {
    std::string_view name;
    float (*in)(float);
};
constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Back", [](float t) { return t * t * (2.70158F * t - 1.70158F); }},
    {"Bounce", BounceIn},
    {"Elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75F) * kPi * 2 / 3); }},
};
constexpr std::string_view kShapes[] = {"In", "Out", "InOut"};
constexpr int kShapeCount = std::size(kShapes);

}  // namespace

float Eased(Ease ease, float time) {
    // The ends are set by hand because not every formula hits them: the elastic one starts near
    // -0.0005.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;
    // InOutQuad is 6, so the index is 5: family 5 / 3 = 1, Quad, and shape 5 % 3 = 2, InOut.
    const int index = int(ease) - 1;
    const auto in = kFamilies[index / kShapeCount].in;
    switch (index % kShapeCount) {
        case 0: return in(time);
        case 1: return 1 - in(1 - time);
        default: return time < 0.5F ? in(time * 2) / 2 : 1 - in(2 - time * 2) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    int index = 1;
    for (const Family& family : kFamilies) {
        for (const std::string_view shape : kShapes) {
            if (name == std::string(shape).append(family.name)) return Ease(index);
            ++index;
        }
    }
    return std::nullopt;
}

}  // namespace dwellmix
