/*
 * One number, openness_, runs from 0 for shut to 1 for open; tweens move it, and the layout pass
 * turns it into positions. Each tween starts from the current value, so a close can interrupt an
 * opening without a jump.
 */
#include "progression/hud/curtains.h"

#include <algorithm>

#include "platform/scene/tween.h"

namespace dwellmix {
namespace {

constexpr float kCloseSeconds = 0.42F;
constexpr float kHoldSeconds = 0.25F;
constexpr float kOpenSeconds = 0.65F;

}  // namespace

void Curtains::Close() {
    // Hidden curtains must start from fully open, or they would appear already shut.
    if (!Object().IsActive()) openness_ = 1;
    Object().SetActive(true);
    tween::Kill(Object());
    tween::Value(Object(), openness_, 0, kCloseSeconds, [this](float value) {
        openness_ = value;
    }).SetEase(Ease::OutCubic);
}

void Curtains::Open(float speed) {
    tween::Kill(Object());
    tween::Value(Object(), openness_, 1, kOpenSeconds / speed, [this](float value) { openness_ = value; })
        .SetDelay(kHoldSeconds / speed)
        .SetEase(Ease::InOutSine);
}

void Curtains::OnLayout() {
    const Vec2 half = Object().Size() * Vec2{0.5F, 1};
    float side = -1;
    for (const auto& curtain : curtains) {
        const Vec2 need = half / curtain->Size();
        // The larger need scales both axes, so the half screen is covered without distortion.
        curtain->scale = Vec2{std::max({need.x, need.y, 1.0F})};
        curtain->place.at.x = side * half.x * openness_;
        side = -side;
    }
    valance->place.at.y = valance->Size().y * openness_ * openness_;
}

}  // namespace dwellmix
