// The home screen's HUD and hub: its menus, the switch between room and board, and the finishing of tasks.
// Its operations are in ui_controller.cpp, ui_controller_events.cpp and ui_controller_tasks.cpp.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "decoration/ports.h"
#include "foundation/records/key_value.h"
#include "progression/hud/menu_group.h"
#include "progression/hud/ui_main_controller.h"

namespace dwellmix {

class PanelInfomationController;
class PanelLevelController;
class RewardPanelController;
class TaskPanelController;

class UIController : public UIMainController, public IDecorationHost {
public:
    /// Null outside the home scene.
    static inline Ref<UIController> instance;

    MenuGroup AniTopLeft, AniRight, AniButtonRight, AniBotRight, AniBotLeft, AniTopRight, AniLeft;
    Ref<dwellmix::RewardPanelController> RewardPanelController;
    Ref<dwellmix::TaskPanelController> TaskPanelController;
    Ref<dwellmix::PanelLevelController> PanelLevelController;
    Ref<dwellmix::PanelInfomationController> PanelInfomationController;
    /// Holds a `TipController`.
    Ref<SceneObject> longLoading;
    Ref<SceneObject> goBtnPlay;
    Ref<SceneObject> goBtnTask;
    Ref<SceneObject> goBtnSettings;
    Ref<SceneObject> goBtnEvent, goBtnEventDisable;
    Ref<SceneObject> goBtnEventSS, goBtnEventSSDisable;
    Ref<SceneObject> goSSESaleBtn;
    Ref<Text> txtEventTimer;
    Ref<Text> txtCountDownEndSSEvent;
    Ref<Text> txtCountDownSaleEvent;
    std::vector<Ref<SceneObject>> loginNotifications;

    // For the features that plug in.

    /// The room's and the board's, and their dots. All are hidden until the shop shows them.
    std::vector<Ref<SceneObject>> goBtnShops;
    std::vector<Ref<SceneObject>> shopNotifications;
    /// A column down the left edge, for tile buttons of `kOfferTileSize`: starter pack, free videos, no ads.
    Ref<SceneObject> offersSlot;
    /// A row beside the settings button, for up to two round buttons: subscribing, a campaign's icon.
    Ref<SceneObject> noticesSlot;

    /// The furniture task being finished.
    const GameTask* DoneTask = nullptr;
    bool IsShowStarterPack = false;

    UIController() { instance = this; }
    void OnCreate() override;
    void OnStart() override;

    void ShowAllMainMenuUI(bool ignoreTopMenu) override;
    void HideAllMainMenuUI(bool ignoreTopMenu) override;
    void ShowTopMenu() const { AniTopLeft.Show(); }
    void ShowLeft() const { AniLeft.Show(); }
    void ShowRight() const { AniRight.Show(); }
    void ShowButtonRight() const { AniButtonRight.Show(); }
    void ShowBottomLeft() const { AniBotLeft.Show(); }
    void ShowBottomRight() const { AniBotRight.Show(); }
    void ShowTopRight() const { AniTopRight.Show(); }
    void HideTopMenu() const { AniTopLeft.Hide(); }
    void HideLeft() const { AniLeft.Hide(); }
    void HideRight() const { AniRight.Hide(); }
    void HideButtonRight() const { AniButtonRight.Hide(); }
    void HideBottomLeft() const { AniBotLeft.Hide(); }
    void HideBottomRight() const { AniBotRight.Hide(); }
    void HideTopRight() const { AniTopRight.Hide(); }

    void ShowRideau(bool isShortLoading) override;
    /// Once the screen is uncovered, runs what `DecoController::CallbackAction` asks for.
    void HideRideau() override;
    /// Ignored while a switch runs.
    void OnBtnPlayClick();
    void OnBtnBack2DecorClick();

    void ShowShop(ShopPage PanelIndex) override;
    void ShowBuyEnergy() override;
    void ShowReward(KeyValues rewards, bool immediatelyClaimed);
    /// Opens the level panel, once the player has reached it and while the shop is closed.
    void OnBtnLevelCLick();
    bool CanOpenLevelPanel() const;
    void OnBtnShopInGamePlayClick();
    void SetUpDataTaskPanelController();
    void CheckLoginNoti();
    void OnChangeFurnitureDesignBtn(bool active) override;
    void OnOpenRateUs() override;

    SceneObject* GetFlyAnimationTarget(int TypeItemID) override;
    void SpawnItemReward(const std::string& rewardID, Vec2 spawnPosition, bool ajustSpawnPos) override;

    // Events

    void SetUpBtnEvent();
    void OnBtnPlayEventClick();
    void OnBtnEventDisableClick();
    void OnBtnPlayHalloween();
    /// An empty text hides the countdown.
    void UpdateEventTextTime(const std::string& text);
    void CountDownEndSSEvent();

    // Tasks

    /// `gameTask` is a row of the task table. Ignored while another finish runs.
    void OnFinishTask(const GameTask& gameTask);
    /// False, and says why, when the task opens a room that is neither stored nor within reach.
    bool CheckRoomIsAvailable(const GameTask& gameTask);
    void OnFinishTaskWithOtherRoom(int houseID1, int roomID1, bool isShortLoading);
    void SpawnTaskReward(const GameTask& gameTask) override;
    /// While a task is being finished the blocker stays, whatever earlier reward arrives meanwhile.
    void ActiveBlock(bool active) override;

private:
    /// All but the top bar.
    std::array<const MenuGroup*, 6> RoomMenus() const {
        return {&AniLeft, &AniRight, &AniButtonRight, &AniBotLeft, &AniBotRight, &AniTopRight};
    }
    /// Runs `swap` once the curtains that were just asked for hide the screen.
    void AfterCovering(std::function<void()> swap);
    /// Where an item flies that enters the reward queue.
    SceneObject* QueueTarget() const;

    Routine WaitForRoom();
    void SetUpUI();
    Routine OpenCurtains();
    void OnCurtainsOpened();
    void MakePendingOffers();
    void OnLevelUpReady() override;
    Routine CountDownSSEvent();

    void FinishRoomTask(const GameTask& gameTask);
    void DoFinishTask();
    void OnDoneTaskFinishFly();
    void FurnishAndPay();
    /// For a task whose room could not be loaded: it stays current and nothing is taken.
    void AbandonFinish();
    void OnTaskMarkedDone(const GameTask& task);
    void OnTaskFinished(const GameTask& task);

    int DoneTaskFinishFlyCount = 0;
    int DoneTaskFinishFlyMax = 0;
    bool isClick = false;
    bool isSeasonOver_ = false;
    RoutineHandle opening_;
};

}  // namespace dwellmix
