// The HUD of both event scenes: the main game's counters, and beside them the event's level and its rewards.
#pragma once

#include "events/ports.h"
#include "platform/scene/signal.h"
#include "progression/hud/ui_main_controller.h"

namespace dwellmix {

class PanelLevelEventController;
class TaskEventPanelController;
struct EventReward;

class UIEventController : public UIMainController, public IEventHud {
public:
    /// Null outside the event scenes.
    static inline Ref<UIEventController> instance;

    Ref<Text> txtEventLevel;
    Ref<Slider> eventProgressBar;
    Ref<Text> txtEventEXP;
    Ref<dwellmix::PanelLevelEventController> PanelLevelEventController;
    Ref<dwellmix::TaskEventPanelController> TaskEventPanelController;
    Ref<SceneObject> goBtnBack;
    Ref<SceneObject> goBtnTask;
    Ref<SceneObject> goBtnLevel;

    /// The event's level may have changed.
    Signal<> EventLevelShown;

    UIEventController() { instance = this; }
    void OnStart() override { StartRoutine(EnterScene()); }

    void SetUpUI();
    void SetTextLevelEvent() override;

    void SpawnTaskReward(const GameTask& gameTask) override;
    /// An item goes to the event's own queue.
    void SpawnReward(const std::string& rewardID, Vec2 spawnPosition, bool ajustSpawnPos) override;
    /// A reward of the season pass, whose items are kept for the home board.
    void SpawnBPReward(const KeyValue& kv, Vec2 spawnPosition, bool ajustSpawnPos);
    void SpawnRewardInQueue() override;

    /// An event has only the curtains.
    void ShowRideau(bool isShortLoading) override;
    void HideRideau() override { StartRoutine(OpenCurtains()); }
    void ShowShop(ShopPage panel) override { EventShop().OnShow(panel); }
    void ShowBuyEnergy() override {
        if (!EventShop().IsShopOpen()) UIMainController::ShowBuyEnergy();
    }
    void OnBtnLevelEventClick();
    void OnBtnBackEventClick();
    /// Has the tutorial take its next step once a panel that was just shown has settled.
    static void CoachOnceOpen(SceneObject& panel);

private:
    Routine EnterScene();
    Routine OpenCurtains();
    void Pay(const std::string& rewardID, EventReward reward, Vec2 from, bool ajustSpawnPos);
};

}  // namespace dwellmix
