/*
 * Shows a list of rewards and pays it, either on opening or on the player's claim. `OnShow` stores
 * the list and, if it has to wait, writes it to the save; `OnClaim` closes the panel and pays
 * through `DOClaim`, which also clears the debt. `immediatelyClaimed` tells every step which of
 * the two cases applies.
 */
#include "progression/rewards/reward_panel_controller.h"

#include "foundation/assets/audio_controller.h"
#include "foundation/records/ids.h"
#include "foundation/store/data_controller.h"
#include "foundation/widgets/animated_popup.h"
#include "progression/hud/ui_main_controller.h"
#include "progression/tasks/task_card.h"

namespace dwellmix {

void RewardPanelController::OnShow(KeyValues list, bool claimAtOnce) {
    // A list that is replaced before it was claimed is still owed.
    if (view->IsOpen() && !immediatelyClaimed) DOClaim();
    // Changed only after the claim above, which needs the old flag to clear the old debt.
    immediatelyClaimed = claimAtOnce;
    view->Show();
    SetUpData(std::move(list));
    if (!immediatelyClaimed) {
        // Owed from now on: a run that ends before the claim shows the list again.
        DataController::Instance().GetGameData().RewardsOwed = rewards;
        DataController::Instance().MarkChanged();
    }
    // Must follow `SetUpData`, as `DOClaim` pays what is in `rewards`.
    if (immediatelyClaimed) DOClaim();
}

void RewardPanelController::SetUpData(KeyValues list) {
    rewards = std::move(list);
    ShowRewardCells(*TaskContent, pfItem, rewards);
}

void RewardPanelController::OnClaim() {
    // A press after the panel has closed must not pay again.
    if (!view->IsOpen()) return;
    OnHide();
    if (!immediatelyClaimed) DOClaim();
}

void RewardPanelController::OnHide() {
    view->Hide();
}

bool RewardPanelController::IsOpen() const {
    return view->IsOpen();
}

void RewardPanelController::DOClaim() {
    AudioController::Instance().PlaySfx("sfx_reward");
    for (const KeyValue& reward : rewards) {
        const int chain = ItemId::Parse(reward.Key).chain;
        // Paid before the icon flies, so the reward does not depend on the flight. Its callback
        // just updates the HUD.
        UIMainController::Grant(reward.Key, reward.GetValueToInt());
        hud->Fly(reward.Key, Vec2{0}, hud->GetFlyAnimationTarget(chain), true,
                 [this, chain] { hud->ShowGranted(chain); });
    }
    // A list paid at once was never recorded as owed, so the save's entry is left alone.
    if (!immediatelyClaimed) DataController::Instance().GetGameData().RewardsOwed.clear();
    DataController::Instance().MarkChanged();
}

}  // namespace dwellmix
