#include "progression/widgets/aspect_fitters.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/stage.h"

namespace dwellmix {
namespace {

constexpr float kRatioTolerance = 0.1F;
/// Ratios such as 1.3 and 1.2 are a few millionths off in a float, which would bring a difference of a tenth inside.
constexpr float kRounding = 1e-5F;
constexpr float kSquarestRatio = 1.3333334F;
constexpr float kRatioSpan = 0.7777778F;

float ScreenRatio(ScreenRotation rotation) {
    const Vec2 size = Stage::Current().ScreenSize();
    return rotation == ScreenRotation::Landscape ? size.x / size.y : size.y / size.x;
}

bool IsAbout(float ratio, float target) {
    return std::abs(target - ratio) < kRatioTolerance - kRounding;
}

void ScaleAll(const std::vector<Ref<SceneObject>>& objects, const KeyValues& factors, float ratio) {
    const auto fit =
        std::ranges::find_if(factors, [ratio](const KeyValue& pair) { return IsAbout(ratio, pair.GetKeyToFloat()); });
    if (fit == factors.end()) return;
    for (const auto& object : objects) {
        if (object) object->scale *= fit->GetValueToFloat();
    }
}

}  // namespace

void AutoResizeObject::OnCreate() {
    Raito = ScreenRatio(ScreenRotation);
    if (IsAbout(Raito, targetRaito)) Object().scale *= targetSize;
}

void AutoSizeObjects::OnCreate() {
    Raito = ScreenRatio(ScreenRotation);
    ScaleAll(ListObjects, SizeAlongRaito, Raito);
    ScaleAll(ListOverLayObjects, OverLaySizeAlongRaito, Raito);
}

float CanvasDynamicAdjust::MatchFor(Vec2 screenSize) {
    return (screenSize.x / screenSize.y - kSquarestRatio) / kRatioSpan;
}

void CanvasDynamicAdjust::OnCreate() {
    const Vec2 screen = Stage::Current().ScreenSize();
    const Vec2 fit = screen / kDesignSize;
    // Beyond 4:3 and 19:9 the design keeps fitting the width or the height, as a canvas scaler's blend does.
    const float match = std::clamp(MatchFor(screen), 0.0F, 1.0F);
    Object().scale = Vec2{std::pow(fit.x, 1 - match) * std::pow(fit.y, match)};
}

}  // namespace dwellmix
