// The one way in which popups come and go. A popup also appears whenever its object is simply made active.
#pragma once

#include <functional>

#include "platform/scene/scene_object.h"
#include "platform/scene/tween.h"

namespace dwellmix {

class AnimatedPopup : public Component {
public:
    /// The states of the animator on the same object.
    static constexpr const char* kAppear = "Appear";
    static constexpr const char* kDisappear = "Disappear";

    /// Also takes back a `Hide` that is under way, whose `then` never runs.
    void Show();
    /// Plays it out, and after the wait hides the object and runs `then`. Meanwhile it swallows the pointer, so that
    /// no button fires twice. Does nothing unless it is open.
    void Hide(float waitSeconds = 0.15F, std::function<void()> then = {});
    /// The same for a popup that is made anew each time: it is destroyed before `then` runs.
    void Discard(float waitSeconds, std::function<void()> then = {});
    /// After 0.2 s.
    void Discard(std::function<void()> then = {});
    /// Shown and not on its way out.
    bool IsOpen() const { return Object().IsActive() && !hiding_.IsPlaying(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Tween hiding_;
    Ref<SceneObject> shield_;
};

}  // namespace dwellmix
