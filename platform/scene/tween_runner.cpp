#include "platform/scene/tween_runner.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/scene/stage.h"

namespace dwellmix {

namespace {

// Lengths are sums of floats: without the margin, a sequence could end just short of its last step's end.
constexpr double kMargin = 1e-5;

}  // namespace

void TweenState::Seek(double time) {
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

bool TweenState::IsUnseen() const {
    if (!owner || owner->IsActiveInScene() || !setsOnlyOwner || onUpdate || onComplete) return false;
    return std::ranges::all_of(steps, [](const Step& step) { return step.tween->IsUnseen(); });
}

bool TweenRunner::Advance(float delta, float realDelta) {
    std::erase_if(tweens_, [](const auto& tween) { return tween->inSequence || tween->IsOver(); });
    bool ended = false;
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        tween.elapsed += tween.realTime ? realDelta : delta;
        tween.Seek(tween.elapsed);
        ended = ended || tween.IsOver();
    }
    return ended;
}

void TweenRunner::AddDues(std::vector<Due>& dues, const FrameTime& now) const {
    for (const auto& tween : tweens_) {
        if (tween->inSequence || tween->IsOver()) continue;
        // A hidden loop that ends never need not move until it is shown: the frame after a wait catches it up.
        if (tween->loops < 0 && tween->IsUnseen()) continue;
        // Until its delay has run out a tween touches nothing, and a delayed call touches nothing until its end.
        const bool setsNothing = !tween->begin && !tween->onUpdate && tween->steps.empty() && tween->loops > 0;
        const double waiting = (setsNothing ? tween->Length() : tween->delay) - tween->elapsed;
        const Wait::Kind clock = tween->realTime ? Wait::Kind::RealSeconds : Wait::Kind::Seconds;
        dues.push_back(waiting > kMargin ? Due::In(now, clock, waiting) : Due::NextFrame());
    }
}

void TweenRunner::KillIf(const std::function<bool(const TweenState&)>& matches) {
    for (const auto& tween : tweens_) {
        if (!tween->inSequence && !tween->IsOver() && matches(*tween)) tween->killed = true;
    }
}

}  // namespace dwellmix
