/*
 * Builds the scene objects that a tutorial runner needs and wires them into its public references.
 * The main tutorial adds a second hand and an arrow for passive hints, on a layer of their own
 * just below the popups.
 */
#include "progression/tutorial/tutorial_layout.h"

#include "foundation/widgets/kit.h"
#include "platform/scene/tween.h"
#include "progression/tutorial/overlay_layout.h"

namespace dwellmix {
namespace {

/// Over the HUD that they point at, and under any popup.
constexpr int kHintLayer = layer::kPopup - 1;

// The bobbing runs on the child picture, so the arrow object itself can be placed without
// disturbing the tween. It starts hidden.
SceneObject& AddArrow(SceneObject& parent) {
    SceneObject& arrow = parent.AddChild("HintArrow");
    SceneObject& picture = kit::Icon(arrow, "Picture", "hint_arrow", {.pivot = {0.5F, 0}}).Object();
    tween::LocalMove(picture, {0, 26}, 0.45F).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    arrow.SetActive(false);
    return arrow;
}

}  // namespace

void BuildTutorialRunner(TutorialRunner& runner) {
    runner.CanvasContain = runner.Object().AddChild("Overlays", Placement::Fill());
    runner.guidingHand = BuildHand(kit::Layer(runner.Object(), "Guidance", layer::kTutorial), "Hand");
}

TutorialController& BuildMainTutorial(SceneObject& parent) {
    auto& tutorial = parent.AddChild("Coach", Placement::Fill()).Add<TutorialController>();
    BuildTutorialRunner(tutorial);
    // The layer has to exist before the hand and the arrow, which are built inside it.
    tutorial.hints = kit::Layer(tutorial.Object(), "Hints", kHintLayer);
    tutorial.PassiveHand = BuildHand(*tutorial.hints, "HintHand");
    tutorial.PassiveArrow = AddArrow(*tutorial.hints);
    return tutorial;
}

}  // namespace dwellmix
