// The panel in which the player claims the next level, with a tab for the account and the progress of each house.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/instantiate.h"

namespace dwellmix {

class AnimatedPopup;
class Slider;
class Text;

class PanelLevelController : public Component {
public:
    static constexpr char kUserNameKey[] = "fb_user_name";
    /// The name that the last login stored, or else the default one of the settings.
    static std::string StoredPlayerName();

    Ref<AnimatedPopup> view;
    Ref<Slider> imgProgressBar;
    Ref<Text> txtLevel;
    Ref<Text> txtEXP;
    Ref<Text> txtHint;
    Template pfItemReward;
    Ref<SceneObject> Contain;
    /// The second takes the place of the first at the last level.
    Ref<SceneObject> goRewards, goTopLevel;
    Ref<SceneObject> BtnLevelUp;
    Ref<SceneObject> goTabLevelOn, goTabLevelOff, goTabProfileOn, goTabProFileOff;
    Ref<SceneObject> goLevel, goProfile;
    Ref<Text> txtLevelPanel;
    Ref<Text> txtTaskComplete;
    Ref<SceneObject> logInBtn, logOutBtn, btnLogOutApple;
    /// On the profile tab; the HUD shows it.
    Ref<SceneObject> loginDot;
    Ref<Text> txtPlayerName;
    /// Both by the apartment's number.
    std::vector<Ref<Text>> taskPercent;
    std::vector<Ref<Slider>> tasksProgressBar;

    void OnShow();
    void SetUpData();
    /// The name and the buttons that go with how the player is logged in.
    void ShowAccount();
    /// Does nothing unless a level-up is ready. It does not save.
    void OnBtnLevelUpClick();
    void OnBtnTabLevelClick() { ShowTab(true); }
    void OnBtnTabProfileClick() { ShowTab(false); }
    void OnHide();
    void OnLoginClick();
    void OnClickLogOut();

private:
    void ShowLevel();
    void ShowApartments();
    void ShowTab(bool level);
};

}  // namespace dwellmix
