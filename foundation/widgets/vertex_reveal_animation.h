// Reveals its object's text character by character.
#pragma once

#include "platform/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace dwellmix {

/// At each step one more character joins in, and all that have joined grow more opaque.
class VertexRevealAnimation : public Component {
public:
    Signal<> OnCompleteAnimationFadeIn;
    /// A step lasts 0.25 s less a hundredth of this, and at least a frame.
    float FadeSpeed = 1;
    /// About how many steps a character takes.
    int RolloverCharacterSpread = 10;
    /// Multiplied into a character at each of its steps.
    Colour ColorTint;
    Colour ColorTintFadeIn;

    void StartAnimateVertexFadeInColors();
    /// Shows the whole text at once, and reports the completion.
    void StopAnimateVertexFadeInColors();
    void StartAnimateVertexFadeOutColors();

private:
    Routine Fade(bool in);
};

}  // namespace dwellmix
