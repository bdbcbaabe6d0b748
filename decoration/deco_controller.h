// The home scene's decoration: which room is open, where its bundle comes from, and the change-furniture mode.
// Opening rooms is in deco_controller_rooms.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "decoration/room/deco_room_controller.h"
#include "decoration/room/room_plan.h"
#include "foundation/records/deco_state.h"
#include "foundation/widgets/animated_popup.h"
#include "foundation/widgets/base_panel.h"

namespace dwellmix {

class IBundle;
class SelectHouseController;

/// What the home screen does once the transition to a room has ended.
enum class RoomCallback { None, FinishTask, FinishTask_NewRoom, FinishTask_NewApartment };

class DecoController : public BasePanel {
public:
    /// Null outside the home scene.
    static DecoController* Instance() { return instance; }

    /// As large as the screen and always shown. The room is its first child; what else goes here picks its own layer.
    Ref<SceneObject> Canvas;
    Ref<AnimatedPopup> goPanelChangeFurniture;
    Ref<SelectHouseController> SelectHouse;

    /// The room that is shown or being loaded.
    int CurrentSelectedHouse = 0;
    int CurrentSelectedRoom = 0;
    /// Empty while a room is being loaded.
    Ref<DecoRoomController> dcr;
    std::shared_ptr<IBundle> currentRoomAb;
    /// The scene's first room has been shown.
    bool IsFinishLoadRoom = false;
    /// Set by whoever starts a transition, and cleared by whoever acts on it.
    RoomCallback CallbackAction = RoomCallback::None;
    /// One slot's picker is in use, so that no other opens.
    bool IsSelect1 = false;
    bool isChangingFurniture = false;

    void OnCreate() override;
    void OnStart() override;

    /// Replaces the room, and ends the transition once one is shown: the built-in room when this one cannot be had.
    void InitRoom(int House_ID, int Room_ID);
    void ActiveRoom(bool active);
    RoomId CurrentRoom() const { return {CurrentSelectedHouse, CurrentSelectedRoom}; }
    /// Behind the curtains when short, else behind the loading screen.
    static void ShowAnimationChangeRoom(bool isShortLoading);
    static void HideAnimationChangeRoom();

    /// Queues a room's bundle for download in the background, one at a time. A failed one is tried again after a pause.
    void CheckPreDownloadRoom(std::string roomBundle);
    /// `url` is an address in the cloud storage. Either callback may be empty.
    void FixedDownLoadAssetBundle(std::string url, std::string bundleName, std::function<void()> callBackSucces,
                                  std::function<void()> callBackFail);

    /// Reads the catalogue afresh.
    static void InitTestData();
    /// Each is null for what no catalogue holds.
    static const HouseData* GetHouseDataDefault(int id);
    static const DecoRoomData* GetDecoRoomData(std::string_view roomID);
    static const DecoRoomData* GetDecoRoomData(RoomId room);

    /// The saved furniture of the open room. Setting a status saves.
    FurnitureData& GetFurnitureData(std::string_view id) const;
    int GetFurnitureStatus(std::string_view id) const { return GetFurnitureData(id).Status; }
    void SetFurnitureStatus(std::string_view id, int state) const;

    /// `addPanelType` is false when the mode resumes after a picker.
    void ShowChangeFurniture(bool addPanelType);
    void HideChangeFurniture() { OnHide(); }
    void OnHide() override;
    void ActiveChangeFurnitureItemButton(bool active) const;

private:
    Routine OpenSavedRoom();
    void LeaveRoom();
    void FetchRoom(const DecoRoomData& listed);
    void LoadRoomFromAssetBundle(RoomId room);
    Routine ShowWhenDecoded(RoomId room, RoomPlan plan, Sprite backdrop);
    void ShowRoom(RoomId room, const RoomPlan& plan);
    void FallBackFrom(RoomId room);
    /// False once the player has moved on, so that a late download replaces no other room.
    bool IsWaitingFor(RoomId room) const { return !dcr && CurrentRoom() == room; }
    void DownloadNextInQueue();
    Routine Download(std::string url, std::string bundleName, std::function<void()> success,
                     std::function<void()> fail);

    static inline Ref<DecoController> instance;
    /// The queued bundle that is being downloaded; empty for none.
    std::string CurrentBundleDownload;
};

}  // namespace dwellmix
