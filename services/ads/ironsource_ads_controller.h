// The thin driver of the ad network: it turns the SDK's events into callbacks, analytics and attribution.
#pragma once

#include <functional>
#include <string>

#include "foundation/toolkit/manager.h"
#include "platform/ad_network.h"

namespace dwellmix {

class IronsourceAdsController : public Manager<IronsourceAdsController> {
public:
    bool IsRewardedVideoAdReady() const;
    /// Without a video nothing happens, and neither callback runs. The close callback may come before the reward.
    void OnShowRewardedVideoAd(std::string AdsName, std::function<void()> onUserEarnedReward,
                               std::function<void()> onAdClosed, int valueReward);

    /// The name is the one under which the next interstitial is reported.
    bool IsInterstialAdReady(std::string adsInterName);
    void OnShowInterstialAd();
    void OnShowOfferwallAds();

    /// Each sends its attribution event a second later.
    void TrackAppsflyerRewardVideo(std::string eventName) { TrackLater(std::move(eventName)); }
    void TrackAppsflyerInterstitial(std::string eventName) { TrackLater(std::move(eventName)); }

    void OnStart() override;
    void OnPause(bool paused) override;

private:
    /// Holds until the next request replaces it.
    struct VideoRequest {
        std::string AdsRewardName;
        std::function<void()> onUserEarnedReward;
        std::function<void()> onAdClosed;
        int valueReward = 0;
    };

    void OnRewardedVideoEvent(RewardedVideoEvent event, const std::string& error);
    void OnInterstitialEvent(InterstitialEvent event, const std::string& error);
    void Reward();
    void TrackLater(std::string eventName);

    VideoRequest video_;
    std::string AdsInterName;
};

}  // namespace dwellmix
