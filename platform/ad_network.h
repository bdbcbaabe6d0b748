// The ad-mediation network's SDK: rewarded videos, interstitials and the offerwall.
#pragma once

#include <string>

#include "platform/scene/signal.h"

namespace dwellmix {

enum class RewardedVideoEvent { AvailabilityChanged, Opened, Started, Clicked, Ended, Rewarded, Closed, ShowFailed };
enum class InterstitialEvent { Ready, LoadFailed, Opened, ShowSucceeded, ShowFailed, Clicked, Closed };

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    /// Events arrive on the main thread, never within the call that causes them. A failure brings its error text.
    Signal<RewardedVideoEvent, const std::string&> RewardedVideoEvents;
    Signal<InterstitialEvent, const std::string&> InterstitialEvents;

    virtual void Init(const std::string& appKey) = 0;
    /// Only logs.
    virtual void ValidateIntegration() = 0;
    /// Has it report nothing as loaded while the device is offline.
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual std::string AdvertiserId() const = 0;

    /// Rewarded videos load by themselves.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    /// Each showing uses up one load.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsOfferwallAvailable() const = 0;
    virtual void ShowOfferwall() = 0;
};

namespace platform {
IAdNetwork& AdNetwork();
}

}  // namespace dwellmix
