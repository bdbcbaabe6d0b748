/*
 * Finds store packs and their prices, and pays coins and gems. GetPack and GetPackPrice read
 * different copies of the table, so a pack found in one may be missing from the other.
 */
#include "services/shop/purchase/iap_pack_helper.h"

#include "foundation/ports.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"

namespace dwellmix::IAPPackHelper {

const Pack* GetPack(std::string_view packId) {
    return DataController::Instance().PacksIAPData.GetPackById(packId);
}

float GetPackPrice(std::string_view packId) {
    return FirebaseServiceController::GetIAPPacksData().Read<Packs>().GetPackPrice(packId);
}

// The amount is reported to analytics, then handed to the HUD. The false result leaves other
// content, such as items, to the caller.
bool SpawnCurrency(const KeyValue& content, Vec2 from) {
    const int amount = content.GetValueToInt();
    if (content.Key == Currency::Coin) {
        FirebaseServiceController::EarnGold("coin_earn_iap", amount);
        Hud().SpawnRewardCoin(amount, from, true);
        return true;
    }
    if (content.Key == Currency::Gem) {
        FirebaseServiceController::EarnGem("gem_earn_iap", amount);
        Hud().SpawnRewardGem(amount, from, true);
        return true;
    }
    return false;
}

}  // namespace dwellmix::IAPPackHelper
