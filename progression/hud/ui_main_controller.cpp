/*
 * Keeps the counters in step with the stored balances and sends rewards to them as flying icons. A
 * spawn method first pays into DataController, then launches pooled icons toward the target chosen
 * for the reward's chain, and each landing calls ShowGranted. That call reads the stored total
 * again instead of adding to the figure on screen, so several icons of one payment can land in any
 * order. Several steps on this path are virtual, so a derived HUD can change where icons fly and
 * when the blocker lifts.
 */
#include "progression/hud/ui_main_controller.h"

#include "foundation/assets/audio_controller.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/store/data_controller.h"
#include "foundation/toolkit/smart_pool.h"
#include "platform/random.h"
#include "platform/scene/tween.h"
#include "platform/scene/widgets/slider.h"
#include "platform/scene/widgets/text.h"
#include "progression/level/level_progress.h"
#include "progression/popups/buy_energy_controller.h"
#include "progression/popups/in_game_notification.h"
#include "progression/ports.h"
#include "progression/rewards/item_done_task_controller.h"

namespace dwellmix {
namespace {

// A pop takes a tenth of a second: up to 1.2 times the size in 0.05 s and back in another 0.05 s.
constexpr float kPopScale = 1.2F;
constexpr float kPopSeconds = 0.05F;
constexpr int kSmallestHandful = 5;
constexpr int kLargestHandful = 8;
constexpr ItemDoneTaskController::Range kScatter{-0.7F, 0.7F};

DataController& Data() {
    return DataController::Instance();
}

void Play(const char* sound) {
    AudioController::Instance().PlaySoundGamePlay(sound);
}

// Ends the tweens on the object, the level's endless pulse included, and resets the size, so pops
// in quick succession start from 1 and not from a half-grown size.
void Pop(SceneObject& object) {
    tween::Kill(object);
    object.scale = Vec2{1};
    Sequence(object).Append(tween::Scale(object, kPopScale, kPopSeconds)).Append(tween::Scale(object, 1, kPopSeconds));
}

ItemDoneTaskController& SpawnIcon(const UIMainController& hud, Vec2 position) {
    SceneObject& icon = SmartPool::Instance().Spawn(hud.pfItemDoneTask, hud.Object());
    icon.SetPosition(position);
    return *icon.Get<ItemDoneTaskController>();
}

}  // namespace

void UIMainController::SetTextEnergy() {
    ForceUpdateIcon(*goEnergy);
    ForceUpdateText(std::to_string(Data().Energy()), *txtEnergy);
}

void UIMainController::SetTextLevel() {
    ForceUpdateIcon(*goExp);
    ForceUpdateText(std::to_string(Data().Level()), *txtLevel);
    // The pop has ended the pulse, and one level-up may follow another.
    if (Data().CanLevelUp()) SetLevelPulse(txtLevel->Object(), true);
}

void UIMainController::SetTextGold() {
    ForceUpdateText(std::to_string(Data().Gold()), *txtGold);
    ForceUpdateIcon(*goCoin);
}

void UIMainController::SetTextGem() {
    ForceUpdateIcon(*goGem);
    ForceUpdateText(std::to_string(Data().Gem()), *txtGem);
}

// Pops the icon only; the figures and the bar are written by UpdateEXP.
void UIMainController::SetTextEXP() {
    ForceUpdateIcon(*goExp);
}

void UIMainController::ForceUpdateIcon(SceneObject& goIcon) {
    Pop(goIcon);
}

void UIMainController::ForceUpdateText(const std::string& text, Text& txt) {
    txt.SetText(text);
    Pop(txt.Object());
}

void UIMainController::SetUpCounters() {
    SetTextEnergy();
    SetTextLevel();
    SetTextGold();
    SetTextGem();
    UpdateEXP(false);
}

// CanLevelUp is read once, so the pulse, effect, tutorial and sound agree with each other. When it
// is false the pulse and effect are switched off, which is how they end after a level has been
// claimed.
void UIMainController::UpdateEXP(bool playSound) {
    const bool ready = Data().CanLevelUp();
    imgProgressBar->SetValue(LevelShare(Data().EXP(), Data().GetLevelToPass()));
    ShowExperience(*txtEXP, Data().EXP(), Data().GetLevelToPass());
    SetLevelPulse(txtLevel->Object(), ready);
    effCanLevelUp->SetActive(ready);
    if (ready) {
        CoachFirstLevelUp();
        OnLevelUpReady();
    }
    if (ready || playSound) Play("sfx_lv_up_available");
}

void UIMainController::UpdateTextEnergyCountTime(bool active, const std::string& text) {
    txtEnergyCountTime->Object().Parent()->SetActive(active);
    if (active) txtEnergyCountTime->SetText(text);
}

void UIMainController::ChangeTopLeftCanvas(int sortingIndex) {
    CanvasTopLeft->sortingOrder = sortingIndex;
}

void UIMainController::ActiveBlock(bool active) {
    BlockUI->SetActive(active);
}

void UIMainController::ShowInGameNotification(const std::string& text) {
    inGameNotification->OnShow(text);
}

void UIMainController::ShowBuyEnergy() {
    BuyEnergyController->OnShow();
}

// Only the four currency chains use `amount`; anything else joins the queue as one item. The cases
// must match those of IsCurrency, ShowGranted and GetFlyAnimationTarget, or a reward is paid in
// one place and shown in another.
void UIMainController::Grant(const std::string& rewardID, int amount) {
    switch (ItemId::Parse(rewardID).chain) {
        case Chain::Coins: return Data().AddGold(amount, false);
        case Chain::Energy: return Data().AddEnergy(amount, false);
        case Chain::Gems: return Data().AddGem(amount, false);
        case Chain::Experience: return Data().AddEXP(amount, false);
        default: return Data().AddItemInQueue(NewItem(rewardID), false);
    }
}

void UIMainController::ShowGranted(int chain) {
    switch (chain) {
        case Chain::Coins: return SetTextGold();
        case Chain::Energy: return SetTextEnergy();
        case Chain::Gems: return SetTextGem();
        case Chain::Experience: return UpdateEXP(true);
        default: return SpawnRewardInQueue();
    }
}

bool UIMainController::IsCurrency(int chain) {
    return chain == Chain::Coins || chain == Chain::Energy || chain == Chain::Gems || chain == Chain::Experience;
}

SceneObject* UIMainController::GetFlyAnimationTarget(int TypeItemID) {
    switch (TypeItemID) {
        case Chain::Coins: return goCoin;
        case Chain::Energy: return goEnergy;
        case Chain::Gems: return goGem;
        case Chain::Experience: return goExp;
        default: return tfInQueue;
    }
}

void UIMainController::Fly(const std::string& itemID, Vec2 from, SceneObject* target, bool ajustSpawnPos,
                           std::function<void()> onArrival) {
    SpawnIcon(*this, from).SetUpData(itemID, target, std::move(onArrival), ajustSpawnPos);
}

// The amount is paid before the flight, so the landing only redraws and needs just the chain. A
// currency also lifts the blocker through the virtual ActiveBlock, which UIController overrules
// while a task is being finished; other items leave the blocker as it is.
void UIMainController::SpawnReward(const std::string& rewardID, Vec2 spawnPosition, bool ajustSpawnPos) {
    const int chain = ItemId::Parse(rewardID).chain;
    Grant(rewardID, ResourceHelper::AmountOf(rewardID));
    Fly(rewardID, spawnPosition, GetFlyAnimationTarget(chain), ajustSpawnPos, [this, chain] {
        ShowGranted(chain);
        if (IsCurrency(chain)) ActiveBlock(false);
    });
}

void UIMainController::SpawnRewardInQueue() {
    MainBoard().InitInQueueItem();
}

void UIMainController::SpawnRewardCoin(int value, Vec2 spawnPosition, bool ajustSpawnPos) {
    Data().AddGold(value, false);
    FlyHandful(FlyKeyword::Coin, Chain::Coins, value, spawnPosition, ajustSpawnPos);
}

void UIMainController::SpawnRewardGem(int value, Vec2 spawnPosition, bool ajustSpawnPos) {
    Data().AddGem(value, false);
    FlyHandful(FlyKeyword::Gem, Chain::Gems, value, spawnPosition, ajustSpawnPos);
}

void UIMainController::SpawnRewardEnergy(int value, Vec2 spawnPosition, bool ajustSpawnPos) {
    Data().AddEnergy(value, false);
    FlyHandful(FlyKeyword::Energy, Chain::Energy, value, spawnPosition, ajustSpawnPos);
}

void UIMainController::SpawnRewardEXP(int value, Vec2 spawnPosition, bool ajustSpawnPos) {
    Data().AddEXP(value, false);
    FlyHandful(FlyKeyword::Experience, Chain::Experience, value, spawnPosition, ajustSpawnPos);
}

// The caller has already paid `value`; the number of icons is only for show. Below 8 there is one
// icon per unit, so 3 sends 3, while 8 or more sends a random 5 to 8, so 500 may send 6. Zero or
// less sends none, and then no landing refreshes the counter.
void UIMainController::FlyHandful(const char* keyword, int chain, int value, Vec2 from, bool scatter) {
    const auto onArrival = [this, chain] {
        // Experience pops its icon and leaves the sound to UpdateEXP, which ShowGranted calls; the
        // other currencies get their sound here.
        chain == Chain::Experience ? SetTextEXP() : Play("sfx_gem_get");
        ShowGranted(chain);
    };
    SceneObject* target = GetFlyAnimationTarget(chain);
    const int handful = platform::Random().Range(kSmallestHandful, kLargestHandful + 1);
    for (int left = value < kLargestHandful ? value : handful; left > 0; --left) {
        // A single unit is sent without scatter even when the caller asks for it.
        if (scatter && value != 1) {
            SpawnIcon(*this, from).SetUpData(keyword, target, onArrival, kScatter, kScatter);
        } else {
            Fly(keyword, from, target, false, onArrival);
        }
    }
}

}  // namespace dwellmix
