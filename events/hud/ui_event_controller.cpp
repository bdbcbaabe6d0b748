/*
 * Runs the HUD of an event scene: the curtains on entry, the display of the event's level and the
 * payment of rewards. Task, item and pass rewards meet in Pay, which books the gain first and then
 * sends an icon flying to its target. What the player sees is updated when the icon arrives, so
 * the booking does not depend on the animation.
 */
#include "events/hud/ui_event_controller.h"

#include "events/data/event_data_manager.h"
#include "events/hud/event_rewards.h"
#include "events/hud/panel_level_event_controller.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/toolkit/smart_pool.h"
#include "foundation/widgets/drop_item_fly.h"
#include "platform/scene/stage.h"
#include "platform/scene/tween.h"
#include "platform/scene/widgets/slider.h"
#include "platform/scene/widgets/text.h"
#include "progression/hud/curtains.h"
#include "progression/level/level_progress.h"

namespace dwellmix {
namespace {

constexpr float kCoachDelay = 0.4F;
constexpr float kCurtainWait = 1;
constexpr float kOpeningDelay = 0.5F;
/// On entry the curtains are taken away half a second after they began to open.
constexpr float kOpeningSpeed = 2;

}  // namespace

Routine UIEventController::EnterScene() {
    SetUpUI();
    ShowRideau(false);
    co_await WaitSeconds(kCurtainWait);
    // OpenCurtains runs alongside from here. Counted from entry, it is started at 1 s and opens
    // the curtains at 1.5 s; this routine switches them off at 2 s, and OpenCurtains does so again
    // at 2.5 s without further effect.
    HideRideau();
    co_await WaitSeconds(kCurtainWait);
    sgRideau->Object().SetActive(false);
    EventCoach().CheckTutorial();
}

void UIEventController::ShowRideau(bool /*isShortLoading*/) {
    AudioController::Instance().PlaySoundGamePlay("sfx_transition");
    sgRideau->Close();
}

Routine UIEventController::OpenCurtains() {
    co_await WaitSeconds(kOpeningDelay);
    sgRideau->Open(kOpeningSpeed);
    co_await WaitSeconds(kCurtainWait);
    sgRideau->Object().SetActive(false);
}

void UIEventController::SetUpUI() {
    SetUpCounters();
    SetTextLevelEvent();
}

void UIEventController::SetTextLevelEvent() {
    const auto& event = EventData();
    const PlayerLevelData* row = event.GetPlayerEventLevelData(event.LevelEvent());
    ForceUpdateText(std::to_string(event.LevelEvent()), *txtEventLevel);
    eventProgressBar->SetValue(LevelShare(event.EXPEvent(), row));
    ShowExperience(*txtEventEXP, event.EXPEvent(), row);
    // Emitted last, so that listeners find the level, the bar and the experience text already
    // updated.
    EventLevelShown.Emit();
}

void UIEventController::SpawnTaskReward(const GameTask& gameTask) {
    if (gameTask.OpensRoom()) return;
    for (const KeyValue& reward : gameTask.Rewards) {
        // Each unit is paid and flown separately: a value of 3 makes three SpawnReward calls, and
        // a value of 0 makes none.
        for (int unit = 0; unit < reward.GetValueToInt(); ++unit) SpawnReward(reward.Key, {}, true);
    }
    DataController::Instance().MarkChanged();
}

void UIEventController::SpawnReward(const std::string& rewardID, Vec2 spawnPosition, bool ajustSpawnPos) {
    Pay(rewardID, ValueOfReward(rewardID), spawnPosition, ajustSpawnPos);
}

void UIEventController::SpawnBPReward(const KeyValue& kv, Vec2 spawnPosition, bool ajustSpawnPos) {
    Pay(kv.Key, ValueOfPassReward(kv), spawnPosition, ajustSpawnPos);
}

void UIEventController::Pay(const std::string& rewardID, EventReward reward, Vec2 from, bool ajustSpawnPos) {
    const int chain = ItemId::Parse(rewardID).chain;
    // Used only during this call, so it may capture by reference; the arrival callbacks can run
    // after Pay has returned and therefore capture chain by value.
    const auto fly = [&](SceneObject* target, std::function<void()> onArrival) {
        Fly(rewardID, from, target, ajustSpawnPos, std::move(onArrival));
    };
    switch (reward.to) {
        using enum EventReward::To;
        case Nowhere: return;
        case Counter:
            // The bar, like every counter, shows the gain when the icon arrives, and chimes once.
            Grant(rewardID, reward.amount);
            return fly(GetFlyAnimationTarget(chain), [this, chain] { ShowGranted(chain); });
        case EventLevel:
            // The experience is added now, but a level-up waits for the icon: the arrival call
            // adds 0 with the flag set, which settles it.
            EventData().AddEXPEvent(reward.amount, false);
            return fly(&txtEventLevel->Object(), [] { EventData().AddEXPEvent(0, true); });
        case EventQueue:
            EventData().AddItemInQueue(NewItem(rewardID), false);
            return fly(tfInQueue, [this] { SpawnRewardInQueue(); });
        // The item is kept for the home board, so its icon flies to the back button and there is
        // nothing here to refresh on arrival.
        case HomeQueue: Grant(rewardID, reward.amount); return fly(goBtnBack, {});
    }
}

void UIEventController::SpawnRewardInQueue() {
    BoardInPlay().InitInQueueItem();
}

void UIEventController::OnBtnLevelEventClick() {
    PanelLevelEventController->OnShow();
}

void UIEventController::CoachOnceOpen(SceneObject& panel) {
    tween::Delay(panel, kCoachDelay, [] { EventCoach().CheckTutorial(); }).SetRealTime();
}

void UIEventController::OnBtnBackEventClick() {
    // Must come before ReSubcribeItimer, or the subscription which that call restores would be
    // cleared as well.
    GlobalTimer::Instance().ClearTimers();
    SceneController::Instance().LoadScene(SceneName::GamePlay, false);
    GameEventDataController::Instance().ReSubcribeItimer();
    for (const auto* drop : Stage::Current().Scenes().Active().GetAllInChildren<DropItemFly>()) {
        SmartPool::Despawn(&drop->Object());
    }
}

}  // namespace dwellmix
