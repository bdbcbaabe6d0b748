// Turns the pointer's presses and moves into the events of `pointer_handlers.h`.
#pragma once

#include <vector>

#include "platform/scene/pointer_handlers.h"
#include "platform/scene/ref.h"

namespace dwellmix {

class PointerRouter {
public:
    /// A press that has moved this far is a drag, when there is anything to drag.
    static constexpr float kDragThreshold = 12;

    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up(Vec2 position);
    void Wheel(Vec2 position, float notches);
    /// Ends the press with no click and no drop, as when the window loses the pointer.
    void Cancel();
    void EndFrame() { wentDown_ = false; }

    Vec2 Position() const { return event_.position; }
    bool IsDown() const { return isDown_; }
    /// Since the last frame.
    bool WentDown() const { return wentDown_; }
    /// How many presses have ended, let go or cancelled, since the start, of those that a handler heard from their
    /// press to their end (their own events, or the hover that they moved): whoever follows what the player's moves
    /// may have changed compares it from frame to frame. A press that reached no handler changed nothing.
    int HeardPresses() const { return heardPresses_; }

private:
    const PointerEvent& Event();
    void BeginDrag();
    void Hover();
    void Release();

    PointerEvent event_;
    Ref<SceneObject> pressed_;
    Ref<SceneObject> clicked_;
    Ref<SceneObject> dragged_;
    /// The object under the pointer and all above it.
    std::vector<Ref<SceneObject>> hovered_;
    bool isDown_ = false;
    bool dragging_ = false;
    bool wentDown_ = false;
    /// Whether a handler has heard the press under way.
    bool heard_ = false;
    int heardPresses_ = 0;
};

}  // namespace dwellmix
