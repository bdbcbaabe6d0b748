/*
 * Pays purchases that were left ungranted, straight into the player's data and without the HUD.
 * Process waits, takes the list from StoreListener and passes it to GrantAll, which looks up each
 * product's pack, grants its contents and marks the purchase.
 */
#include "services/shop/purchase/iap_silent_processer.h"

#include "foundation/store/data_controller.h"
#include "foundation/store/table_source.h"
#include "platform/scene/scene_object.h"
#include "services/shop/purchase/store_listener.h"

namespace dwellmix {
namespace {

void Grant(const KeyValue& content) {
    auto& data = DataController::Instance();
    const int amount = content.GetValueToInt();
    if (content.Key == Currency::Coin) return data.AddGold(amount, true);
    if (content.Key == Currency::Gem) return data.AddGem(amount, true);
    // An item is queued once per unit, so an amount of 3 makes three entries and 0 makes none.
    for (int unit = 0; unit < amount; ++unit) data.AddItemInQueue(NewItem(content.Key), true);
}

void GrantAll(const std::vector<Purchase>& iapPacks) {
    if (iapPacks.empty()) return;
    const auto table = TableSource::Packaged("iap_packs").Read<Packs>();
    for (const Purchase& purchase : iapPacks) {
        // A product that this version does not know stays with the store, for one that does.
        const Pack* pack = table.GetPackById(purchase.productId);
        if (!pack) continue;
        for (const KeyValue& content : pack->Items) Grant(content);
        // Marked only after the pack's last content has been granted.
        StoreListener::Instance().MarkGranted(purchase);
    }
    DataController::Instance().MarkChanged();
}

}  // namespace

Routine IAPSilentProcesser::Process() {
    co_await WaitSeconds(1);
    const WaitUntil allowed([this] { return canProcessIAP; });
    co_await allowed;
    // The list is read after both waits, so it includes purchases that came in meanwhile.
    GrantAll(StoreListener::Instance().Ungranted());
    Object().Destroy();
}

}  // namespace dwellmix
