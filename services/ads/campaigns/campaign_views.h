// The three ways in which a campaign is shown: as an icon, as a full-screen image and as a rewarded video.
#pragma once

#include <functional>
#include <memory>

#include "platform/audio.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"
#include "platform/video.h"
#include "services/ads/campaigns/ads_campaign.h"

namespace dwellmix {

class CampaignView : public Component {
public:
    AdsElement element;
    Ref<Image> image;

    /// Opens the campaign's link. The click is reported once the player is back.
    void OnClickAds();

    void OnPause(bool paused) override;
    /// On a desktop the browser takes the focus, and the game is never paused.
    void OnFocus(bool focused) override { OnPause(!focused); }

protected:
    /// False when the element's file is no picture.
    bool LoadImage();

private:
    bool clicked_ = false;
};

/// Sits on its frame, which is hidden until there is an icon to show.
class VTRAdsIcon : public CampaignView {
public:
    void OnCreate() override;

private:
    void TryToShow();
};

/// Game time stands still for as long as it is open, however it comes to go.
class FullScreenCampaignView : public CampaignView {
public:
    /// Takes the place of media that does not decode.
    Ref<SceneObject> apology;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Dismiss();
};

class VTRInterstitialAds : public FullScreenCampaignView {
public:
    void OnClickClose() { Dismiss(); }

    void OnCreate() override { apology->SetActive(!LoadImage()); }
};

class VTRVideoAds : public FullScreenCampaignView {
public:
    std::function<void()> onUserEarnedReward, onAdClosed;
    Ref<SceneObject> countdown;
    Ref<Image> countdownCircle;
    Ref<Text> countdownText;
    /// Both wait for the end of the countdown.
    Ref<SceneObject> closeButton, installButton;

    void OnClickClose();

    void OnCreate() override;
    void OnStart() override { StartRoutine(CountDown()); }
    void OnUpdate(float deltaTime) override;

private:
    Routine CountDown();

    std::unique_ptr<IVideo> video_;
    /// Null while the player has the sound switched off.
    std::unique_ptr<IAudioStream> sound_;
    double played_ = 0;
    int elapsed_ = 0;
};

}  // namespace dwellmix
