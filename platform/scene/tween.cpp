/*
 * Makes tweens and hands them to the stage's runner. `Start` fills a shared state whose `begin`
 * runs at the first step that passes the delay; it reads the starting value and returns the setter
 * that later steps call with an eased share. The chained methods write to that same state, so they
 * still count after the tween was added. A sequence is a tween without a setter, whose steps are
 * other tweens that it seeks itself.
 */
#include "platform/scene/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/stage.h"
#include "platform/scene/widgets/image.h"

namespace dwellmix {
namespace {

Tween Start(SceneObject& owner, float seconds, std::function<TweenState::Setter()> begin, bool setsOnlyOwner = true) {
    auto state = std::make_shared<TweenState>();
    state->owner = owner;
    state->setsOnlyOwner = setsOnlyOwner;
    state->duration = std::max(seconds, 0.0F);
    state->begin = std::move(begin);
    Stage::Current().Tweens().Add(state);
    return Tween(std::move(state));
}

/// `field` lives as long as `owner`.
template <class T>
Tween Towards(SceneObject& owner, T& field, T target, float seconds) {
    // `from` is read when `begin` runs and not here, and kept for all loops. A share of 1 sets the
    // target itself, free of rounding.
    return Start(owner, seconds, [&field, target] {
        return [&field, target, from = field](float share) { field = share == 1 ? target : Lerp(from, target, share); };
    });
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    state_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    state_->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    state_->loops = loops;
    state_->yoyo = type == LoopType::Yoyo;
    return *this;
}

Tween& Tween::SetRealTime() {
    state_->realTime = true;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    state_->id = std::move(id);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    state_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    state_->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    // Only a mark: the runner drops the state in a later `Advance`, and `onComplete` is not
    // called.
    if (state_) state_->killed = true;
}

void Tween::Complete() const {
    if (!state_) return;
    // An endless tween has no end to seek, so it becomes a single loop. With delay 1, duration 2
    // and 3 loops the seek goes to 7.
    state_->loops = std::max(state_->loops, 1);
    state_->Seek(state_->Length());
}

bool Tween::IsPlaying() const {
    return state_ && !state_->IsOver();
}

Sequence::Sequence(SceneObject& owner) : Tween(Start(owner, 0, {})) {}

Sequence& Sequence::Append(const Tween& tween) {
    // After appending 1 second and joining 3, the duration is 3 and the next append starts there.
    lastStart_ = state_->duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    // Takes the tween from the runner, which would otherwise move it a second time beside the
    // sequence.
    tween.state_->inSequence = true;
    state_->steps.push_back({lastStart_, tween.state_});
    // The length is read now, so a delay or loops set on the step later would not be counted.
    state_->duration = std::max(state_->duration, lastStart_ + tween.state_->Length());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A `Join` after this starts with the pause, not with the tween before it.
    lastStart_ = state_->duration;
    state_->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return Append(tween::Delay(*state_->owner, 0, std::move(callback)));
}

namespace tween {

Tween Move(SceneObject& object, Vec2 target, float seconds) {
    return Start(object, seconds, [&object, target] {
        return
            [&object, target, from = object.Position()](float share) { object.SetPosition(Lerp(from, target, share)); };
    });
}

Tween LocalMove(SceneObject& object, Vec2 target, float seconds) {
    return LocalJump(object, target, 0, seconds);
}

Tween AnchoredMove(SceneObject& object, Vec2 target, float seconds) {
    return Towards(object, object.place.at, target, seconds);
}

Tween LocalJump(SceneObject& object, Vec2 target, float height, float seconds) {
    return Start(object, seconds, [&object, target, height] {
        return [&object, target, height, from = object.LocalPosition()](float share) {
            // The arc's factor is 0 at both ends and 1 halfway: with height 40, a share of 0.25
            // adds 30.
            object.SetLocalPosition(Lerp(from, target, share) + Vec2{0, height * 4 * share * (1 - share)});
        };
    });
}

Tween Scale(SceneObject& object, Vec2 target, float seconds) {
    return Towards(object, object.scale, target, seconds);
}

Tween PunchScale(SceneObject& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // A whole number of swings brings the sine back to 0 at the end: 10 a second for 0.35 seconds
    // gives 3.
    const float count = std::max(std::floor(float(vibrato) * seconds), 1.0F);
    const float inwards = std::clamp(elasticity, 0.0F, 1.0F);
    const auto begin = [&object, punch, count, inwards] {
        return [&object, punch, count, inwards, rest = object.scale](float share) {
            const float strength = 1 - std::floor(share * count) / count;
            const float swing = std::sin(share * count * std::numbers::pi_v<float>);
            object.scale = rest + punch * strength * (swing < 0 ? swing * inwards : swing);
        };
    };
    // The default ease would crowd the swings into the start.
    return Start(object, seconds, begin).SetEase(Ease::Linear);
}

Tween Rotate(SceneObject& object, float degrees, float seconds) {
    return Towards(object, object.rotation, degrees, seconds);
}

Tween Fade(SceneObject& object, float alpha, float seconds) {
    return Towards(object, object.alpha, alpha, seconds);
}

Tween Tint(Graphic& graphic, Colour target, float seconds) {
    return Towards(graphic.Object(), graphic.tint, target, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return Towards(image.Object(), image.fill, amount, seconds);
}

Tween Value(SceneObject& owner, float from, float to, float seconds, std::function<void(float)> set) {
    const auto begin = [from, to, set = std::move(set)] {
        return TweenState::Setter([from, to, set](float share) { set(share == 1 ? to : Lerp(from, to, share)); });
    };
    // `set` may change anything, so an endless tween of this kind keeps running while its owner is
    // hidden.
    return Start(owner, seconds, begin, false);
}

Tween Delay(SceneObject& owner, float seconds, std::function<void()> callback) {
    return Start(owner, seconds, {}).OnComplete(std::move(callback));
}

void Kill(const SceneObject& owner, std::string_view id) {
    Stage::Current().Tweens().KillIf(
        [&](const TweenState& tween) { return tween.owner.Get() == &owner && (id.empty() || tween.id == id); });
}

void KillBelow(const SceneObject& root) {
    // `KillIf` skips a tween whose owner is gone, so `owner` can be followed here.
    Stage::Current().Tweens().KillIf([&](const TweenState& tween) { return tween.owner->IsBelow(root); });
}

}  // namespace tween
}  // namespace dwellmix
