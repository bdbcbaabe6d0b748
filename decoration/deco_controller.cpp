/*
 * Opens the saved room when the home scene starts, gives access to the catalogue and to the open
 * room's furniture, and runs the change-furniture mode. At the start the transition is raised
 * first, then the catalogue is read, and only then is a room opened and the download queue
 * resumed, since both look rooms up in the catalogue. The room may be absent while another loads,
 * so each use of it here is checked.
 */
#include "decoration/deco_controller.h"

#include "decoration/ports.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/ports.h"
#include "foundation/store/data_controller.h"

namespace dwellmix {
namespace {

constexpr float kCurtainsCloseSeconds = 0.8F;
constexpr float kModeLeavesSeconds = 0.3F;

}  // namespace

void DecoController::OnCreate() {
    // The first live controller keeps the role; a later one takes over only when the object of the
    // earlier one is destroyed.
    if (!instance || instance->Object().IsDestroyed()) instance = this;
    DataController::Instance().TaskMarkedDone.Connect(*this, [this](const GameTask& task) {
        if (!task.Bundle.empty()) CheckPreDownloadRoom(task.Bundle);
    });
}

void DecoController::OnStart() {
    StartRoutine(OpenSavedRoom());
}

Routine DecoController::OpenSavedRoom() {
    ShowAnimationChangeRoom(true);
    InitTestData();
    co_await WaitSeconds(kCurtainsCloseSeconds);
    // Fetched after the wait, as the save can be replaced while the routine is suspended.
    const GameData& save = DataController::Instance().GetGameData();
    // A room gift that a run left untaken is offered again, in the room that it belongs to.
    if (const GameTask* owed = DataController::Instance().GetGameTaskData(save.RoomGiftOwed)) {
        // Set before InitRoom, which can end the transition within the call, when the callback has
        // to be known already. An owed task without a new room id stands for a new apartment.
        CallbackAction =
            owed->NewRoomID.empty() ? RoomCallback::FinishTask_NewApartment : RoomCallback::FinishTask_NewRoom;
        InitRoom(owed->OpenedRoom().house, owed->OpenedRoom().room);
    } else {
        InitRoom(save.CurrentSelectedHouse, save.CurrentSelectedRoom);
    }
    // Takes up what an earlier run left in the saved queue, whether or not the room above is still
    // loading.
    DownloadNextInQueue();
}

void DecoController::ActiveRoom(bool active) {
    if (dcr) dcr->Object().SetActive(active);
    if (ResourceHelper::IsDoneTask0_1_8()) RoomCoach().SetUpPassivePlayTutorial();
    if (active && !ResourceHelper::IsDoneTask0_1_1()) RoomCoach().DeskCompletedTutorial();
}

void DecoController::ShowAnimationChangeRoom(bool isShortLoading) {
    Hud().ShowRideau(isShortLoading);
}

void DecoController::HideAnimationChangeRoom() {
    Hud().HideRideau();
}

void DecoController::InitTestData() {
    DataController::Instance().Catalogue.Load();
}

const HouseData* DecoController::GetHouseDataDefault(int id) {
    return DataController::Instance().Catalogue.GetHouseDataDefault(id);
}

const DecoRoomData* DecoController::GetDecoRoomData(std::string_view roomID) {
    return DataController::Instance().Catalogue.GetDecoRoomData(roomID);
}

const DecoRoomData* DecoController::GetDecoRoomData(RoomId room) {
    const HouseData* house = GetHouseDataDefault(room.house);
    return house ? house->GetDecoRoomData(room.room) : nullptr;
}

// The record is looked up every time, since a login can replace the save under a live scene.
FurnitureData& DecoController::GetFurnitureData(std::string_view id) const {
    return DataController::Instance().GetInGameDecoRoom(CurrentRoom().Text()).GetFurniture(id);
}

void DecoController::SetFurnitureStatus(std::string_view id, int state) const {
    auto& data = DataController::Instance();
    data.SetFurnitureStatus(data.GetInGameDecoRoom(CurrentRoom().Text()), id, state);
}

void DecoController::ShowChangeFurniture(bool addPanelType) {
    // A second opening is ignored, so OnShow runs once for each time the mode is entered. A resume
    // passes false and goes through although the mode is still on.
    if (!dcr || (addPanelType && isChangingFurniture)) return;
    if (addPanelType) OnShow(PanelType::ChangeFurniture);
    Hud().HideAllMainMenuUI(false);
    isChangingFurniture = true;
    goPanelChangeFurniture->Show();
    dcr->ShowChangeFurnitureItem();
}

void DecoController::OnHide() {
    // HideChangeFurniture can come when the mode is off; returning here keeps the base class from
    // hiding a panel that was not shown.
    if (!isChangingFurniture) return;
    BasePanel::OnHide();
    isChangingFurniture = false;
    Hud().ShowAllMainMenuUI(false);
    if (dcr) dcr->HideChangeFurnitureItem();
    goPanelChangeFurniture->Hide(kModeLeavesSeconds);
}

void DecoController::ActiveChangeFurnitureItemButton(bool active) const {
    if (dcr) dcr->ActiveChangeFurnitureItemButton(active);
}

}  // namespace dwellmix
