// Keyframed animation of scene objects, and the player that animators and rigs share.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ease.h"
#include "platform/scene/ref.h"

namespace dwellmix {

class SceneObject;

struct Clip {
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };
    struct Keyframe {
        float time = 0;
        float value = 0;
        /// Of the way that leads here.
        Ease ease = Ease::InOutSine;
    };
    struct Track {
        /// A path below the animated object; empty for that object itself.
        std::string target;
        Property property = Property::X;
        /// In order of time.
        std::vector<Keyframe> keys;

        float ValueAt(float time) const;
        /// The same, from `next`: the index of the first key after the time of the last call, which this updates.
        /// A track played forward finds its key in a step or two; one that goes back, as a loop does, searches.
        float ValueAt(float time, std::size_t& next) const;
    };
    struct Event {
        float time = 0;
        std::string name;
    };

    float duration = 0;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

/// Plays one clip at a time. What a clip has moved returns to rest when another takes its place.
class ClipPlayer {
public:
    std::function<void(const std::string& name)> onEvent;
    /// At the end of the clip, and of each loop.
    std::function<void()> onEnd;

    /// Shows the clip's first frame at once.
    void Play(SceneObject& root, std::shared_ptr<const Clip> clip, bool loop);
    void Stop();
    void Advance(float seconds);
    bool IsPlaying() const { return playing_; }
    float Duration() const { return clip_ ? clip_->duration : 0; }

private:
    /// A track and the field that it moves, found once when the clip starts.
    struct Binding {
        const Clip::Track* track;
        /// In the object of `targets_[target]`, so only while that lives.
        float* field;
        /// The second field that a uniform scale sets, or null.
        float* alsoField;
        float rest;
        std::size_t target;
        std::size_t nextKey = 0;
        bool ordered;
    };
    void Show();

    std::shared_ptr<const Clip> clip_;
    std::vector<Binding> bindings_;
    /// The objects that the tracks move, each once.
    std::vector<Ref<SceneObject>> targets_;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    /// Tells `Advance` that a callback has started something else.
    int plays_ = 0;
    bool loop_ = false;
    bool playing_ = false;
};

}  // namespace dwellmix
