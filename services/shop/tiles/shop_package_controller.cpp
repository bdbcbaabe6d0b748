/*
 * Shows a store pack as a row of chips and, once it is bought, spawns each content from its chip.
 * `SetUpData` must run first, since it builds the chips that `OnFinishPurchase` walks. Two things
 * can close a tile: the caller, with `canBuy`, and a limit counted in the preferences.
 */
#include "services/shop/tiles/shop_package_controller.h"

#include <algorithm>

#include "foundation/assets/resource_helper.h"
#include "foundation/ports.h"
#include "foundation/records/ids.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/widgets/display_item.h"
#include "foundation/widgets/image_effects.h"
#include "platform/preferences.h"
#include "platform/scene/widgets/button.h"
#include "services/shop/purchase/iap_pack_helper.h"
#include "services/shop/shop_support.h"

namespace dwellmix {
namespace {

Sprite IconOf(const KeyValue& content) {
    if (content.Key == Currency::Coin) return ResourceHelper::IconCoin();
    if (content.Key == Currency::Gem) return ResourceHelper::IconGem();
    return ResourceHelper::GetIconSprite(content.Key);
}

void SpawnItems(const KeyValue& content, Vec2 from) {
    // One reward per unit: a value of 3 spawns three, and 0 none.
    for (int unit = 0; unit < content.GetValueToInt(); ++unit) {
        if (ItemId::Parse(content.Key).chain == Chain::Energy) {
            FirebaseServiceController::FASetEvent(
                "earn_energy", {{"source", "iap"}, {"amount", std::int64_t(ResourceHelper::AmountOf(content.Key))}});
        }
        Hud().SpawnReward(content.Key, from, true);
    }
}

}  // namespace

void ShopPackageController::SetUpData(bool canBuy, ShopPackType packType) {
    if (packType != ShopPackType::Unchanged) PackType = packType;
    // The old flag is returned as the new one is set, so the chips are built on the first call
    // only; a second `ShowPack` would double them.
    if (!std::exchange(isInit_, true)) ShowPack();
    removeAdsBadge->SetActive(!HasEverPaid());
    Object().SetActive(true);

    if (isLimited) {
        // With a limit of 3 and 2 bought, 1 is left; a count above the limit gives 0, not a
        // negative.
        const int left = std::max(limitedAmount - platform::Prefs().GetInt(LimitKey()), 0);
        txtQuota->SetText(std::to_string(left));
        canBuy = canBuy && left > 0;
    }
    if (canBuy) return;
    grey->DoGray();
    btnBuy->SetInteractable(false);
}

void ShopPackageController::ShowPack() {
    const Pack* pack = IAPPackHelper::GetPack(PackeID);
    if (!pack) return;
    txtTitle->SetKey(pack->PackName);
    for (const KeyValue& goods : pack->Items) {
        SceneObject& widget = Instantiate(pfContent, *contentParent);
        widget.Get<DisplayItem>()->SetUpData(IconOf(goods), "x" + goods.Value);
        contents_.push_back({goods, widget});
    }
}

void ShopPackageController::OnFinishPurchase() {
    if (PackType == ShopPackType::SaleOfTheDay) {
        ShopState().BuyedSaleOfTheDayPack[ShopState().GetIndexSaleOfTheDay(PackeID)] = true;
        SetUpData(false, PackType);
    }
    for (const auto& [goods, widget] : contents_) {
        // Contents that `SpawnCurrency` does not take are spawned as items.
        if (!IAPPackHelper::SpawnCurrency(goods, widget->Position())) SpawnItems(goods, widget->Position());
    }
    if (isLimited) {
        // Counted before `SetUpData` reads it, so the third of 3 purchases closes the tile at
        // once.
        platform::Prefs().SetInt(LimitKey(), platform::Prefs().GetInt(LimitKey()) + 1);
        SetUpData(true, ShopPackType::Other);
    }
}

}  // namespace dwellmix
