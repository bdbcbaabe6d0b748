#include "platform/scene/tween_runner.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace dwellmix {

void TweenState::Seek(double time) {
    // Lengths are sums of floats: without the margin, a sequence could end just short of its last step's end.
    constexpr double kMargin = 1e-5;
    if (IsOver() || time + kMargin < delay) return;
    if (begin && !set) set = begin();

    const bool atEnd = duration <= 0 || (loops > 0 && time + kMargin >= Length());
    const double played = std::max(0.0, time - delay);
    const long long nowLoop = atEnd ? std::max(loops - 1, 0) : static_cast<long long>(played / duration);
    const double inLoop = atEnd ? duration : played - double(nowLoop) * duration;
    if (std::exchange(loop, nowLoop) != nowLoop) {
        SeekSteps(duration);
        for (const Step& step : steps) step.tween->Rewind();
    }
    SeekSteps(inLoop);
    if (set) {
        const float share = atEnd ? 1 : float(inLoop / duration);
        set(Eased(ease, yoyo && loop % 2 == 1 ? 1 - share : share));
    }
    if (onUpdate && !IsOver()) onUpdate();
    if (!atEnd || IsOver()) return;
    finished = true;
    if (onComplete) onComplete();
}

void TweenState::SeekSteps(double time) {
    for (std::size_t i = 0; i < steps.size() && !IsOver(); ++i) steps[i].tween->Seek(time - steps[i].start);
}

void TweenState::Rewind() {
    finished = false;
    loop = 0;
    for (const Step& step : steps) step.tween->Rewind();
}

void TweenRunner::Advance(float delta, float realDelta) {
    std::erase_if(tweens_, [](const auto& tween) { return tween->inSequence || tween->IsOver(); });
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        tween.elapsed += tween.realTime ? realDelta : delta;
        tween.Seek(tween.elapsed);
    }
}

void TweenRunner::KillIf(const std::function<bool(const TweenState&)>& matches) {
    for (const auto& tween : tweens_) {
        if (!tween->inSequence && !tween->IsOver() && matches(*tween)) tween->killed = true;
    }
}

}  // namespace dwellmix
