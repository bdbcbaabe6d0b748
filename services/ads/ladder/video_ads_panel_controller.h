// The ladder's panel: the steps, the two countdowns and the watch button. It exists only while it is shown.
#pragma once

#include <vector>

#include "foundation/clock/global_timer.h"
#include "foundation/widgets/animated_popup.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

class FreeRubyVideoRewards;
class ScrollSnapController;

class VideoAdsPanelController : public Component, public ITimer {
public:
    struct Step {
        Ref<SceneObject> tick, number;
        /// Marks the step that the next video pays.
        Ref<SceneObject> highlight;
    };

    Ref<AnimatedPopup> view;
    Ref<ScrollSnapController> scrollSnap;
    std::vector<Step> steps;
    /// Grows from the first step, and is `fullBarWidth` wide at the last.
    Ref<SceneObject> progressBar;
    float fullBarWidth = 0;
    Ref<SceneObject> claimButton, waitButton;
    Ref<Text> resetText, cooldownText, quotaText;

    /// Opens the panel on the record of that ladder.
    void SetUpdata(FreeRubyVideoRewards& ladder);
    void OnBtnWatchClick();
    void OnClose();

    void OnStart() override;
    void OnTick() override;

private:
    void ReSetUpData();
    void ShowCountdowns();
    /// 0 when there is nothing to wait for.
    double CooldownLeft() const;

    Ref<FreeRubyVideoRewards> ladder_;
    int cooldown_ = 0;
    double lastWatch_ = 0;
};

}  // namespace dwellmix
