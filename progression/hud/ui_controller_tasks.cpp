// Finishing a task on the home screen: its room is brought up, its items fly to the furniture and its rewards fly out.
#include <algorithm>

#include "board/game_play_controller.h"
#include "decoration/deco_controller.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/records/task_milestones.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/stored_progress.h"
#include "platform/http.h"
#include "platform/localisation.h"
#include "platform/scene/animator.h"
#include "progression/hud/ui_controller.h"
#include "progression/level/panel_level_controller.h"
#include "progression/ports.h"
#include "progression/tasks/task_panel_controller.h"

namespace dwellmix {
namespace {

/// Lets the panel that held the Finish button get out of the way.
constexpr float kFinishDelay = 0.2F;
constexpr char kRoomNeedsInternet[] = "txt_internet_download_room";

/// Null unless the task's room is the one that is loaded.
ItemDecoController* SlotOf(const GameTask& task) {
    const DecoRoomController* room = DecoController::Instance()->dcr;
    return room ? room->GetItemDecoControllerByID(FurnitureId::Parse(task.FunitureID).slot) : nullptr;
}

// Tells whether SpawnReward will send at least one currency icon, since only a currency's landing
// lifts the blocker. A reward with a count of zero sends nothing and so is passed over.
bool PaysCurrency(const GameTask& task) {
    return std::ranges::any_of(task.Rewards, [](const KeyValue& reward) {
        return reward.GetValueToInt() > 0 && UIMainController::IsCurrency(ItemId::Parse(reward.Key).chain);
    });
}

}  // namespace

bool UIController::CheckRoomIsAvailable(const GameTask& gameTask) {
    if (!gameTask.OpensRoom() || platform::Http().IsNetworkReachable()) return true;
    if (Haulcraft::HasPredownload(gameTask.OpenedRoom().BundleName())) return true;
    ShowInGameNotification(Translate(kRoomNeedsInternet));
    return false;
}

// DoneTask keeps the address of the caller's row, so that row must outlive the flight. Room tasks
// branch off before it is set, as they send no items.
void UIController::OnFinishTask(const GameTask& gameTask) {
    if (DoneTask) return;
    if (gameTask.OpensRoom()) return FinishRoomTask(gameTask);

    DoneTask = &gameTask;
    // At once, since the panel is gone before the items set off, and a double tap would land on the room.
    ActiveBlock(true);
    auto& deco = *DecoController::Instance();
    const RoomId room = FurnitureId::Parse(gameTask.FunitureID).room;
    // A room that is loaded but inactive also takes the switch. There the callback is stored
    // before the curtains move, since HideRideau reads it once the screen is uncovered.
    if (deco.dcr && deco.dcr->Object().IsActive() && deco.dcr->RoomID == room.Text()) {
        tween::Delay(Object(), kFinishDelay, [this] { DoFinishTask(); }).SetRealTime();
    } else {
        deco.CallbackAction = RoomCallback::FinishTask;
        OnFinishTaskWithOtherRoom(room.house, room.room, true);
    }
}

void UIController::FinishRoomTask(const GameTask& gameTask) {
    DataController::Instance().OnFinishTask(gameTask);
    TaskPanelController->SetUpData();

    // A reference, so the assignments below change the controller's own field. A new room takes
    // precedence over a new apartment, and with neither ID the earlier value stays.
    auto& action = DecoController::Instance()->CallbackAction;
    if (!gameTask.NewRoomID.empty()) {
        action = RoomCallback::FinishTask_NewRoom;
    } else if (!gameTask.NewApartmentID.empty()) {
        action = RoomCallback::FinishTask_NewApartment;
    }
    const RoomId room = gameTask.OpenedRoom();
    OnFinishTaskWithOtherRoom(room.house, room.room, false);
}

// The room is swapped, the board hidden and the menus brought back inside the callback, so that
// none of it happens before the curtains cover the screen.
void UIController::OnFinishTaskWithOtherRoom(int houseID1, int roomID1, bool isShortLoading) {
    HideAllMainMenuUI(false);
    ShowRideau(isShortLoading);
    AfterCovering([this, houseID1, roomID1] {
        DecoController::Instance()->InitRoom(houseID1, roomID1);
        GamePlayController::Instance().HideGameBoard();
        ShowAllMainMenuUI(false);
    });
}

// Sends one icon for each unit required: conditions of 2 and 1 make a total of 3, and the third
// landing furnishes the room. Landings must come after the loop, because the total still grows
// while icons set off.
void UIController::DoFinishTask() {
    if (!DoneTask) return;
    const ItemDecoController* slot = SlotOf(*DoneTask);
    if (!slot) return AbandonFinish();

    DoneTaskFinishFlyCount = DoneTaskFinishFlyMax = 0;
    for (const KeyValue& condition : DoneTask->CompleteCondition) {
        for (int left = condition.GetValueToInt(); left > 0; --left) {
            ++DoneTaskFinishFlyMax;
            AudioController::Instance().PlaySoundGamePlay("base_button");
            Fly(condition.Key, goBtnPlay->Position(), &slot->aniChangeFurnitureBtn->Object(), true,
                [this] { OnDoneTaskFinishFly(); });
        }
    }
    // With nothing to fly there is no landing to trigger the payment.
    if (DoneTaskFinishFlyMax == 0) FurnishAndPay();
}

// SpawnReward passes false when a currency lands, and that is overruled while DoneTask is set. To
// really lift the blocker, clear DoneTask first, as AbandonFinish and FurnishAndPay do.
void UIController::ActiveBlock(bool active) {
    UIMainController::ActiveBlock(active || DoneTask);
}

void UIController::AbandonFinish() {
    DoneTask = nullptr;
    ActiveBlock(false);
    ShowInGameNotification(Translate(kRoomNeedsInternet));
}

void UIController::OnDoneTaskFinishFly() {
    if (++DoneTaskFinishFlyCount == DoneTaskFinishFlyMax && DoneTask) FurnishAndPay();
}

void UIController::FurnishAndPay() {
    const GameTask& task = *DoneTask;
    ItemDecoController* slot = SlotOf(task);
    // Looked up again, since the room could have changed while the icons were flying.
    if (!slot) return AbandonFinish();

    // The style number in the ID is lowered by one, so style 1 is unlocked as 0.
    slot->UnlockStyle(FurnitureId::Parse(task.FunitureID).style - 1);
    DataController::Instance().OnFinishTask(task);
    SpawnTaskReward(task);
    if (task.TaskID == Milestone::FirstTask) HomeCoach().BtnPlayTutorial("Tut0007_3");
    if (task.TaskID == Milestone::LevelPanel) HomeCoach().TutCoreLoop();
    // `task` refers to the table row, so it stays usable below after the pointer is cleared.
    DoneTask = nullptr;
    TaskPanelController->SetUpData();
    // A beginner watches the first reward arrive, which releases the blocker.
    if (ResourceHelper::IsDoneTask0_1_12() || !PaysCurrency(task)) ActiveBlock(false);
}

// A count of 3 calls SpawnReward three times, and each call pays its own amount. Tasks that open a
// room pay nothing here, having no furniture for the icons to start from.
void UIController::SpawnTaskReward(const GameTask& gameTask) {
    const ItemDecoController* slot = gameTask.OpensRoom() ? nullptr : SlotOf(gameTask);
    if (!slot) return;
    const Vec2 origin = slot->aniChangeFurnitureBtn->Object().Position();
    for (const KeyValue& reward : gameTask.Rewards) {
        for (int left = reward.GetValueToInt(); left > 0; --left) SpawnReward(reward.Key, origin, true);
    }
    HomeCoach().CheckInventoryTutorial();
}

void UIController::OnTaskMarkedDone(const GameTask& task) {
    if (task.TaskID == Milestone::Shop) {
        HomeShop().SetUpShopButton();
        HomeShop().ShowStarterPack();
        // The sale button depends on the shop being available, so it is refreshed here too.
        SetUpBtnEvent();
    }
    if (task.TaskID == Milestone::TimedEvents || task.TaskID == Milestone::SeasonEvent) SetUpBtnEvent();
}

void UIController::OnTaskFinished(const GameTask& task) {
    if (task.TaskID == Milestone::RateUs) OnOpenRateUs();
    if (task.TaskID == Milestone::Login && !IsLoggedIn()) {
        PanelLevelController->OnLoginClick();
        HomeCoach().SetupPopup(true);
    }
}

}  // namespace dwellmix
