/*
 * Plays the game by polling the scene: each glance first checks that nothing covers the screen,
 * then looks for a coach button, hand or arrow and answers it, letting the game run between
 * glances. FollowUntil repeats Follow, Follow retries Act, and Act leaves a moving hand to Copy,
 * which watches the gesture before repeating it.
 */
#include "tests/support/screen_follower.h"

#include <stdexcept>

#include "foundation/widgets/kit/theme.h"
#include "platform/scene/rig.h"

namespace dwellmix {
namespace {

constexpr double kGlanceSeconds = 0.25;
/// Longer than any gesture of the hand.
constexpr double kWatchSeconds = 5;
constexpr int kMostActions = 200;
/// From the arrow's tip to what it points at.
constexpr Vec2 kBeyondTip{0, -24};

SceneObject* Shown(const Target& target) {
    SceneObject* object = target.Best();
    return object && IsShown(*object) ? object : nullptr;
}

/// By the curtains or a loading screen.
bool IsScreenCovered() {
    // The origin is the centre of the screen. What is hit there may have no sorting order of its
    // own, so the nearest ancestor that has one decides.
    const SceneObject* object = Stage::Current().ObjectAt({0, 0});
    while (object && !object->sortingOrder) object = object->Parent();
    return object && object->sortingOrder >= layer::kCurtain;
}

}  // namespace

SceneObject* ScreenFollower::Overlay() {
    const SceneObject* overlays = Target("Coach/Overlays").Best();
    if (!overlays) return nullptr;
    for (SceneObject* child : overlays->Children()) {
        if (!child->IsDestroyed()) return child;
    }
    return nullptr;
}

bool ScreenFollower::Follow(double patienceSeconds) {
    // Only the glances count as waiting: the default 8 seconds allow 32 attempts, and the time
    // that Copy spends watching comes on top.
    for (double waited = 0; waited < patienceSeconds; waited += kGlanceSeconds) {
        if (!IsScreenCovered() && Act()) return true;
        game_.Run(kGlanceSeconds);
    }
    return false;
}

void ScreenFollower::FollowUntil(const std::function<bool()>& goal) {
    for (int actions = 0; !goal(); ++actions) {
        if (actions == kMostActions) throw std::runtime_error("the screen leads in a circle\n" + game_.Describe());
        // The game runs while Follow waits and may reach the goal by itself, so a failed Follow is
        // an error only if the goal is still unmet.
        if (!Follow() && !goal()) throw std::runtime_error("the screen shows no way on\n" + game_.Describe());
    }
}

bool ScreenFollower::Act() {
    // The order is a priority: buttons go before the hand, and both before anything that only
    // hints.
    for (const char* button : {"Coach/Next", "Coach/OK"}) {
        if (!game_.CanTap(button)) continue;
        Look();
        game_.Tap(button);
        return true;
    }
    if (SceneObject* hand = Shown("Coach/Hand")) return Copy(hand);
    if (!followsHints) return false;
    if (SceneObject* arrow = Shown("Coach/HintArrow")) {
        Look();
        game_.TapAt(arrow->ToWorld().Apply(kBeyondTip));
        return true;
    }
    SceneObject* hand = Shown("Coach/HintHand");
    return hand && Copy(hand);
}

bool ScreenFollower::Copy(const Ref<SceneObject>& hand) {
    // The hand can vanish between frames, so this is tested before each look at its clip, which
    // would otherwise go through a dead reference.
    const auto isGone = [&hand] { return !hand || !IsShown(*hand); };
    const auto clip = [&hand] { return hand->Get<Rig>()->CurrentClip(); };
    const auto watchUntil = [&](const std::function<bool()>& seen) {
        return game_.RunUntil([&] { return isGone() || seen(); }, kWatchSeconds) && !isGone();
    };

    if (!watchUntil([&] { return clip() == "press"; })) return false;
    const Vec2 from = hand->Position();
    // The first clip after the press that is not "idle" tells the gestures apart: press, idle,
    // throw is a drag from where the hand pressed to where it throws, and any other clip there is
    // a tap at the hand's latest place.
    if (!watchUntil([&] { return clip() != "press"; }) || !watchUntil([&] { return clip() != "idle"; })) return false;
    const bool isDrag = clip() == "throw";
    const Vec2 to = hand->Position();
    Look();
    if (!isDrag) {
        game_.TapAt(to);
        return true;
    }
    game_.PressAt(from);
    game_.MoveTo(to);
    game_.Release();
    return true;
}

void ScreenFollower::Look() const {
    if (onLook) onLook();
}

}  // namespace dwellmix
