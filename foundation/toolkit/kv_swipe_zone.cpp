#include "foundation/toolkit/kv_swipe_zone.h"

#include "foundation/toolkit/kv_event_manager.h"
#include "foundation/toolkit/kv_maths.h"

namespace dwellmix::Korvane::Tools {

KVPossibleSwipeDirections KVSwipeZone::AngleToSwipeDirection(float angle) {
    using enum KVPossibleSwipeDirections;
    if (angle < 45 || angle >= 315) return Right;
    if (angle < 135) return Up;
    return angle < 225 ? Left : Down;
}

void KVSwipeZone::OnPointerDown(const PointerEvent& event) {
    firstTouchPosition_ = event.position;
}

void KVSwipeZone::OnPointerUp(const PointerEvent& event) {
    const Vec2 delta = event.position - firstTouchPosition_;
    const float length = Length(delta);
    if (length > MinimalSwipeLength) {
        const float angle = KVMaths::AngleBetween(delta, {1, 0});
        Swipe({AngleToSwipeDirection(angle), angle, length, firstTouchPosition_, event.position});
    }
    if (length < MaximumPressLength) Press();
}

void KVSwipeZone::OnPointerEnter(const PointerEvent& event) {
    if (!MouseMode) OnPointerDown(event);
}

void KVSwipeZone::OnPointerExit(const PointerEvent& event) {
    if (!MouseMode) OnPointerUp(event);
}

void KVSwipeZone::Swipe(const KVSwipeEvent& swipe) {
    KVEventManager::TriggerEvent(swipe);
    ZoneSwiped.Emit(swipe);
}

void KVSwipeZone::Press() {
    ZonePressed.Emit();
}

}  // namespace dwellmix::Korvane::Tools
