/*
 * Builds the loading screen and hands back the controller that drives it. The controller is added
 * first, because AddBar takes the bar's width from its Fullsize and stores in it the images and
 * the mask that UpdateLoadingBar later changes.
 */
#include "foundation/startup/loading_scene_layout.h"

#include "foundation/widgets/kit.h"
#include "foundation/widgets/text_animation.h"
#include "platform/scene/tween.h"

namespace dwellmix {
namespace {

constexpr float kBarHeight = 76.3F;
constexpr float kBarRim = 12;

void AddBar(SceneObject& screen, LoadingSceneController& loading) {
    const Vec2 size{loading.Fullsize, kBarHeight};
    // The pivot on the left edge keeps that edge still while the mask's width changes, so the
    // pattern is uncovered from left to right.
    const Placement fromLeft{.size = size, .anchor = anchor::Left, .pivot = {0, 0.5F}};

    // The track is larger than the bar by the rim on each side: 1171 by 76.3 becomes 1195 by
    // 100.3.
    loading.loadingBackground =
        kit::Plate(screen, "Track", "progress_track", {{0, 170}, size + 2 * kBarRim, anchor::Bottom});
    SceneObject& bar = loading.loadingBackground->Object().AddChild("Bar", {.size = size});
    loading.loadingForground = kit::Plate(bar, "Fill", "progress_fill", Placement::Fill());
    loading.loadingMask = bar.AddChild("Mask", fromLeft);
    // Without clipping, the sprigs, which keep their full width, would show past the filled part.
    loading.loadingMask->clipsChildren = true;
    kit::Plate(*loading.loadingMask, "Sprigs", "loading_sprigs", fromLeft);
    kit::Label(bar, "Caption", kit::Face(40), {.size = {700, 0}}).Object().Add<TextAnimation>().Label = "txt_loading";
}

/// Three things for the home, hopping in turn.
void AddHoppers(SceneObject& screen) {
    float x = -300;
    float delay = 0;
    for (const char* art : {"loading_plant", "loading_lamp", "loading_cushion"}) {
        SceneObject& thing = kit::Icon(screen, "Hopper", art, {.at = {x, 70}}).Object();
        Sequence(thing)
            .Append(tween::LocalJump(thing, thing.LocalPosition(), 70, 0.45F).SetEase(Ease::Linear))
            .Append(tween::PunchScale(thing, {0.08F, -0.1F}, 0.2F))
            .AppendInterval(0.3F)
            .SetLoops(Tween::kForever)
            .SetDelay(delay)
            .SetRealTime();
        // The things stand at -300, 0 and 300 and start 0.15 seconds apart. Their loops are
        // equally long, 0.95 seconds, so the stagger lasts.
        x += 300;
        delay += 0.15F;
    }
}

}  // namespace

LoadingSceneController& BuildLoadingScene(SceneObject& parent) {
    SceneObject& screen = kit::Layer(parent, "LoadingScreen", layer::kLoading);
    screen.SetTakesPointer(true);
    auto& loading = screen.Add<LoadingSceneController>();
    // The whole screen is the group, so FadeOutScene fades everything on it.
    loading.canvasGroup = screen;

    kit::Backdrop(screen, kit::Art("loading_backdrop"));
    AddHoppers(screen);
    AddBar(screen, loading);
    // Has to come after AddBar, which sets the references that this call uses.
    loading.UpdateLoadingBar(0);
    return loading;
}

}  // namespace dwellmix
