#include "progression/tutorial/tutorial_hand.h"

#include <glm/common.hpp>

#include "platform/scene/rig.h"
#include "platform/scene/stage.h"
#include "platform/scene/tween.h"

namespace dwellmix {
namespace {

constexpr float kPressSeconds = 0.5F;
constexpr float kThrowSeconds = 1;
constexpr float kSecondsBetweenTaps = 0.5F;
/// How far the glove reaches to the right of its fingertip, and below it.
constexpr Vec2 kReach{140, 170};
/// A little off the middle, so that the finger hides less of what it points at.
constexpr Vec2 kFingerOffset{18, -18};

/// The glove reaches from the fingertip to its right and down, or the other ways when it is turned over.
Rect GloveAt(Vec2 fingertip, Vec2 turn) {
    const Vec2 far = fingertip + Vec2{kReach.x, -kReach.y} * turn;
    return {glm::min(fingertip, far), glm::max(fingertip, far)};
}

}  // namespace

void TutorialHand::Begin() {
    Hide();
    Object().SetActive(true);
    Object().alpha = 1;
    Object().scale = Vec2{1};
}

void TutorialHand::Hide() {
    spot_ = nullptr;
    tween::Kill(Object());
    Object().SetActive(false);
}

bool TutorialHand::IsShown() const {
    return Object().IsActive();
}

void TutorialHand::ShowTap(Vec2 position) {
    Begin();
    PointAt(position);
    StartRoutine(Tap());
}

void TutorialHand::ShowTap(Spot spot) {
    Begin();
    Object().alpha = 0;
    spot_ = std::move(spot);
    StartRoutine(Tap());
}

void TutorialHand::ShowDrag(const Drag& drag) {
    Begin();
    Object().SetPosition(drag.from);
    StartRoutine(DragAlong(drag));
}

void TutorialHand::OnLayout() {
    if (!spot_) return;
    const SceneObject* target = spot_();
    Object().alpha = target ? 1 : 0;
    if (target) PointAt(target->WorldBox().Centre());
}

Rect TutorialHand::GloveBox() const {
    return GloveAt(Object().Position(), Object().scale);
}

void TutorialHand::PointAt(Vec2 position) {
    const Vec2 room = Stage::Current().ScreenSize() * 0.5F - kReach;
    const Vec2 usual{position.x > room.x ? -1 : 1, position.y < -room.y ? -1 : 1};
    const std::vector<Rect> kept = keepClear ? keepClear() : std::vector<Rect>{};
    const auto covered = [&](Vec2 turn) {
        const Rect glove = GloveAt(position + kFingerOffset * turn, turn);
        float area = 0;
        for (const Rect& box : kept) {
            // What holds the very thing pointed at cannot be kept clear of.
            if (!box.Contains(position) && glove.Overlaps(box))
                area += glove.Intersection(box).Size().x * glove.Intersection(box).Size().y;
        }
        return area;
    };
    Vec2 turn = usual;
    for (const Vec2 other : {Vec2{-usual.x, usual.y}, Vec2{usual.x, -usual.y}, -usual}) {
        const bool fits = (other.x > 0 ? position.x <= room.x : position.x >= -room.x) &&
                          (other.y > 0 ? position.y >= -room.y : position.y <= room.y);
        if (fits && covered(other) < covered(turn)) turn = other;
    }
    Object().scale = turn;
    Object().SetPosition(position + kFingerOffset * turn);
}

void TutorialHand::Play(const char* clip, bool loop) const {
    Object().Get<Rig>()->Play(0, clip, loop);
}

Routine TutorialHand::Tap() {
    while (true) {
        Play("press", false);
        co_await WaitSeconds(kPressSeconds);
        Play("idle", true);
        co_await WaitSeconds(kSecondsBetweenTaps);
    }
}

Routine TutorialHand::DragAlong(Drag drag) {
    co_await WaitFrames();
    for (int cycle = 0; cycle != drag.cycles; ++cycle) {
        Object().SetPosition(drag.from);
        Play("press", false);
        co_await WaitSeconds(kPressSeconds);
        Play("idle", true);
        tween::Move(Object(), drag.to, drag.moveSeconds).SetEase(Ease::InOutSine);
        co_await WaitSeconds(drag.moveSeconds + drag.restSeconds);
        Play("throw", false);
        co_await WaitSeconds(kThrowSeconds);
    }
    Hide();
}

}  // namespace dwellmix
