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
    /// How many presses have ended, let go or cancelled, since the start: whoever follows the player's moves compares
    /// it from frame to frame.
    int Releases() const { return releases_; }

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
    int releases_ = 0;
};

}  // namespace dwellmix
