/*
 * Keeps clips under state names and hands the chosen one to a player, which each update advances
 * by game time or real time.
 */
#include "platform/scene/animator.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/scene/stage.h"

namespace dwellmix {

Animator& Animator::AddState(std::string name, Clip clip, Repeat repeat) {
    states_.push_back({std::move(name), std::make_shared<const Clip>(std::move(clip)), repeat});
    return *this;
}

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(states_, state, &State::name);
    if (found == states_.end()) return LogError("{} has no animation state {}", Object().name, state);
    const bool loop = found->repeat == Repeat::Loop;
    // An entry loop thus carries on from where it stood when the object is shown again, while a
    // Once state starts over.
    if (loop && current_ == state) return;
    current_ = state;
    player_.Play(Object(), found->clip, loop);
}

void Animator::OnEnable() {
    if (!entryState.empty()) Play(entryState);
}

void Animator::OnUpdate(float deltaTime) {
    player_.Advance(realTime ? Stage::Current().Time().realDelta : deltaTime);
}

}  // namespace dwellmix
