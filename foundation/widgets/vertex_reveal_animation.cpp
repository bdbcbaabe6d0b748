/*
 * Fades a text in or out by changing the tint of one character after another. Each start stops the
 * running routine first, so that two fades do not work on the same tints.
 */
#include "foundation/widgets/vertex_reveal_animation.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {
namespace {

constexpr int kOpaque = 255;
constexpr float kSlowestStep = 0.25F;
constexpr float kStepPerSpeed = 0.01F;

}  // namespace

void VertexRevealAnimation::StartAnimateVertexFadeInColors() {
    StopAllRoutines();
    StartRoutine(Fade(true));
}

// Makes the characters opaque but leaves their colours as the fade had them. The signal goes out
// even when no fade was running.
void VertexRevealAnimation::StopAnimateVertexFadeInColors() {
    StopAllRoutines();
    if (auto* text = Object().Get<Text>()) {
        for (Colour& tint : text->characterTints) tint.a = 1;
    }
    OnCompleteAnimationFadeIn.Emit();
}

void VertexRevealAnimation::StartAnimateVertexFadeOutColors() {
    StopAllRoutines();
    StartRoutine(Fade(false));
}

Routine VertexRevealAnimation::Fade(bool in) {
    Text* text = Object().Get<Text>();
    if (!text) co_return;
    const int count = int(text->Characters().size());
    // A spread of 10 gives a gain of 25 and so 11 steps a character, the last one capped at 255.
    // The gain is at least 1, which means 255 steps.
    const int gain = RolloverCharacterSpread > 0 ? std::max(1, kOpaque / RolloverCharacterSpread) : 1;
    const int stepsEach = (kOpaque + gain - 1) / gain;
    auto& tints = text->characterTints;
    tints.assign(count, in ? kClear : kWhite);

    for (int step = 0; count > 0; ++step) {
        const int last = std::min(step, int(tints.size()) - 1);
        // Characters before this range have finished, and those after `last` have yet to join.
        for (int i = std::max(0, step - stepsEach + 1); i <= last; ++i) {
            const float share = float(std::min(kOpaque, (step - i + 1) * gain)) / kOpaque;
            tints[i] = (tints[i] * (in ? ColorTintFadeIn : ColorTint)).WithAlpha(in ? share : 1 - share);
        }
        // The last character joins at step `count` - 1 and needs `stepsEach` steps in all: 20
        // characters of 11 steps end at step 29.
        if (step >= count + stepsEach - 2) break;
        co_await WaitSeconds(kSlowestStep - kStepPerSpeed * FadeSpeed);
    }
    if (in) OnCompleteAnimationFadeIn.Emit();
}

}  // namespace dwellmix
