// Tweens: values that move over time. Each belongs to an object and dies with it, but goes on while that is hidden.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/scene/ease.h"

namespace dwellmix {

class Graphic;
class Image;
class SceneObject;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a running tween, which needs none to go on. It starts from the value that it finds at its first step.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    /// `Ease::OutQuad` unless set.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Ignores the time scale.
    Tween& SetRealTime();
    /// A name for `tween::Kill`.
    Tween& SetId(std::string id);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to its end and completes.
    void Complete() const;
    bool IsPlaying() const;

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> state_;
};

/// Tweens one after another. Each is set up in full before it is handed over. A looping sequence always restarts.
class Sequence : public Tween {
public:
    explicit Sequence(SceneObject& owner);

    Sequence& Append(const Tween& tween);
    /// Starts together with the last appended one.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    float lastStart_ = 0;
};

namespace tween {

/// To a point of the world.
Tween Move(SceneObject& object, Vec2 target, float seconds);
Tween LocalMove(SceneObject& object, Vec2 target, float seconds);
/// Moves `place.at`, so it stays with its anchor when the window changes.
Tween AnchoredMove(SceneObject& object, Vec2 target, float seconds);
/// To a local position along an arc that rises `height` above the straight line.
Tween LocalJump(SceneObject& object, Vec2 target, float height, float seconds);
Tween Scale(SceneObject& object, Vec2 target, float seconds);
inline Tween Scale(SceneObject& object, float target, float seconds) {
    return Scale(object, Vec2{target}, seconds);
}
/// Swings the scale out by `punch` and back, `vibrato` swings a second (at least one), alternating and dying away. A
/// swing inwards goes `elasticity` times as far as one outwards: 0 never shrinks below the scale it started from.
Tween PunchScale(SceneObject& object, Vec2 punch, float seconds, int vibrato = 0, float elasticity = 1);
Tween Rotate(SceneObject& object, float degrees, float seconds);
/// The alpha of the object and all below it.
Tween Fade(SceneObject& object, float alpha, float seconds);
Tween Tint(Graphic& graphic, Colour target, float seconds);
Tween Fill(Image& image, float amount, float seconds);
Tween Value(SceneObject& owner, float from, float to, float seconds, std::function<void(float)> set);
/// A delayed call.
Tween Delay(SceneObject& owner, float seconds, std::function<void()> callback);

/// Kills the object's tweens, sequences and delayed calls: all of them, or those with an id.
void Kill(const SceneObject& owner, std::string_view id = {});
/// Kills those of the object and of all below it.
void KillBelow(const SceneObject& root);

}  // namespace tween
}  // namespace dwellmix
