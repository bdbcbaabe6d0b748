/*
 * Runs the energy popup: OnShow picks the free or the gem button, fixes the price and sets up the
 * video offer. Each of the three ways to get energy adds it and then hides the popup. The free
 * claim and the count of refills live in the saved game, while the video's cooldown lives in this
 * component and starts when a reward is claimed.
 */
#include "progression/popups/buy_energy_controller.h"

#include <cmath>

#include "foundation/clock/global_timer.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/toolkit/saturate.h"
#include "foundation/toolkit/tool_helper.h"
#include "foundation/widgets/animated_popup.h"
#include "foundation/widgets/image_effects.h"
#include "platform/http.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {
namespace {

constexpr double kFirstPrice = 5;
/// A player who was tapping a producer must not buy with the next tap.
constexpr float kOpeningBlockSeconds = 0.3F;
constexpr float kHideSeconds = 0.15F;

DataController& Data() {
    return DataController::Instance();
}

void Earn(int energy, const char* source) {
    Data().AddEnergy(energy, true);
    FirebaseServiceController::FASetEvent("earn_energy", {{"source", source}, {"amount", std::int64_t{energy}}});
}

}  // namespace

// The price is 5 times 2 to the power of the count: 0 gives 5, 1 gives 10, 3 gives 40. A negative
// count is priced as 0. From 29 on, the product exceeds an int and is capped.
int EnergyRefillPrice(int boughtToday) {
    return SaturateToInt(std::ldexp(kFirstPrice, std::max(boughtToday, 0)));
}

void BuyEnergyController::OnShow() {
    hud->ActiveBlock(true);
    view->Show();
    isClaimed = false;
    const GameData& save = Data().GetGameData();
    btnBuy->SetActive(save.hasClaimFreeEnergy);
    btnFree->SetActive(!save.hasClaimFreeEnergy);
    ShowVideoOffer();
    tween::Delay(Object(), kOpeningBlockSeconds, [this] { hud->ActiveBlock(false); }).SetRealTime();
    cost = EnergyRefillPrice(save.IAPData.BuyEnergyByGem);
    txtGem->SetText(fmt::format("x{}", cost));
}

void BuyEnergyController::ShowVideoOffer() {
    const bool hasQuota = Ads().HaveRemainQuota(adsName, false);
    bCanshowAds = hasQuota && CoolDownLeft() <= 0;
    coolDown = Ads().GetAdsSettingByName(adsName).adsCooldown;
    txtAdsCoolDown->SetKey("txt_free");
    bCanshowAds ? freeGai->UndoGray() : freeGai->DoGray();
    // Ends a countdown left from an earlier opening, or two of them would write to the same label.
    // The label gets its key back first, so that a new countdown can then overwrite it.
    StopAllRoutines();
    if (hasQuota && !bCanshowAds) StartRoutine(IECountDownAds());
    txtRemainQuota->Object().Parent()->SetActive(hasQuota);
    txtRemainQuota->SetText(std::to_string(Ads().GetRemainQuota(adsName)));
}

// With a stamp of 100, a cooldown of 60 and the clock at 130, 30 seconds are left. The result
// turns negative once the time is over, so callers compare with 0.
double BuyEnergyController::CoolDownLeft() const {
    return tmeStamp + coolDown - GameClock();
}

Routine BuyEnergyController::IECountDownAds() {
    while (CoolDownLeft() > 0) {
        txtAdsCoolDown->SetText(ToolHelper::GetTextTime(CoolDownLeft(), true));
        co_await WaitSeconds(1);
    }
    freeGai->UndoGray();
    // The quota is asked for again, since the wait alone does not prove that a video is still to
    // be had.
    bCanshowAds = Ads().HaveRemainQuota(adsName, false);
    txtAdsCoolDown->SetKey("txt_free");
}

void BuyEnergyController::OnBtnFreeEnergyClick() {
    Data().AddEnergy(kRefill, true);
    Data().GetGameData().hasClaimFreeEnergy = true;
    Data().SaveData(true);
    btnBuy->SetActive(true);
    btnFree->SetActive(false);
    OnHide();
}

void BuyEnergyController::OnBtngemClick() {
    // Exactly enough gems will do. With too few, nothing is charged and the popup is not hidden,
    // so the offer is still there behind the shop.
    if (Data().Gem() < cost) return hud->ShowShop(ShopPage::Gems);
    Data().AddGem(-cost, true);
    Earn(kRefill, "gem");
    int& bought = Data().GetGameData().IAPData.BuyEnergyByGem;
    // Counted after the charge, so it affects the next opening: with 2 bought, this refill costs
    // 20 and the next one 40.
    bought = SaturatingAdd(bought, 1);
    FirebaseServiceController::SpendGem("gem_spend_energy_buy", cost);
    OnHide();
}

void BuyEnergyController::OnbtnFreeClick() {
    if (!bCanshowAds || isClaimed) return;
    if (!platform::Http().IsNetworkReachable()) return hud->ShowInGameNotification(Translate("txt_need_internet"));
    FirebaseServiceController::AdsRewardClick(adsName);
    Ads().ShowVideoReward(
        adsName, *this, [this] { OnClaimAdsReward(); }, {}, kVideoEnergy);
}

void BuyEnergyController::OnClaimAdsReward() {
    Earn(kVideoEnergy, "ads");
    tmeStamp = GameClock();
    OnHide();
    freeGai->DoGray();
    // bCanshowAds still holds true from before the video, so this flag is what refuses a second
    // one until OnShow clears it.
    isClaimed = true;
}

void BuyEnergyController::OnHide() {
    // The popup stops the pointer itself while it leaves.
    view->Hide(kHideSeconds);
}

}  // namespace dwellmix
