// Stands in for the ad network. Each ad is a test sheet on which the player picks how it ends.
#pragma once

#include <initializer_list>

#include "platform/ad_network.h"
#include "platform/clock.h"

namespace dwellmix {

class StandInAdNetwork final : public IAdNetwork {
public:
    explicit StandInAdNetwork(bool stocked) : stocked_(stocked) {}
    /// Unstocked, it never has anything loaded.
    void SetStocked(bool stocked) { stocked_ = stocked; }

    void Init(const std::string& appKey) override;
    void ValidateIntegration() override;
    void ShouldTrackNetworkState(bool track) override { tracksNetwork_ = track; }
    void OnApplicationPause(bool /*paused*/) override {}
    /// That of a player who allows no tracking.
    std::string AdvertiserId() const override { return "00000000-0000-0000-0000-000000000000"; }

    bool IsRewardedVideoAvailable() const override { return !showing_ && HasAds(videosBackAt_); }
    /// The choices are "Watch", "RunOut", "Cancel" and "Fail".
    void ShowRewardedVideo() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialWanted_ && HasAds(interstitialsBackAt_); }
    /// The choices are "Click", "RunOut", "Cancel" and "Fail".
    void ShowInterstitial() override;

    bool IsOfferwallAvailable() const override { return !showing_ && HasAds({}); }
    void ShowOfferwall() override;

private:
    bool HasAds(DateTime backAt) const;
    /// Both tell what happened only once the player has picked it, as a phone does when the game resumes.
    void EndVideo(std::initializer_list<RewardedVideoEvent> events);
    void EndInterstitial(std::initializer_list<InterstitialEvent> events);
    void Post(RewardedVideoEvent event);
    void Post(InterstitialEvent event);

    bool stocked_;
    bool started_ = false;
    bool tracksNetwork_ = false;
    bool showing_ = false;
    bool interstitialWanted_ = false;
    DateTime videosBackAt_, interstitialsBackAt_;
};

}  // namespace dwellmix
