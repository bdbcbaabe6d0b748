// The home screen's settings. Open or not, it is also the way to the rating prompt.
#pragma once

#include "platform/scene/instantiate.h"
#include "progression/ports.h"

namespace dwellmix {

class AnimatedPopup;
class DownloadAll;
class Toggle;

class SettingPanelController : public Component, public IHomeSettings {
public:
    Template pfLanguages;
    Ref<AnimatedPopup> settingPanel;
    Ref<SceneObject> BtnFBLogin;
    Ref<SceneObject> BtnFBLogged;
    Ref<SceneObject> btnLogOut;
    Ref<SceneObject> newVersionNotification;
    Ref<Toggle> musicSlider;
    Ref<Toggle> sfxSlider;
    Ref<dwellmix::DownloadAll> DownloadAll;
    /// Where the developers' entry goes.
    Ref<SceneObject> cheatSlot;

    void Init() override;
    /// Asks for a rating, unless the player has given one or is being asked.
    void OnOpenRateUs() override;
    void OnClickClose() override;
    void OnHide() { OnClickClose(); }

    void SetSoundBtn();
    void OnMusicSlideValueChanged();
    void OnSfxSlideValueChanged();
    void OnLoginClick();
    void OnClickLogOut();
    void OnClickLanguageBtn();
    void OnClickRateUs();
    void OnClickContactUs();
    void OnBtnGiftCodeClick();
    /// Does nothing without a connection.
    void OnDownloadAllAsset();
    void OnClickNewVersion();

private:
    Ref<SceneObject> rateUs_;
};

}  // namespace dwellmix
