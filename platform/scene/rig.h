// Plays an animated picture. Its bones are scene objects, found by their names, and may carry other things.
#pragma once

#include <array>

#include "platform/scene/rig_data.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/signal.h"

namespace dwellmix {

class Rig : public Component {
public:
    static constexpr int kTracks = 2;

    /// Builds the bones under a new child of `parent`. Without data the rig is empty.
    static Rig& Build(SceneObject& parent, std::string name, std::shared_ptr<const RigData> data);

    explicit Rig(std::shared_ptr<const RigData> data) : data_(std::move(data)) {}

    /// With the event's name.
    Signal<const std::string&> EventRaised;
    /// With the clip's name, at its end and at the end of each loop.
    Signal<const std::string&> Completed;

    /// The higher track wins where two move the same thing. A missing clip is logged and ends at the next frame.
    void Play(int track, std::string_view clip, bool loop);
    const std::string& CurrentClip(int track = 0) const { return names_.at(track); }
    float Duration(int track = 0) const { return players_.at(track).Duration(); }

    void OnUpdate(float deltaTime) override;
    /// Only while a clip plays on some track, and is seen or heard.
    Due UpdateDue() const override;

private:
    std::shared_ptr<const RigData> data_;
    std::array<ClipPlayer, kTracks> players_;
    std::array<std::string, kTracks> names_;
};

}  // namespace dwellmix
