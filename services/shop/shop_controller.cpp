/*
 * Opens and closes the shop's three pages and keeps the HUD's shop buttons, starter countdown and
 * alert dots up to date. Every page goes through OpenPage, which shows one and hides the other
 * two. The main page also runs a once-a-second countdown, held in countDown_ so that it can be
 * stopped. CheckShowRelaxCorner and isShowStarter carry what happened while the shop was open
 * through to its closing.
 */
#include "services/shop/shop_controller.h"

#include <algorithm>
#include <functional>

#include "board/game_play_controller.h"
#include "foundation/clock/global_timer.h"
#include "foundation/records/task_milestones.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/player_classify_controller.h"
#include "foundation/toolkit/tool_helper.h"
#include "foundation/widgets/animated_popup.h"
#include "platform/scene/widgets/text.h"
#include "services/ads/ads_controller.h"
#include "services/shop/shop_support.h"
#include "services/shop/shop_window.h"
#include "services/shop/tiles/shop_package_controller.h"

namespace dwellmix {
namespace {

constexpr float kScrollDelay = 0.1F;

}  // namespace

void ShopController::NotePurchase() {
    // With no home scene there is no controller, and the call does nothing.
    if (instance_) instance_->CheckShowRelaxCorner = false;
}

bool ShopController::IsShopOpen() const {
    return Contain->Object().IsActive();
}

void ShopController::SetUpShopButton() {
    // Once true this stays true, so later calls skip the task query.
    canShowShop = canShowShop || DataController::Instance().IsDoneTask(Milestone::Shop);
    for (const auto& button : goBtnShops) button->SetActive(canShowShop);
    CheckBtnStarterPack();
}

void ShopController::CheckBtnStarterPack() {
    if (!canShowShop) return;
    IAPData& shop = ShopState();
    goBtnStarter->SetActive(!shop.BuyedStarterPack);
    // A window that ends exactly now already counts as over.
    if (shop.StarterPackTimeStamp + kStarterPackSeconds <= GameClock())
        shop.StarterPackTimeStamp += kStarterPackSeconds;
    // The exchange is reached only while the pack is unbought. It marks the routine as started in
    // the same step, so repeated calls do not start a second one.
    if (!shop.BuyedStarterPack && !std::exchange(isCountDownStarter, true)) StartRoutine(CountDownStarter());
    for (const auto& tag : txtStarterSaleTags) tag->SetKey("txt_shop_saved", StarterSavingPercent(shop));
}

Routine ShopController::CountDownStarter() {
    const double end = ShopState().StarterPackTimeStamp + kStarterPackSeconds;
    while (true) {
        // Clamping at zero keeps negative times off the labels and makes the exact comparison
        // below reliable.
        const double left = std::max(end - GameClock(), 0.0);
        for (const auto& text : txtStarterCountDowns) text->SetText(ToolHelper::GetTextTimeLarge(left, false));
        if (left == 0) goBtnStarter->SetActive(false);
        co_await WaitSeconds(1);
    }
}

void ShopController::CheckNotification() {
    // True while at least one daily offer is unclaimed.
    const bool isOfferLeft = !std::ranges::all_of(ShopState().BuyedDailyOfferPack, std::identity{});
    for (const auto& dot : Notification) dot->SetActive(isOfferLeft);
    CoinNotification->SetActive(Ads().CanShowAdsCountDownCompleted(AdPlacement::Coin, true));
    GemNotification->SetActive(Ads().CanShowAdsCountDownCompleted(AdPlacement::Gem, true));
}

void ShopController::OpenPage(SceneObject& page, const char* titleKey) {
    // The countdown serves the main page alone. OnShow starts it after this call; started before,
    // it would be stopped at once.
    countDown_.Stop();
    for (SceneObject* each : {mainPage.Get(), starterPage.Get(), seasonPage.Get()}) each->SetActive(each == &page);
    Contain->title->SetKey(titleKey);
    Contain->view->Show();
}

void ShopController::OnShow(ShopPanel panel) {
    OpenPage(*mainPage, "txt_shop");
    CheckShowRelaxCorner = true;
    SetUpData();
    countDown_ = StartRoutine(CountDownShop());
    Contain->Present(int(panel), kScrollDelay);
}

void ShopController::OnShowShopIngame() {
    OnShow(MostTemptingPanel(ShopState()));
}

void ShopController::ShowStarterPack() {
    if (GamePlayController::Instance().IsInGamePlay()) return;
    CheckShowRelaxCorner = false;
    if (ShopState().BuyedStarterPack) return;
    // Remembers that the coach was told of a popup, so that OnHide can take it back.
    isShowStarter = true;
    HomeCoach().SetupPopup(true);
    OpenPage(*starterPage, "txt_shop_special");
    SetUpSalePacks(Starter);
}

void ShopController::ShowSSEventPack() {
    CheckShowRelaxCorner = false;
    OpenPage(*seasonPage, "txt_shop_season");
    // All tiles go off before the tier's two come on, so a pair from an earlier opening cannot
    // linger. Tier 5, for example, leaves only indexes 1 and 2 showing.
    for (const auto& tile : SSEventPack) {
        tile->SetUpData(true, ShopPackType::Unchanged);
        tile->Object().SetActive(false);
    }
    for (const auto shown : SeasonPacksForTier(PlayerClassifyController::Instance().GetPlayerClassifyLevel())) {
        SSEventPack[shown]->Object().SetActive(true);
    }
}

void ShopController::OnHide() {
    Contain->Close([this] {
        countDown_.Stop();
        CheckNotification();
    });
    if (!Port<IFreeVideos>::Get().CheckShowRelaxCorner()) Ads().ShowInterstitial(InterstitialKind::ShopQuit);
    CheckBtnStarterPack();
    // Reading and resetting the flag together sends the coach one release for a starter page, and
    // none if that page was not shown.
    if (std::exchange(isShowStarter, false)) HomeCoach().SetupPopup(false);
}

void ShopController::OnClickOfferWall() {
    AdsController::Instance().ShowOfferwall();
}

}  // namespace dwellmix
