// The popup that offers energy: once for free, then for gems, and a little for a video.
#pragma once

#include <string>

#include "foundation/ports.h"
#include "platform/scene/scene_object.h"

namespace dwellmix {

class AnimatedPopup;
class GrayAllImage;
class Text;

/// Doubles with each refill bought today, up to the limit of an int.
int EnergyRefillPrice(int boughtToday);

class BuyEnergyController : public Component {
public:
    static constexpr int kRefill = 100;
    static constexpr int kVideoEnergy = 10;

    std::string adsName = AdPlacement::EnergyItem;
    Ref<AnimatedPopup> view;
    Ref<IHud> hud;
    Ref<GrayAllImage> freeGai;
    Ref<Text> txtGem;
    /// Its parent is the badge that comes and goes.
    Ref<Text> txtRemainQuota;
    Ref<Text> txtAdsCoolDown;
    Ref<SceneObject> btnBuy;
    Ref<SceneObject> btnFree;

    void OnShow();
    void OnBtnFreeEnergyClick();
    void OnBtngemClick();
    /// The video.
    void OnbtnFreeClick();
    void OnHide();

private:
    void ShowVideoOffer();
    void OnClaimAdsReward();
    Routine IECountDownAds();
    double CoolDownLeft() const;

    /// When the last video of this run was claimed, on the game clock.
    double tmeStamp = 0;
    int coolDown = 0;
    bool bCanshowAds = false;
    int cost = 0;
    bool isClaimed = false;
};

}  // namespace dwellmix
