#include "platform/scene/clip.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_object.h"

namespace dwellmix {
namespace {

float& FieldOf(SceneObject& object, Clip::Property property) {
    switch (property) {
        case Clip::Property::X: return object.place.at.x;
        case Clip::Property::Y: return object.place.at.y;
        case Clip::Property::Rotation: return object.rotation;
        case Clip::Property::Scale:
        case Clip::Property::ScaleX: return object.scale.x;
        case Clip::Property::ScaleY: return object.scale.y;
        case Clip::Property::Alpha: break;
    }
    return object.alpha;
}

void Set(SceneObject* object, Clip::Property property, float value) {
    if (!object) return;
    FieldOf(*object, property) = value;
    if (property == Clip::Property::Scale) object->scale.y = value;
}

}  // namespace

float Clip::Track::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void ClipPlayer::Play(SceneObject& root, std::shared_ptr<const Clip> clip, bool loop) {
    Stop();
    clip_ = std::move(clip);
    for (const Clip::Track& track : clip_->tracks) {
        SceneObject* object = track.target.empty() ? &root : root.Find(track.target);
        if (object && !track.keys.empty()) bindings_.push_back({&track, object, FieldOf(*object, track.property)});
    }
    loop_ = loop && clip_->duration > 0;
    playing_ = true;
    Show();
}

void ClipPlayer::Stop() {
    for (const Binding& binding : bindings_) Set(binding.object, binding.track->property, binding.rest);
    bindings_.clear();
    time_ = 0;
    nextEvent_ = 0;
    playing_ = false;
    ++plays_;
}

void ClipPlayer::Advance(float seconds) {
    if (!playing_) return;
    const int play = plays_;
    const auto clip = clip_;
    const float time = time_ += seconds;
    const bool ended = time >= clip->duration;
    if (ended && loop_) time_ = std::fmod(time, clip->duration);
    playing_ = loop_ || !ended;
    Show();

    while (play == plays_ && nextEvent_ < clip->events.size() && clip->events[nextEvent_].time <= time) {
        const std::string& name = clip->events[nextEvent_++].name;
        if (onEvent) onEvent(name);
    }
    if (!ended || play != plays_) return;
    nextEvent_ = 0;
    if (onEnd) onEnd();
}

void ClipPlayer::Show() const {
    for (const Binding& binding : bindings_)
        Set(binding.object, binding.track->property, binding.track->ValueAt(time_));
}

}  // namespace dwellmix
