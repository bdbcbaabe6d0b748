/*
 * Passes requests on to the ad network and turns its events into callbacks, analytics and
 * attribution. A video request is kept in video_ before the ad opens, and the later events read it
 * from there. For interstitials, IsInterstialAdReady sets the name under which the show and the
 * events are reported, so it has to be called before OnShowInterstialAd. Attribution events of
 * both kinds go through one delayed helper.
 */
#include "services/ads/ironsource_ads_controller.h"

#include "foundation/startup/firebase_service_controller.h"
#include "platform/attribution.h"
#include "platform/scene/tween.h"
#include "platform/settings.h"

namespace dwellmix {
namespace {

// Both in real time: a campaign's own view holds the game's time still.
constexpr float kRewardDelay = 0.05F;
constexpr float kAttributionDelay = 1;

// Several events of one ad lead here. Once the next ad is ready, further calls do nothing.
void KeepInterstitialLoaded() {
    if (!platform::AdNetwork().IsInterstitialReady()) platform::AdNetwork().LoadInterstitial();
}

}  // namespace

void IronsourceAdsController::OnStart() {
    IAdNetwork& network = platform::AdNetwork();
    network.Init(platform::Settings().String("adNetworkAppKey"));
    network.ValidateIntegration();
    network.ShouldTrackNetworkState(true);
    // The handlers are connected before the first load, so that even its failure is reported.
    network.RewardedVideoEvents.Connect(*this, &IronsourceAdsController::OnRewardedVideoEvent);
    network.InterstitialEvents.Connect(*this, &IronsourceAdsController::OnInterstitialEvent);
    network.LoadInterstitial();
}

void IronsourceAdsController::OnPause(bool paused) {
    platform::AdNetwork().OnApplicationPause(paused);
}

bool IronsourceAdsController::IsRewardedVideoAdReady() const {
    return platform::AdNetwork().IsRewardedVideoAvailable();
}

void IronsourceAdsController::OnShowRewardedVideoAd(std::string AdsName, std::function<void()> onUserEarnedReward,
                                                    std::function<void()> onAdClosed, int valueReward) {
    // Clears the old request even if no video is ready, so a late event cannot run the callbacks
    // of an earlier one.
    video_ = {};
    if (!IsRewardedVideoAdReady()) return;
    // Filled before the video is shown, so that events find the request however soon they come.
    video_ = {std::move(AdsName), std::move(onUserEarnedReward), std::move(onAdClosed), valueReward};
    platform::AdNetwork().ShowRewardedVideo();
    TrackAppsflyerRewardVideo("af_rewarded_api_called");
}

// More than a question: it changes the name used in reports and sends a load event, even when the
// answer is no.
bool IronsourceAdsController::IsInterstialAdReady(std::string adsInterName) {
    AdsInterName = std::move(adsInterName);
    FirebaseServiceController::AdsInterLoad(AdsInterName);
    return platform::AdNetwork().IsInterstitialReady();
}

// Does not check for a loaded ad itself. The caller is expected to have asked IsInterstialAdReady
// first.
void IronsourceAdsController::OnShowInterstialAd() {
    platform::AdNetwork().ShowInterstitial();
    TrackAppsflyerInterstitial("af_inters_api_called");
    FirebaseServiceController::AdsInterShow(AdsInterName);
}

void IronsourceAdsController::OnShowOfferwallAds() {
    if (platform::AdNetwork().IsOfferwallAvailable()) platform::AdNetwork().ShowOfferwall();
}

void IronsourceAdsController::OnRewardedVideoEvent(RewardedVideoEvent event, const std::string& error) {
    switch (event) {
        case RewardedVideoEvent::Rewarded:
            // The reward runs a moment after its event, so Closed may be handled in between. That
            // is why Closed leaves video_ filled.
            tween::Delay(Object(), kRewardDelay, [this] { Reward(); }).SetRealTime();
            break;
        case RewardedVideoEvent::Closed:
            // A copy, since the callback may ask for the next video.
            if (const auto onAdClosed = video_.onAdClosed) onAdClosed();
            break;
        // Neither callback runs after a failed show. The failure is reported only if the request
        // had a name.
        case RewardedVideoEvent::ShowFailed:
            if (!video_.AdsRewardName.empty()) FirebaseServiceController::AdsRewardFail(video_.AdsRewardName, error);
            break;
        default: break;
    }
}

void IronsourceAdsController::Reward() {
    // The callback may request another video and so replace video_, while the name and value
    // reported below must be those of the one just watched.
    const VideoRequest watched = video_;
    // A request without a reward callback ends here, with no attribution event either.
    if (!watched.onUserEarnedReward) return;
    watched.onUserEarnedReward();
    TrackAppsflyerRewardVideo("af_rewarded_ad_displayed");
    // A video without a name is still paid and attributed, but not reported to Firebase.
    if (watched.AdsRewardName.empty()) return;
    FirebaseServiceController::AdsRewardComplete(watched.AdsRewardName, watched.valueReward);
    FirebaseServiceController::TrackingAdsViewed(watched.AdsRewardName);
}

void IronsourceAdsController::OnInterstitialEvent(InterstitialEvent event, const std::string& error) {
    switch (event) {
        case InterstitialEvent::LoadFailed: FirebaseServiceController::AdsInterFail(AdsInterName, error); break;
        case InterstitialEvent::ShowSucceeded:
        // A failed show also asks for the next ad, so one failure does not leave later requests
        // without a load.
        case InterstitialEvent::ShowFailed: KeepInterstitialLoaded(); break;
        case InterstitialEvent::Closed:
            KeepInterstitialLoaded();
            TrackAppsflyerInterstitial("af_inters_displayed");
            break;
        case InterstitialEvent::Clicked: FirebaseServiceController::AdsInterClick(AdsInterName); break;
        default: break;
    }
}

void IronsourceAdsController::TrackLater(std::string eventName) {
    // The lambda owns the name, since the caller's string is gone when it runs. The advertiser id
    // is read only then.
    tween::Delay(Object(), kAttributionDelay, [eventName = std::move(eventName)] {
        platform::Attribution().LogEvent(
            eventName, {{"af_adv_id", platform::AdNetwork().AdvertiserId()}, {"af_quantity", std::string("1")}});
    }).SetRealTime();
}

}  // namespace dwellmix
