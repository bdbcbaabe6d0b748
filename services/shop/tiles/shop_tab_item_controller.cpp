/*
 * Runs the tile of one item slot, whose record lives in the save. `SetUpData` turns the record
 * into a price button or a video button; either way of paying ends in `Claim`, which takes one
 * from the stock, hands over the item and sets the tile up again. As that may replace the record,
 * nothing pointing into it may be used afterwards.
 */
#include "services/shop/tiles/shop_tab_item_controller.h"

#include "foundation/assets/resource_helper.h"
#include "foundation/clock/global_timer.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/widgets/image_effects.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"
#include "services/shop/shop_controller.h"
#include "services/shop/shop_support.h"
#include "services/shop/shop_window.h"
#include "services/shop/tiles/video_cooldown.h"

namespace dwellmix {
namespace {

// Anything but coins counts as gems.
bool IsPricedInGems(const ShopItemData& offer) {
    return offer.Cost.Key != Currency::Coin;
}

}  // namespace

ShopItemData* ShopTabItem_ItemController::sid() const {
    return ShopState().GetShopItemData(Slot, DataController::Instance().GetShopSupply());
}

double& ShopTabItem_ItemController::LastVideoClaim() const {
    // Slot 0 has a stamp of its own; every other slot uses the second.
    return Slot == 0 ? ShopState().ShopTabItem_Slot0AdsTimeStamp : ShopState().ShopTabItem_Slot1AdsTimeStamp;
}

void ShopTabItem_ItemController::SetUpData() {
    FirebaseServiceController::AdsRewardOffer(AdsName);
    const ShopItemData* offer = sid();
    if (offer && offer->Ads == VideoSlot::Last && Ads().GetRemainQuota(AdsName) <= 0) {
        ShopState().RefreshShopItemSlot2(DataController::Instance().GetShopSupply());
        // The refresh may have replaced the record, or left none, so the pointer from before is
        // not used again.
        offer = sid();
    }
    Object().SetActive(offer != nullptr);
    if (!offer) return;

    // First, while what was greyed is still shown.
    grey->UndoGray();
    const bool byVideo = offer->Ads == VideoSlot::First || offer->Ads == VideoSlot::Last;
    // The last video slot is limited by its ad quota, not by its count, so a `Current` of 0 does
    // not close it.
    const bool inStock = offer->Current > 0 || offer->Ads == VideoSlot::Last;
    icon->sprite = ResourceHelper::GetIconSprite(offer->ID);
    inStock ? txtCount->SetKey("txt_left", offer->Current) : txtCount->SetText("");
    currencyIcon->sprite = IsPricedInGems(*offer) ? ResourceHelper::IconGem() : ResourceHelper::IconCoin();
    txtCost->SetText(offer->Cost.Value);
    btnCost->Object().SetActive(!byVideo);
    btnCost->SetInteractable(inStock);
    btnAds->SetInteractable(inStock);

    if (byVideo && inStock) {
        cooldown->Apply(LastVideoClaim() + Ads().GetAdsSettingByName(AdsName).adsCooldown, [this] { SetUpData(); });
    } else {
        cooldown->Reset(byVideo);
    }
    if (!inStock) grey->DoGray();
}

void ShopTabItem_ItemController::OnBtnCostClic() {
    ShopItemData* offer = sid();
    if (!offer) return;
    // Copied out, because `Claim` may re-roll the slot before the purchase is reported.
    const std::string item = offer->ID;
    const bool inGems = IsPricedInGems(*offer);
    const int price = offer->Cost.GetValueToInt();
    if (!TryPay(inGems, price)) {
        return Object().GetInParent<ShopWindow>()->ScrollTo(int(inGems ? ShopPanel::Gems : ShopPanel::Coins));
    }
    Claim(*offer);
    ReportItemBought(item, inGems, price);
}

void ShopTabItem_ItemController::OnBtnAdsClick() {
    if (!CheckOnline()) return;
    const auto onWatched = [this] {
        LastVideoClaim() = GameClock();
        // Looked up when the video ends, as the record may have changed or gone meanwhile; the
        // claim time is stamped either way.
        if (ShopItemData* offer = sid()) Claim(*offer);
    };
    Ads().ShowVideoReward(AdsName, *this, onWatched, {}, 0);
}

void ShopTabItem_ItemController::OnBtnInfoClick() {
    if (const ShopItemData* offer = sid()) ShowMergeChain(offer->ID);
}

void ShopTabItem_ItemController::Claim(ShopItemData& offer) {
    // Taken off before `SetUpData` reads the stock: going from 1 to 0, a tile sold for currency
    // turns grey.
    --offer.Current;
    Hud().SpawnItemReward(offer.ID, icon->Object().Position(), true);
    DataController::Instance().MarkChanged();
    ShopController::NotePurchase();
    SetUpData();
}

}  // namespace dwellmix
