// An area that tells swipes from presses, and publishes the swipes on the event bus.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/pointer_handlers.h"
#include "platform/scene/signal.h"

namespace dwellmix::Korvane::Tools {

enum class KVPossibleSwipeDirections { Up, Down, Left, Right };

struct KVSwipeEvent {
    KVPossibleSwipeDirections SwipeDirection{};
    /// Degrees anticlockwise from the right.
    float SwipeAngle = 0;
    float SwipeLength = 0;
    Vec2 SwipeOrigin{0};
    Vec2 SwipeDestination{0};
};

class KVSwipeZone : public Component, public IPressHandler, public IHoverHandler {
public:
    float MinimalSwipeLength = 50;
    float MaximumPressLength = 10;
    /// Without it, entering the zone counts as a press and leaving it as a release.
    bool MouseMode = false;
    Signal<const KVSwipeEvent&> ZoneSwiped;
    Signal<> ZonePressed;

    static KVPossibleSwipeDirections AngleToSwipeDirection(float angle);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    virtual void Swipe(const KVSwipeEvent& swipe);
    virtual void Press();

private:
    Vec2 firstTouchPosition_{0};
};

}  // namespace dwellmix::Korvane::Tools
