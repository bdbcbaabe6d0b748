// Turns SDL's mouse, touch, key and text events into the scene's input.
#pragma once

#include "platform/input.h"

union SDL_Event;

namespace dwellmix {

/// SDL itself reports the first finger down as the mouse and drops the others, so touch needs nothing of its own.
class InputTranslator {
public:
    /// `windowSize` is in the units of the event's positions.
    void Translate(const SDL_Event& event, Vec2 windowSize, IInputSink& sink);

    /// Typing has ended, and with it any composition.
    void EndTyping() { composing_ = false; }

private:
    void Release(IInputSink& sink);

    Vec2 pointer_{0};
    bool pressed_ = false;
    /// While an input method composes, the editing keys are its own.
    bool composing_ = false;
};

}  // namespace dwellmix
