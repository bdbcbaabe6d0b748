/*
 * Opens the settings panel, brings its switches and account buttons into line with the stored
 * state, and carries out what each button asks. `Init` does the whole refresh; the sound handlers
 * change `AudioController` and then read it back through `SetSoundBtn`. Account work goes out
 * through the `HomeAccount` port, and further popups are made under the panel's own parent.
 */
#include "progression/popups/setting_panel_controller.h"

#include "foundation/assets/audio_controller.h"
#include "foundation/assets/download_all.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/clock/global_timer.h"
#include "foundation/ports.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/stored_progress.h"
#include "foundation/widgets/animated_popup.h"
#include "platform/localisation.h"
#include "platform/scene/widgets/toggle.h"
#include "progression/popups/rate_us_controller.h"
#include "progression/popups/support_mail.h"

namespace dwellmix {
namespace {

constexpr float kHideSeconds = 0.2F;

}  // namespace

void SettingPanelController::Init() {
    settingPanel->Show();
    newVersionNotification->SetActive(!DataController::Instance().CheckVersion());
    SetSoundBtn();
    // Logged out, the player sees just the login button. A Facebook login shows the badge and the
    // logout button; another provider shows the logout button without the badge.
    BtnFBLogin->SetActive(!IsLoggedIn());
    BtnFBLogged->SetActive(StoredLoginType() == LoginType::Facebook);
    btnLogOut->SetActive(IsLoggedIn());
}

void SettingPanelController::OnOpenRateUs() {
    // The Rate tile calls `OnClickRateUs` directly and so skips both of these tests.
    if (!RateUsController::HasRated() && !rateUs_) OnClickRateUs();
}

void SettingPanelController::OnClickClose() {
    settingPanel->Hide(kHideSeconds);
}

void SettingPanelController::SetSoundBtn() {
    musicSlider->SetOn(AudioController::Instance().Music());
    sfxSlider->SetOn(AudioController::Instance().SFX());
}

void SettingPanelController::OnMusicSlideValueChanged() {
    // The stored setting is flipped and the switch then follows it; the switch's own value is not
    // consulted. With music on, `Music()` is true, so false is stored and the switch is set to
    // off.
    AudioController::Instance().SetMusic(!AudioController::Instance().Music());
    SetSoundBtn();
}

void SettingPanelController::OnSfxSlideValueChanged() {
    AudioController::Instance().SetSFX(!AudioController::Instance().SFX());
    SetSoundBtn();
}

void SettingPanelController::OnLoginClick() {
    HomeAccount().ShowLoginPopup(*Object().Parent());
}

void SettingPanelController::OnClickLogOut() {
    HomeAccount().LogOutFacebook();
    // Cleared before the load, since clearing afterwards could take away timers that the new scene
    // has started.
    GlobalTimer::Instance().ClearTimers();
    SceneController::Instance().LoadScene(SceneName::GamePlay, false);
}

void SettingPanelController::OnClickLanguageBtn() {
    // A new chooser is made for each click, beside the panel rather than inside it.
    Instantiate(pfLanguages, *Object().Parent()).SetActive(true);
}

void SettingPanelController::OnClickRateUs() {
    rateUs_ = RateUsController::Spawn(*Object().Parent());
}

void SettingPanelController::OnClickContactUs() {
    OpenSupportMail("___");
}

void SettingPanelController::OnBtnGiftCodeClick() {
    HomeAccount().ShowGiftCode(*Object().Parent());
}

void SettingPanelController::OnDownloadAllAsset() {
    // Without a connection the player gets a notice and the panel stays open; otherwise it closes
    // once the download has been requested.
    if (!Haulcraft::Instance().hasInternet) return Hud().ShowInGameNotification(Translate("txt_need_internet"));
    DownloadAll->DownloadAllAsset();
    OnClickClose();
}

void SettingPanelController::OnClickNewVersion() {
    OpenStorePage();
}

}  // namespace dwellmix
