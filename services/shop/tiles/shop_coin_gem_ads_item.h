// A random handful of coins or of gems for a rewarded video.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace dwellmix {

class Button;
class GrayAllImage;
class Text;
class VideoCooldown;

class ShopCoinGemAdsItem : public Component {
public:
    enum class Kind { Coins, Gems };

    Kind Type = Kind::Coins;
    int RewardValueMin = 0;
    /// Never reached.
    int RewardValueMax = 0;
    std::string AdsName;

    Ref<Button> btnWatch;
    Ref<VideoCooldown> cooldown;
    Ref<GrayAllImage> grey;
    /// Its parent is its frame.
    Ref<Text> txtRemainQuota;
    Ref<SceneObject> SpawnPos;

    void SetUpData();
    void OnBtnAdsClick();

private:
    double& LastClaim() const;
    void Claim();

    int RewardValue = 0;
};

}  // namespace dwellmix
