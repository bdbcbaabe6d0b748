/*
 * Fills one step of the season pass ladder and handles taps on its two rewards. SetUpData keeps a
 * copy of the step, compares its level with the player's event level and draws both tracks through
 * ShowTrack. A tap reaches OnClickClaim, which records the claim in the shared
 * BattlePassDataController and then runs SetUpData again, so what is on screen follows the stored
 * claims.
 */
#include "events/pass/battle_pass_element_controller.h"

#include "events/data/event_data_manager.h"
#include "events/pass/battle_pass_data_controller.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/widgets/display_item.h"
#include "platform/scene/widgets/button.h"
#include "progression/widgets/tool_tip_controller.h"

namespace dwellmix {
namespace {

constexpr int kTopLevel = BattlePassDataController::MAX_BPLEVEL;

BattlePassDataController& Pass() {
    return *BattlePassDataController::instance;
}

}  // namespace

void BattlePassElementController::SetUpData(const BattlePassElementData& battlePassElementData) {
    bped = battlePassElementData;
    const int level = EventData().LevelEvent();
    const bool reached = bped.BPLevel <= level;
    // With the player at level 7, only step 7 shows the line. At the top level no step shows it.
    goLine->SetActive(bped.BPLevel == level && level != kTopLevel);
    goLevelLight->SetActive(reached);
    goLevelGray->SetActive(!reached);
    txtLevel->SetText(std::to_string(bped.BPLevel));
    ShowTrack(BPType::VIP, reached);
    ShowTrack(BPType::Free, reached);
}

void BattlePassElementController::ShowTrack(BPType track, bool reached) const {
    const TrackView& view = ViewOf(track);
    view.button->Object().SetActive(bped.HasReward(track));
    if (!bped.HasReward(track)) return;

    const KeyValue& reward = bped.RewardOf(track);
    const bool claimed = reached && Pass().IsClaimedBPE(bped.BPLevel, track);
    view.reward->SetUpData(ResourceHelper::GetIconSprite(reward.Key), reward.Value, claimed, true, false);
    // A claimed reward stays pressable, which is how a second tap reaches the tip in OnClickClaim.
    view.button->SetInteractable(reached);
    view.lockedLook->SetActive(!reached);
    view.claimableLook->SetActive(reached && !claimed);
}

void BattlePassElementController::OnClickClaim(BPType bPType) {
    const TrackView& view = ViewOf(bPType);
    if (Pass().IsClaimedBPE(bped.BPLevel, bPType)) return view.tip->InitWithMessage(Translate("txt_item_received"));

    Pass().AddClaimBPE(bped, bPType, view.button->Object().Position());
    // Claimed rewards have returned above, so neither event is sent again for a repeated tap.
    if (bPType == BPType::Free && bped.BPLevel == 1) FirebaseServiceController::TrackingSSEvent("join");
    if (bPType == BPType::Free && bped.BPLevel == kTopLevel) FirebaseServiceController::TrackingSSEvent("complete");
    SetUpData(bped);
}

}  // namespace dwellmix
