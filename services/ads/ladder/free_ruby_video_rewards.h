// The free-video ladder on the home screen: its button, the day's record, and the paying of its steps.
#pragma once

#include "platform/scene/widgets/text.h"
#include "progression/ports.h"
#include "services/ads/ladder/free_videos_ads_data.h"

namespace dwellmix {

/// Sits on its button, which it shows and hides.
class FreeRubyVideoRewards : public Component, public IFreeVideos {
public:
    KeyValues Rewards = LadderRewards();
    Ref<Text> quotaText;
    /// Where the panel opens.
    Ref<SceneObject> canvas;

    const FreeVideosAdsData& Record() const { return freeVideosAdsData; }
    /// On the game clock; 0 before the first video.
    static double LastWatch();

    void CheckEnableButton() override;
    bool CheckShowRelaxCorner() override;
    void OnClickClaim();
    void OnEarnReward();

    /// The only place where a new day gets a new record.
    void OnCreate() override;

private:
    void Pay(const KeyValue& reward) const;
    void Climb();
    void Store() const;

    FreeVideosAdsData freeVideosAdsData;
};

}  // namespace dwellmix
