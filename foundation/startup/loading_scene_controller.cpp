/*
 * Shows progress by filling the bar and widening its mask together, and fades the screen out by
 * driving its opacity from 1 to 0.
 */
#include "foundation/startup/loading_scene_controller.h"

#include "platform/scene/tween.h"

namespace dwellmix {
namespace {

constexpr float kFadeSeconds = 0.35F;

}  // namespace

void LoadingSceneController::UpdateLoadingBar(float fillPercent) {
    loadingForground->fill = fillPercent;
    // Must follow the same fraction as the fill, or the pattern and the bar would end at different
    // points: 0.5 gives 585.5 of 1171.
    loadingMask->place.size.x = Fullsize * fillPercent;
}

void LoadingSceneController::FadeOutScene() {
    const auto show = [this](float alpha) {
        canvasGroup->alpha = alpha;
        loadingForground->tint = loadingBackground->tint = kWhite.WithAlpha(alpha);
    };
    tween::Value(Object(), 1, 0, kFadeSeconds, show).SetEase(Ease::OutQuad);
}

}  // namespace dwellmix
