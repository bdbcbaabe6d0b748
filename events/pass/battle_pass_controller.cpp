/*
 * Opens the season pass from its button and refreshes the notification dot, first shortly after
 * the start and later whenever CheckBPNoti is called. Each click instantiates a new panel and
 * remembers it in panel.
 */
#include "events/pass/battle_pass_controller.h"

#include "events/pass/battle_pass_data_controller.h"
#include "events/pass/battle_pass_panel_controller.h"

namespace dwellmix {
namespace {

constexpr float kFirstCheckDelay = 0.2F;

}  // namespace

Routine BattlePassController::CheckBPNotiSoon() {
    co_await WaitSeconds(kFirstCheckDelay);
    CheckBPNoti();
}

void BattlePassController::CheckBPNoti() {
    BPNoti->SetActive(Object().Get<BattlePassDataController>()->CheckCanClaimBPE());
}

void BattlePassController::OnClickBPBtn() {
    panel = Instantiate(BPPanel, *canvas).Get<BattlePassPanelController>();
    panel->Object().SetActive(true);
}

}  // namespace dwellmix
