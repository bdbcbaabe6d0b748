// Keeps the running tweens and moves them on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ease.h"
#include "platform/scene/next_due.h"
#include "platform/scene/ref.h"

namespace dwellmix {

struct FrameTime;
class SceneObject;

struct TweenState {
    /// Sets the value for a share of the way.
    using Setter = std::function<void(float)>;
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    Ref<SceneObject> owner;
    float duration = 0;
    /// Asked at the first step, so that it reads the starting value then.
    std::function<Setter()> begin;
    std::vector<Step> steps;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    bool yoyo = false;
    bool realTime = false;
    std::string id;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    Setter set;
    double elapsed = 0;
    long long loop = 0;
    bool inSequence = false;
    bool finished = false;
    bool killed = false;

    /// Its setter touches only the owner, not what a callback of its own chooses.
    bool setsOnlyOwner = true;

    bool IsOver() const { return finished || killed || !owner; }
    /// It changes only what is hidden, and calls nothing back.
    bool IsUnseen() const;
    /// An endless tween counts as one loop.
    float Length() const { return delay + duration * float(loops > 0 ? loops : 1); }
    /// Goes forward to a time since its start.
    void Seek(double time);

private:
    void SeekSteps(double time);
    void Rewind();
};

class TweenRunner {
public:
    void Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }
    /// Tells whether any tween came to its end.
    bool Advance(float delta, float realDelta);
    void KillIf(const std::function<bool(const TweenState&)>& matches);
    /// The end of each delay that has not run out; the next frame for a tween that is playing.
    void AddDues(std::vector<Due>& dues, const FrameTime& now) const;

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace dwellmix
