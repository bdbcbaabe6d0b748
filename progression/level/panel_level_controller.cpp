/*
 * Runs the panel that shows the player's account, level and progress by apartment, and that claims
 * a level-up. Opening it fills all of these from the stored data and selects the level tab. A
 * claim sends the rewards through the home HUD, so UIController::instance must exist by then, and
 * afterwards raises the level, uses up the experience and closes the panel.
 */
#include "progression/level/panel_level_controller.h"

#include "board/ports.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/clock/global_timer.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/stored_progress.h"
#include "foundation/widgets/animated_popup.h"
#include "foundation/widgets/display_item.h"
#include "platform/http.h"
#include "platform/scene/widgets/slider.h"
#include "platform/settings.h"
#include "progression/hud/ui_controller.h"
#include "progression/level/level_progress.h"
#include "progression/ports.h"

namespace dwellmix {
namespace {

DataController& Data() {
    return DataController::Instance();
}

}  // namespace

std::string PanelLevelController::StoredPlayerName() {
    return platform::Prefs().GetString(kUserNameKey, platform::Settings().String("defaultPlayerName"));
}

void PanelLevelController::OnShow() {
    ShowAccount();
    view->Show();
    SetUpData();
    OnBtnTabLevelClick();
}

// Only a Facebook login shows a player name: the stored one appears at once, and the account
// service is asked for it when the network is reachable. Other players, Apple logins included, get
// the generic label.
void PanelLevelController::ShowAccount() {
    const bool facebook = StoredLoginType() == LoginType::Facebook;
    logInBtn->SetActive(!IsLoggedIn());
    logOutBtn->SetActive(facebook);
    btnLogOutApple->SetActive(StoredLoginType() == LoginType::Apple);
    facebook ? txtPlayerName->SetText(StoredPlayerName()) : txtPlayerName->SetKey("txt_profile_you");
    if (facebook && platform::Http().IsNetworkReachable()) HomeAccount().GetFBUserName();
}

void PanelLevelController::SetUpData() {
    ShowLevel();
    txtLevelPanel->SetText(std::to_string(Data().Level()));
    txtTaskComplete->SetText(
        fmt::format("{}/{}", Data().GetGameData().DoneTasks.size(), std::ranges::distance(Data().ListGameTasksData)));
    ShowApartments();
}

void PanelLevelController::ShowLevel() {
    const PlayerLevelData* row = Data().GetLevelToPass();
    const bool ready = Data().CanLevelUp();
    imgProgressBar->SetValue(LevelShare(Data().EXP(), row));
    txtLevel->SetText(std::to_string(Data().Level()));
    ShowExperience(*txtEXP, Data().EXP(), row);
    SetLevelPulse(txtLevel->Object(), ready);
    // The tutorial points at the level-up button, so the button is shown before the tutorial is asked.
    BtnLevelUp->SetActive(ready);
    if (ready) CoachFirstLevelUp();
    txtHint->Object().SetActive(!ready);
    txtHint->SetKey(row ? "txt_level_hint" : "txt_level_max_des");

    // Old cells are cleared on each refill. New ones follow the order of the row's rewards, which
    // lets OnBtnLevelUpClick match a reward to its cell by index.
    Contain->DestroyChildren();
    goRewards->SetActive(row != nullptr);
    goTopLevel->SetActive(row == nullptr);
    if (!row) return;
    for (const KeyValue& reward : row->Rewards) {
        const auto& cell = *Instantiate(pfItemReward, *Contain).Get<DisplayItem>();
        cell.image->sprite = ResourceHelper::GetIconSprite(reward.Key);
        cell.txtText->SetKey(reward.Key);
    }
}

// Apartments are keyed by their index as text, and one without tasks shows zero. Finished tasks
// are capped at the total, so the share cannot pass 100%. With 2 of 3 done the bar stands at about
// 0.67 and the label, rounded down, reads 66%.
void PanelLevelController::ShowApartments() {
    auto totals = Data().CountTaskByApartment();
    auto finished = Data().CountTaskInGameByApartment();
    for (std::size_t apartment = 0; apartment < taskPercent.size(); ++apartment) {
        const int total = totals[std::to_string(apartment)];
        const int done = std::min(finished[std::to_string(apartment)], total);
        tasksProgressBar[apartment]->SetValue(total == 0 ? 0 : float(done) / float(total));
        taskPercent[apartment]->SetText(fmt::format("{}%", total == 0 ? 0 : done * 100 / total));
    }
}

void PanelLevelController::OnBtnLevelUpClick() {
    if (!Data().CanLevelUp()) return;
    // Hidden before anything is paid, so a second tap cannot claim again while the panel closes;
    // leftover experience could otherwise satisfy the check above.
    BtnLevelUp->SetActive(false);
    // Taken before the level rises, because GetLevelToPass depends on the current level and the
    // cost and rewards belong to the one being passed.
    const PlayerLevelData& row = *Data().GetLevelToPass();
    auto& hud = *UIController::instance;
    const auto cells = Contain->GetAllInChildren<DisplayItem>();
    for (int index = 0; index < std::ssize(row.Rewards); ++index) {
        const DisplayItem* cell = AtOrEmpty(cells, index);
        // Each icon starts from its own cell, or from the container if there are fewer cells than
        // rewards.
        hud.SpawnReward(row.Rewards[index].Key, (cell ? cell->Object() : *Contain).Position(), true);
    }
    Data().SetLevel(Data().Level() + 1);
    // Only the cost is taken off, so a surplus carries over: 130 experience against a cost of 100
    // leaves 30 toward the next level, plus any experience among the rewards.
    Data().AddEXP(-row.Exp, true);
    hud.SetTextLevel();
    AudioController::Instance().PlaySoundGamePlay("sfx_lv_up");
    Data().ReCheckGameTask();
    // The new level may be the one that a room was waiting for.
    TaskBadge().CheckNotification();
    OnHide();
}

void PanelLevelController::ShowTab(bool level) {
    for (const auto& object : {goTabLevelOn, goTabProFileOff, goLevel}) object->SetActive(level);
    for (const auto& object : {goTabLevelOff, goTabProfileOn, goProfile}) object->SetActive(!level);
}

void PanelLevelController::OnHide() {
    view->Hide();
}

// UIController also calls this after the login task, when the panel need not be open, so the popup
// is handed the panel's parent and not the panel.
void PanelLevelController::OnLoginClick() {
    HomeAccount().ShowLoginPopup(*Object().Parent());
}

// Timers are cleared before the scene is loaded, so those set up under the old login do not carry
// over into it.
void PanelLevelController::OnClickLogOut() {
    HomeAccount().LogOutFacebook();
    GlobalTimer::Instance().ClearTimers();
    SceneController::Instance().LoadScene(SceneName::GamePlay, false);
}

}  // namespace dwellmix
