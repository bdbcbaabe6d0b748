// The panel that introduces the season, until its Play button has once been pressed. Closing destroys it.
#pragma once

#include "platform/scene/component.h"

namespace dwellmix {

class AnimatedPopup;
class Text;

class HalloweenPanelController : public Component {
public:
    Ref<AnimatedPopup> view;
    Ref<Text> txtCountDown;

    void OnStart() override { StartRoutine(CountDownBP()); }
    void OnClickPlayBtn();
    void OnHide();

private:
    Routine CountDownBP() const;
};

}  // namespace dwellmix
