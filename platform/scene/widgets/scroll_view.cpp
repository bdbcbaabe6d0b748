/*
 * Places a longer child at an offset along one axis and moves it by drag, fling, spring and wheel.
 * The offset changes through MoveTo, which lays the content out before it raises Moved. While a
 * drag sets the offset, OnUpdate measures its speed; after release OnUpdate brings an overrun back
 * or lets that speed run down. UpdateDue repeats the conditions of OnUpdate, so the two must
 * change together.
 */
#include "platform/scene/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/stage.h"

namespace dwellmix {
namespace {

/// Rates per second at which a fling slows, an overrun springs back, and the measured speed follows the hand.
constexpr float kFriction = 3.5F;
constexpr float kSpring = 14;
constexpr float kSpeedSmoothing = 20;
constexpr float kRestingSpeed = 20;
/// How much of a drag beyond an end the content follows.
constexpr float kOverrunGive = 0.3F;
constexpr float kWheelStep = 140;

}  // namespace

ScrollView::ScrollView(SceneObject& content, Axis axis) : content_(content), axis_(axis) {}

float ScrollView::Overhang() const {
    const Vec2 overhang = content_->Size() - Object().Size();
    return axis_ == Axis::Horizontal ? overhang.x : overhang.y;
}

float ScrollView::MaxOffset() const {
    return std::max(Overhang(), 0.0F);
}

void ScrollView::SetOffset(float offset) {
    speed_ = 0;
    // The limit comes from the content's size, so the layout has to be current before the clamp.
    content_->RebuildLayout();
    MoveTo(std::clamp(offset, 0.0F, MaxOffset()));
}

void ScrollView::SetShare(float share) {
    content_->RebuildLayout();
    SetOffset(share * MaxOffset());
}

float ScrollView::OffsetCentring(const SceneObject& target) const {
    Object().RebuildLayout();
    Vec2 centre = target.Box().Centre();
    for (const SceneObject* at = &target; at && at != &Object(); at = at->Parent()) centre += at->LocalPosition();
    // The centre is now in the view's own space, where the content already sits shifted by
    // offset_. At offset 100, a target 50 to the right of the middle gives 150.
    return std::clamp(offset_ - Along(centre - Object().Box().Centre()), 0.0F, MaxOffset());
}

void ScrollView::MoveTo(float offset) {
    if (std::exchange(offset_, offset) == offset) return;
    OnLayout();
    Moved.Emit();
}

void ScrollView::OnUpdate(float /*deltaTime*/) {
    const float seconds = Stage::Current().Time().realDelta;
    if (seconds <= 0) return;
    const auto left = [seconds](float rate) { return std::exp(-rate * seconds); };
    if (dragging_) {
        speed_ = Lerp((offset_ - std::exchange(lastOffset_, offset_)) / seconds, speed_, left(kSpeedSmoothing));
        return;
    }
    const float inside = std::clamp(offset_, 0.0F, MaxOffset());
    if (inside != offset_) {
        speed_ = 0;
        // The last pixel is jumped, since the exponential approach alone would keep updates due
        // long after the motion can be seen.
        MoveTo(std::abs(inside - offset_) < 1 ? inside : Lerp(inside, offset_, left(kSpring)));
    } else if (std::abs(speed_) > kRestingSpeed) {
        // The exact integral of the decaying speed, so the distance does not depend on the frame
        // rate. A fling at 700 covers about (700 - 20) / 3.5 = 194 pixels before it rests.
        const float travel = speed_ * (1 - left(kFriction)) / kFriction;
        speed_ *= left(kFriction);
        MoveTo(offset_ + travel);
    }
}

Due ScrollView::UpdateDue() const {
    const bool moves =
        dragging_ || std::clamp(offset_, 0.0F, MaxOffset()) != offset_ || std::abs(speed_) > kRestingSpeed;
    return moves ? Due::NextFrame() : Due::Never();
}

void ScrollView::OnLayout() {
    // Overhang is negative for short content: 300 in a view of 400 gives a shift of -50, which
    // leaves 50 free on both sides.
    const float shift = offset_ + (centreShortContent ? std::min(Overhang(), 0.0F) / 2 : 0);
    const Rect view = Object().Box();
    const Rect content = content_->Box();
    Vec2 position = content_->LocalPosition();
    if (axis_ == Axis::Horizontal) {
        position.x = view.min.x - content.min.x - shift;
    } else {
        position.y = view.max.y - content.max.y + shift;
    }
    content_->SetLocalPosition(position);
}

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    dragging_ = true;
    speed_ = 0;
    // Without a fresh lastOffset_ the next update would take the way moved since an earlier drag
    // for speed.
    grabbedOffset_ = lastOffset_ = offset_;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float wanted =
        grabbedOffset_ + Along(Object().FromWorld(event.position) - Object().FromWorld(event.pressPosition));
    // Measured from the press, not added up event by event. With a limit of 600, a wanted 700
    // shows as 630.
    MoveTo(Lerp(std::clamp(wanted, 0.0F, MaxOffset()), wanted, kOverrunGive));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    dragging_ = false;
}

void ScrollView::OnWheel(float notches) {
    if (!dragging_) SetOffset(offset_ - notches * kWheelStep);
}

}  // namespace dwellmix
