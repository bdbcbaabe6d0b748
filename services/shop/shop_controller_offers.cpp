/*
 * Runs what the main page sells: sale packs, free daily offers, item slots and boxes. SetUpData
 * fills the page from the saved shop state on opening, and CountDownShop then refreshes its clocks
 * and redraws the slots each half day. Click handlers take payment or a watched video first, then
 * change the saved state, hand over the goods and update the tiles. Each successful claim or
 * purchase here ends in NotePurchase.
 */
#include <algorithm>
#include <functional>

#include "foundation/clock/global_timer.h"
#include "foundation/records/task_milestones.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/toolkit/tool_helper.h"
#include "foundation/widgets/image_effects.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/text.h"
#include "services/reminders/push_notification.h"
#include "services/shop/purchase/iap_pack_helper.h"
#include "services/shop/shop_controller.h"
#include "services/shop/shop_support.h"
#include "services/shop/shop_window.h"
#include "services/shop/tiles/shop_package_controller.h"
#include "services/shop/tiles/shop_tab_item_controller.h"

namespace dwellmix {
namespace {

// This offer differs from the other: its claim time is saved, its reward takes another spawn call,
// and a reminder is reset.
constexpr std::size_t kPiggyOffer = 0;

std::string TimeToEndOfHour(int hour) {
    // The target is the last second of the given hour, so 11 counts down to noon and 23 to
    // midnight.
    return ToolHelper::GetTextTime(ToolHelper::GetSecondsLeft(hour, 59, 59), false);
}

int& BoxesBought(std::size_t box) {
    auto& counts = ShopState().ShopBoxBuyTime;
    // A saved list shorter than the box table is extended with zeros, and a longer one is left
    // alone. The reference returned points into the save, so incrementing it changes the record
    // itself.
    counts.resize(std::max(counts.size(), ShopTabBoxID.size()));
    return counts[box];
}

}  // namespace

void ShopController::SetUpData() {
    const IAPData& shop = ShopState();
    // Panels count from 1 and tabs from 0: the panel with value 3 is ShopTab[2]. A panel of value
    // 0 has no tab.
    const auto tab = [this](ShopPanel panel) { return Contain->ShopTab[int(panel) - 1]; };

    SetUpSalePacks(SaleOfTheDay);
    // A stall with nothing left to buy gives up its place to the others.
    if (std::ranges::all_of(shop.BuyedSaleOfTheDayPack, std::identity{})) tab(ShopPanel::Sale).MoveToEnd();
    for (std::size_t offer = 0; offer < dailyOffers.size(); ++offer) {
        if (shop.BuyedDailyOfferPack[offer]) CloseDailyOffer(offer);
    }
    if (std::ranges::all_of(shop.BuyedDailyOfferPack, std::identity{})) tab(ShopPanel::DailyOffers).MoveToEnd();
    SetUpSlots();
    ShowRefreshAdsQuota(Ads().GetRemainQuota(AdPlacement::ShopRefresh));
    Contain->SetUpCurrencyTiles();
    SetUpBoxes();
    tab(ShopPanel::Boxes).SetActive(DataController::Instance().IsDoneTask(Milestone::ShopBoxes));
}

void ShopController::SetUpSalePacks(const std::vector<Ref<ShopPackageController>>& tiles) {
    const IAPData& shop = ShopState();
    for (const auto& tile : tiles) {
        // Both the starter page and the sale stall hold a tile for every possible pack. Those not
        // in today's sale, or with no pack data, are hidden.
        const bool isOnSale = Contains(shop.SaleOfTheDayPack, tile->PackeID) && IAPPackHelper::GetPack(tile->PackeID);
        tile->Object().SetActive(isOnSale);
        if (!isOnSale) continue;
        // The bought flags run parallel to the sale list, so the tile's position there is looked
        // up, and only once the id is known to be in it.
        tile->SetUpData(!shop.BuyedSaleOfTheDayPack[shop.GetIndexSaleOfTheDay(tile->PackeID)],
                        ShopPackType::SaleOfTheDay);
    }
}

Routine ShopController::CountDownShop() {
    // Read once per opening, so a changed setting takes effect the next time the main page opens.
    const int cooldown = Ads().GetAdsSettingByName(AdPlacement::ShopRefresh).adsCooldown;
    while (true) {
        for (const auto& text : txtDayEnds) text->SetText(TimeToEndOfHour(23));

        const DateTime now = platform::Clock().Now();
        if (IsHalfDayOver(DateTime::FromStamp(ShopState().ShopItemRefreshTimeStamp), now)) {
            RerollSlots();
            // The game clock may still be short of noon, and its stamp would have the slots drawn again and again.
            ShopState().ShopItemRefreshTimeStamp = now.Stamp();
        }
        // At 10:15 this counts to 11:59:59, and at 15:00 to 23:59:59.
        txtHalfDayEnd->SetText(TimeToEndOfHour(IsMorning(now) ? 11 : 23));

        // With a cooldown of 60 and a video watched at 1000, 15 seconds are left at 1045. At 1060
        // the wait is 0, the label returns to its text and the button works again.
        const double wait = lastVideoRefresh_ + cooldown - GameClock();
        wait > 0 ? txtRefreshAds->SetText(ToolHelper::GetTextTime(wait, true)) : txtRefreshAds->SetKey("txt_Reresh");
        btnRefreshAds->SetInteractable(wait <= 0);
        co_await WaitSeconds(1);
    }
}

void ShopController::OnBtnDailyOfferClick(std::size_t offer) {
    if (!CheckOnline()) return;
    // The claim happens only in the callback. The offer index is copied into it, because the click
    // handler has returned by then.
    Ads().ShowVideoReward(
        offer == kPiggyOffer ? AdPlacement::PiggyItem : AdPlacement::EnergyItem, *this,
        [this, offer] { ClaimDailyOffer(offer); }, {}, 0);
}

void ShopController::CloseDailyOffer(std::size_t offer) {
    dailyOffers[offer].grey->DoGray();
    dailyOffers[offer].button->SetInteractable(false);
}

void ShopController::ClaimDailyOffer(std::size_t offer) {
    CloseDailyOffer(offer);
    ShopState().BuyedDailyOfferPack[offer] = true;
    const std::string item(kDailyOfferItems[offer]);
    const Vec2 from = dailyOffers[offer].spawnPoint->Position();
    if (offer == kPiggyOffer) {
        ShopState().ClaimPiggyTimeStamp = GameClock();
        Hud().SpawnReward(item, from, true);
    } else {
        Hud().SpawnItemReward(item, from, true);
    }
    DataController::Instance().MarkChanged();
    if (offer == kPiggyOffer) PushNotification::Instance().ResetSetPush830();
    NotePurchase();
}

void ShopController::SetUpSlots() {
    for (const auto& slot : slots) slot->SetUpData();
}

void ShopController::RerollSlots() {
    ShopState().RefreshShopItem(DataController::Instance().GetShopSupply());
    // The tiles are set up after the draw, so that they show the new items.
    SetUpSlots();
}

void ShopController::OnBtnRefreshGemClick() {
    // True pays in gems. If payment fails, the slots stay as they are and the player is taken to
    // the gem stall.
    if (!TryPay(true, kRefreshGemCost)) return Contain->ScrollTo(int(ShopPanel::Gems));
    FirebaseServiceController::SpendGem("gem_shop_refresh", kRefreshGemCost);
    RerollSlots();
    NotePurchase();
}

void ShopController::OnBtnRefreshAdsClick() {
    if (!CheckOnline()) return;
    FirebaseServiceController::AdsRewardClick(AdPlacement::ShopRefresh);
    const auto onWatched = [this] {
        RerollSlots();
        // This video has yet to be counted.
        ShowRefreshAdsQuota(Ads().GetRemainQuota(AdPlacement::ShopRefresh) - 1);
        lastVideoRefresh_ = GameClock();
        // Disabled at once, as the countdown would otherwise leave it usable until its next tick.
        btnRefreshAds->SetInteractable(false);
        NotePurchase();
    };
    Ads().ShowVideoReward(AdPlacement::ShopRefresh, *this, onWatched, {}, 0);
}

void ShopController::ShowRefreshAdsQuota(int quota) {
    btnRefreshAds->Object().SetActive(quota > 0);
    txtRefreshAdsQuota->SetText(std::to_string(quota));
}

int ShopController::PriceOfBox(std::size_t box) const {
    // The base costs must have been filled by SetUpBoxes, which OnShow reaches through SetUpData
    // before a box can be clicked.
    return BoxPrice(ShopTabBoxBaseCost[box], BoxesBought(box));
}

void ShopController::SetUpBoxes() {
    if (ShopTabBoxBaseCost.empty()) {
        for (const auto id : ShopTabBoxID) {
            const auto* item = DataController::Instance().GetItemDataBase(id);
            // An unknown item still takes an entry, which keeps the costs in step with
            // ShopTabBoxID.
            ShopTabBoxBaseCost.push_back(item ? item->Cost : 0);
        }
    }
    for (std::size_t box = 0; box < boxes.size(); ++box) boxes[box].price->SetText(std::to_string(PriceOfBox(box)));
}

void ShopController::OnBtnBoxClick(std::size_t box) {
    // Fixed before the count rises, because the price depends on it. With a base of 100 and two
    // bought, the player pays 130 and that sum is logged, while SetUpBoxes then shows 145.
    const int price = PriceOfBox(box);
    if (!TryPay(false, price)) return Contain->ScrollTo(int(ShopPanel::Coins));
    ++BoxesBought(box);
    Hud().SpawnReward(std::string(ShopTabBoxID[box]), boxes[box].spawnPoint->Position(), true);
    SetUpBoxes();
    DataController::Instance().MarkChanged();
    FirebaseServiceController::SpendGold("coin_spend_box_buy", price);
    NotePurchase();
}

}  // namespace dwellmix
