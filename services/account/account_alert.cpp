/*
 * Shows both saves side by side and turns the player's pick into the outcome of a login. Choosing
 * a card unlocks the continue button. Continuing stores the login type and hands the pick to
 * `DatabaseController`, while closing stores a refusal.
 */
#include "services/account/account_alert.h"

#include "foundation/store/stored_progress.h"
#include "platform/scene/stage.h"
#include "services/account/account_layout.h"
#include "services/account/database_controller.h"

namespace dwellmix {
namespace {

constexpr float kDisabledLabelAlpha = 0.5F;

void Describe(const GameData& save, Text& gold, Text& gems, Text& level) {
    gold.SetText(std::to_string(save.Gold));
    gems.SetText(std::to_string(save.Gem));
    level.SetKey("txt_item_level", save.Level);
}

}  // namespace

AccountAlert& AccountAlert::Spawn(const GameData& local, const GameData& cloud) {
    AccountAlert& alert = Instantiate(BuildAccountAlert, Stage::Current().Scenes().Active());
    Describe(local, *alert.localGold, *alert.localRuby, *alert.localLevel);
    Describe(cloud, *alert.remoteGold, *alert.remoteRuby, *alert.remoteLevel);
    alert.view->Show();
    return alert;
}

void AccountAlert::OnClickToggle(bool isCloud) {
    // Both toggles are set whatever the click did to its own, so one card stays chosen and a
    // second click on it cannot clear it.
    toogles[0]->SetOn(!isCloud);
    toogles[1]->SetOn(isCloud);
    AllowContinue(true);
}

void AccountAlert::OnClickContinue() {
    // First, because the reload chooses its scene by it.
    StoreLoginType(LoginType::Facebook);
    // With the cloud's toggle on, the downloaded save replaces the local one. With it off, the
    // local save stays and only takes the cloud's client id.
    DatabaseController::Instance().ProgressAfterLogin(toogles[1]->IsOn());
    view->Discard();
}

void AccountAlert::OnClickClose() {
    StoreLoginType(LoginType::Declined);
    view->Discard();
}

void AccountAlert::AllowContinue(bool allowed) {
    continueBtn->SetInteractable(allowed);
    continueBtn->Object().GetInChildren<Text>()->Object().alpha = allowed ? 1 : kDisabledLabelAlpha;
}

}  // namespace dwellmix
