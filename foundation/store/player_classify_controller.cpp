/*
 * Works the tier out from the save's spending and done tasks on each request, and uses it as the
 * index into the ad tables.
 */
#include "foundation/store/player_classify_controller.h"

#include "foundation/ports.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"

namespace dwellmix {

void PlayerClassifyController::LoadData() {
    playerClassifyData = FirebaseServiceController::GetPlayerClassifyData().Read<PlayerClassifyData>();
}

int PlayerClassifyController::GetPlayerClassifyLevel() {
    const auto& save = DataController::Instance().GetGameData();
    const int tier = playerClassifyData.TierOf(save.user_iap_value, save.DoneTasks);
    // The new tier is stored before `InitAds` runs, so a request for settings made from there sees
    // no change and does not start it again.
    if (std::exchange(CurretnNumber, tier) != tier) Ads().InitAds();
    return tier;
}

AdsSettings PlayerClassifyController::GetAdsSettings() {
    return AtOrEmpty(playerClassifyData.adsSettingsCollection, GetPlayerClassifyLevel());
}

AdsFullCondition PlayerClassifyController::GetAdsFullCondition() {
    return AtOrEmpty(playerClassifyData.adsFullConditions, GetPlayerClassifyLevel());
}

}  // namespace dwellmix
