// The panel of an event's level: how far the next one is, and what this one and the next are worth.
#pragma once

#include "foundation/clock/global_timer.h"
#include "platform/scene/instantiate.h"

namespace dwellmix {

class AnimatedPopup;
class Slider;
class Text;

class PanelLevelEventController : public Component, public ITimer {
public:
    Ref<Slider> imgProgressBar;
    Ref<Text> txtLevel;
    Ref<Text> txtEXP;
    Ref<Text> txtLevelMax;
    /// Absent in the season, which has no three days.
    Ref<Text> txtTimeRemain;
    Ref<SceneObject> goNomal;
    Ref<SceneObject> goMax;
    Ref<AnimatedPopup> view;
    Template pfItemReward;
    Ref<SceneObject> noCurrentItem;
    Ref<SceneObject> ContainNext;
    Ref<SceneObject> ContainCurrent;
    Ref<SceneObject> ContainCurrentMax;

    void OnShow();
    void OnHide();
    bool IsShown() const { return Object().IsActive(); }
    /// Takes a level-up that is pending first.
    void SetUpData();
    void OnTick() override;

private:
    /// Those of passing `level`; none when it has no row.
    void ShowRewards(SceneObject& container, int level) const;
};

}  // namespace dwellmix
