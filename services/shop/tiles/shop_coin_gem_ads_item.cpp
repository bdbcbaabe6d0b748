/*
 * Offers a rewarded video for coins or gems, within a quota and with a cooldown between claims.
 * `SetUpData` draws the amount and readies the button; a click plays the video, and `Claim` pays
 * that amount, stamps the time in the save and sets the tile up again.
 */
#include "services/shop/tiles/shop_coin_gem_ads_item.h"

#include "foundation/clock/global_timer.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/widgets/image_effects.h"
#include "platform/random.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/text.h"
#include "services/shop/shop_controller.h"
#include "services/shop/shop_support.h"
#include "services/shop/tiles/video_cooldown.h"

namespace dwellmix {

// A reference into the save: read for the cooldown, written by `Claim`.
double& ShopCoinGemAdsItem::LastClaim() const {
    return Type == Kind::Gems ? ShopState().ShopGemAdsTimeStamp : ShopState().ShopCoinAdsTimeStamp;
}

void ShopCoinGemAdsItem::SetUpData() {
    const int quota = Ads().GetRemainQuota(AdsName);
    // Undone first, so that a tile greyed on a spent quota recovers when there is quota again.
    grey->UndoGray();
    btnWatch->SetInteractable(quota > 0);
    txtRemainQuota->Object().Parent()->SetActive(quota > 0);
    if (quota <= 0) {
        cooldown->Reset(true);
        grey->DoGray();
        return;
    }
    if (cooldown->Apply(LastClaim() + Ads().GetAdsSettingByName(AdsName).adsCooldown, [this] { SetUpData(); })) {
        FirebaseServiceController::AdsRewardOffer(AdsName);
    }
    txtRemainQuota->SetText(std::to_string(quota));
    // Drawn before the click, since the video call is told the amount. Bounds of 2 and 6 give 2 to
    // 5.
    RewardValue = platform::Random().Range(RewardValueMin, RewardValueMax);
}

void ShopCoinGemAdsItem::OnBtnAdsClick() {
    if (!CheckOnline()) return;
    FirebaseServiceController::AdsRewardClick(AdsName);
    Ads().ShowVideoReward(
        AdsName, *this, [this] { Claim(); }, {}, RewardValue);
}

void ShopCoinGemAdsItem::Claim() {
    // Stamped before `SetUpData` runs below, which reads it to begin the cooldown.
    LastClaim() = GameClock();
    if (Type == Kind::Gems) {
        Hud().SpawnRewardGem(RewardValue, SpawnPos->Position(), true);
        FirebaseServiceController::EarnGem("gem_earn_ads", RewardValue);
    } else {
        Hud().SpawnRewardCoin(RewardValue, SpawnPos->Position(), true);
        FirebaseServiceController::EarnGold("coin_earn_ads", RewardValue);
    }
    DataController::Instance().MarkChanged();
    ShopController::NotePurchase();
    SetUpData();
}

}  // namespace dwellmix
