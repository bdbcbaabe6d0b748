// The toast: a short message that slides in and hides itself.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace dwellmix {

class Animator;
class Text;

class InGameNotification : public Component {
public:
    static constexpr char kOn[] = "NotiOn";
    static constexpr char kOff[] = "NotiOff";

    Ref<Animator> ani;
    Ref<Text> txtNotification;

    /// A toast that replaces another leaves when that one would have.
    void OnShow(std::string text);
    void OnHide();
    void Disable() { Object().SetActive(false); }

private:
    bool isClosing = false;
};

}  // namespace dwellmix
