/*
 * Loads the season pass's tables, and records and pays its claims. The tables sit in this
 * component, while the claims sit in the event record reached through EventData, so that record
 * must exist before a claim is checked or made.
 */
#include "events/pass/battle_pass_data_controller.h"

#include "events/data/event_data_manager.h"
#include "events/hud/ui_event_controller.h"
#include "events/pass/battle_pass_controller.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"

namespace dwellmix {

using Gateway = FirebaseServiceController;

BattlePassData& BattlePassDataController::BattlePassData() {
    return EventData().GameDataEvent->BattlePassData;
}

void BattlePassDataController::LoadDataDefault() {
    // Each table is fetched only while it is empty, so a repeated call does not reload one that is
    // already filled.
    if (BattlePassLevelDatas.empty()) {
        BattlePassLevelDatas = Gateway::GetBattlePassLevelsData().ReadRows<BattlePassLevelData>();
    }
    if (BattlePassElementsData.empty()) {
        BattlePassElementsData = Gateway::GetBattlePassElementsData().ReadRows<BattlePassElementData>();
    }
}

const BattlePassLevelData* BattlePassDataController::GetBattlePassLevelData(int Level) const {
    return FindBy(BattlePassLevelDatas, &BattlePassLevelData::BPLevel, Level);
}

bool BattlePassDataController::CheckCanClaimBPE() const {
    return HasUnclaimedReward(BattlePassData(), BattlePassElementsData, EventData().LevelEvent());
}

void BattlePassDataController::AddClaimBPE(const BattlePassElementData& bped, BPType track, Vec2 from) {
    // Recorded before the dot is refreshed: CheckBPNoti reads the same record and would still
    // count this reward if the claim were entered later.
    RecordClaim(BattlePassData(), bped.BPLevel, track);
    uec->SpawnBPReward(bped.RewardOf(track), from, true);
    DataController::Instance().MarkChanged();
    Object().Get<BattlePassController>()->CheckBPNoti();
}

}  // namespace dwellmix
