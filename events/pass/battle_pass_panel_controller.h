// The season pass's panel, which is made for each opening and destroyed as it closes.
#pragma once

#include "platform/scene/instantiate.h"

namespace dwellmix {

class AnimatedPopup;
class Image;
class ScrollSnapController;
class Slider;
class Text;

class BattlePassPanelController : public Component {
public:
    Ref<AnimatedPopup> view;
    Ref<SceneObject> BtnClose;
    /// The level being worked toward.
    Ref<Text> txtLevel;
    Ref<Text> txtLevelProgress;
    Ref<Text> txtCountDown;
    Ref<Slider> imgProgressLevel;
    /// The steps, named "1", "2", ...
    Ref<SceneObject> Content;
    Template battlePassElement;
    Ref<ScrollSnapController> ssc;
    /// The second track's last reward, which stays in sight.
    Ref<Image> topPrize;

    void OnStart() override;
    void UpdateDisplayExp();
    void OnBtnInfoClick();
    void OnHide();
    /// Claims the first step's free reward.
    void FreeBPTutorial();

private:
    Routine Fill();
    void ShowProgress() const;
    Routine CountDownBP() const;
};

}  // namespace dwellmix
