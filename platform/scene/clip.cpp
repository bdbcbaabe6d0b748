/*
 * Samples keyframe tracks and writes the results straight into the fields of scene objects. Play
 * finds each track's field once and notes its value at rest; Advance moves the clock, has Show
 * write the sampled values, and then runs the event and end callbacks. Stop puts the rest values
 * back, and Play calls it first so that it never notes a value left by the previous clip.
 */
#include "platform/scene/clip.h"

#include <algorithm>
#include <cmath>
#include <span>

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

/// The value of `keys` at `time`, where `next` is the first key after it.
float Between(std::span<const Clip::Keyframe> keys, std::size_t next, float time) {
    // The first value holds before the first key, and the last value after the last. Between a key
    // of 0 at 1 s and one of 10 at 3 s, 1.5 s is a quarter of the way, which with a linear ease
    // gives 2.5.
    if (next == 0) return keys.front().value;
    const Clip::Keyframe& last = keys[next - 1];
    if (next == keys.size()) return last.value;
    const Clip::Keyframe& coming = keys[next];
    return Lerp(last.value, coming.value, Eased(coming.ease, (time - last.time) / (coming.time - last.time)));
}

// Counts the keys at or before the time, if they are sorted. Times 0, 1, 1, 2 at time 1 give 3, so
// the later of two keys at one time wins.
std::size_t FirstAfter(std::span<const Clip::Keyframe> keys, float time) {
    return std::size_t(std::ranges::upper_bound(keys, time, {}, &Clip::Keyframe::time) - keys.begin());
}

}  // namespace

float Clip::Track::ValueAt(float time) const {
    return Between(keys, FirstAfter(keys, time), time);
}

float Clip::Track::ValueAt(float time, std::size_t& next) const {
    // The remembered index serves only while time moves forward; once time falls before the key
    // last passed, it is searched for again.
    if (next > keys.size() || (next > 0 && time < keys[next - 1].time)) next = FirstAfter(keys, time);
    while (next < keys.size() && !(time < keys[next].time)) ++next;
    return Between(keys, next, time);
}

void ClipPlayer::Play(SceneObject& root, std::shared_ptr<const Clip> clip, bool loop) {
    Stop();
    clip_ = std::move(clip);
    for (const Clip::Track& track : clip_->tracks) {
        SceneObject* object = track.target.empty() ? &root : root.Find(track.target);
        // Tracks without keys must not be bound, because sampling reads the first key
        // unconditionally.
        if (!object || track.keys.empty()) continue;
        const auto target = std::size_t(std::ranges::find(targets_, object, &Ref<SceneObject>::Get) - targets_.begin());
        if (target == targets_.size()) targets_.emplace_back(object);
        float& field = FieldOf(*object, track.property);
        // All rest values are read before Show writes anything, so two tracks on one field note
        // the same one.
        bindings_.push_back({.track = &track,
                             .field = &field,
                             .alsoField = track.property == Clip::Property::Scale ? &object->scale.y : nullptr,
                             .rest = field,
                             .target = target,
                             .ordered = std::ranges::is_sorted(track.keys, {}, &Clip::Keyframe::time)});
    }
    // A clip without length cannot loop, as the remainder by 0 in Advance would not be a number.
    loop_ = loop && clip_->duration > 0;
    playing_ = true;
    Show();
}

void ClipPlayer::Stop() {
    for (Binding& binding : bindings_) {
        if (!targets_[binding.target].Get()) continue;
        *binding.field = binding.rest;
        if (binding.alsoField) *binding.alsoField = binding.rest;
    }
    bindings_.clear();
    targets_.clear();
    time_ = 0;
    nextEvent_ = 0;
    playing_ = false;
    ++plays_;
}

void ClipPlayer::Advance(float seconds) {
    if (!playing_) return;
    const int play = plays_;
    // The local copy stays unwrapped. With a length of 2, a step from 1.9 to 2.2 sets the clock to
    // 0.2, yet events up to the end still fire below.
    const float time = time_ += seconds;
    const bool ended = time >= clip_->duration;
    if (ended && loop_) time_ = std::fmod(time, clip_->duration);
    playing_ = loop_ || !ended;
    Show();

    if (nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].time <= time) {
        // A callback may play another clip, which would free this one under the name that it was given.
        const auto clip = clip_;
        while (play == plays_ && nextEvent_ < clip->events.size() && clip->events[nextEvent_].time <= time) {
            const std::string& name = clip->events[nextEvent_++].name;
            if (onEvent) onEvent(name);
        }
    }
    // After a callback has called Play or Stop, the event index belongs to the new state and must
    // not be reset here.
    if (!ended || play != plays_) return;
    nextEvent_ = 0;
    if (onEnd) onEnd();
}

void ClipPlayer::Show() {
    // Tracks of one object mostly follow each other, so each asks once whether it still lives.
    std::size_t checked = targets_.size();
    // The index starts past the last target, so the first binding always looks its object up.
    bool lives = false;
    for (Binding& binding : bindings_) {
        if (binding.target != checked) lives = targets_[checked = binding.target].Get() != nullptr;
        if (!lives) continue;
        const Clip::Track& track = *binding.track;
        const float value = binding.ordered ? track.ValueAt(time_, binding.nextKey) : track.ValueAt(time_);
        *binding.field = value;
        if (binding.alsoField) *binding.alsoField = value;
    }
}

}  // namespace dwellmix
