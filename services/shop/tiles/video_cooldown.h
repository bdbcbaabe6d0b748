// Shows a tile's video button, or in its place the time until the next video.
#pragma once

#include <functional>

#include "platform/scene/scene_object.h"

namespace dwellmix {

class Text;

class VideoCooldown : public Component {
public:
    Ref<SceneObject> videoView;
    Ref<SceneObject> cooldownView;
    Ref<Text> txtCooldown;

    /// Whether the game clock has reached `readyAt`. If not, it counts down and then runs `onReady`.
    bool Apply(double readyAt, std::function<void()> onReady);
    /// Ends any countdown, and hides it.
    void Reset(bool showVideo);

private:
    Routine CountDown(double readyAt, std::function<void()> onReady);
};

}  // namespace dwellmix
