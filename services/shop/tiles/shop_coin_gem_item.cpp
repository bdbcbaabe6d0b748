/*
 * Shows the amount of a currency pack and, when its purchase completes, grants the pack's contents
 * through `IAPPackHelper`.
 */
#include "services/shop/tiles/shop_coin_gem_item.h"

#include "platform/log.h"
#include "platform/scene/widgets/text.h"
#include "services/shop/purchase/iap_pack_helper.h"
#include "services/shop/shop_support.h"

namespace dwellmix {

void ShopCoinGemItem::SetUpData() {
    const Pack* pack = IAPPackHelper::GetPack(PackeID);
    // An unknown or empty pack shows no amount. Only the first content is shown, though a purchase
    // spawns them all.
    txtAmount->SetText(pack && !pack->Items.empty() ? pack->Items.front().Value : "");
    removeAdsBadge->SetActive(!HasEverPaid());
}

void ShopCoinGemItem::OnFinishPurchase() {
    LogInfo("OnFinishPurchase");
    if (const Pack* pack = IAPPackHelper::GetPack(PackeID)) {
        for (const KeyValue& content : pack->Items) IAPPackHelper::SpawnCurrency(content, SpawnPos->Position());
    }
    SetUpData();
}

}  // namespace dwellmix
