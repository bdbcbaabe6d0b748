/*
 * Decides whether the no-ads button is visible, and runs the panel it opens. The panel offers a
 * video or a way to the shop. An earned video is stamped in the preferences, the panel closes and
 * the button that opened it hides. That stamp also helps to decide when the button may come back.
 */
#include "services/ads/offers/no_ads_controllers.h"

#include "foundation/store/data_controller.h"
#include "platform/preferences.h"
#include "platform/scene/instantiate.h"
#include "services/ads/ads_controller.h"
#include "services/ads/offers/offers_layout.h"

namespace dwellmix {
namespace {

constexpr char kLastVideoKey[] = "noads_video";
constexpr float kCloseSeconds = 0.2F;

bool IsVideoReady() {
    return Ads().CanShowAdsCountDownCompleted(AdPlacement::RemoveFull, false);
}

bool IsOnOffer() {
    const GameData& save = DataController::Instance().GetGameData();
    // Any purchase rules the offer out before the other conditions are looked at.
    if (save.user_iap_value != 0) return false;
    if (save.canShowRemoveAds == AdsController::kInterstitialsBeforeOffer && IsVideoReady()) return true;
    const double now = platform::Clock().UtcNow().Stamp();
    // Without a stamp the default is the present moment, so the difference is close to 0 and a
    // player who has never watched gets no offer by this route. After a video it opens again a day
    // later.
    return now - platform::Prefs().GetFloat(kLastVideoKey, float(now)) >= kSecondsPerDay;
}

}  // namespace

void NoAdsBtnController::Init() {
    Object().SetActive(IsOnOffer());
}

void NoAdsBtnController::OnClickShowNoAdsPanel() {
    // The link back to the button is set once the panel has been built, so code that runs during
    // creation must not count on it.
    Instantiate(BuildNoAdsPanel, *canvas).noAdsBtn = this;
}

void NoAdsPanelController::OnCreate() {
    videoButton->SetInteractable(IsVideoReady());
    // The cooldown is in seconds and the text wants minutes: 1800 gives 30.
    spellText->SetKey("txt_no_ads_spell",
                      Ads().GetAdsSettingByName(AdPlacement::RemoveFull).adsCooldown / kSecondsPerMinute);
    view->Show();
}

void NoAdsPanelController::OnClickVideoAds() {
    // The panel stays open during the video, because the callback starts a routine on it.
    // StartSpell does the closing.
    Ads().ShowVideoReward(
        AdPlacement::RemoveFull, *this, [this] { StartRoutine(StartSpell()); }, {}, 0);
}

Routine NoAdsPanelController::StartSpell() {
    // The service counts the watch itself, once, when this reward returns.
    platform::Prefs().SetFloat(kLastVideoKey, float(platform::Clock().UtcNow().Stamp()));
    // The wait lets the reward callback return, and the service count the watch, before the panel
    // closes.
    co_await WaitFrames();
    OnClickClose();
    // There is no further wait after the close, so the button is hidden in the same step, before
    // the routine ends.
    if (noAdsBtn) noAdsBtn->OnHide();
}

void NoAdsPanelController::OnClickBuyNoInterstitialAds() {
    OnClickClose();
    HomeShop().OnShow(ShopPage::Coins);
}

void NoAdsPanelController::OnClickClose() {
    view->Discard(kCloseSeconds);
}

}  // namespace dwellmix
