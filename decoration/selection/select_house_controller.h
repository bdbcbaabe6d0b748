// The panel in which the player moves between the rooms already opened, and downloads those not yet stored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "decoration/selection/house_button.h"
#include "decoration/selection/room_button.h"
#include "foundation/widgets/animated_popup.h"
#include "foundation/widgets/base_panel.h"
#include "platform/scene/instantiate.h"

namespace dwellmix {

/// Its own object is always shown, so that a download goes on while the panel is closed.
class SelectHouseController : public BasePanel {
public:
    Ref<AnimatedPopup> goPanel;
    Ref<Text> txtRoomName;
    Ref<Text> txtRoomDes;
    /// The parents of the tabs and of the tiles, which are made as the catalogue needs them.
    Ref<SceneObject> Tabs;
    Ref<SceneObject> Content;
    Template pfHouseButton;
    Template pfRoomButton;
    /// The room of the tile last used.
    std::string SelectedRoomID;
    int CurrentSelectHouse = 0;

    using BasePanel::OnShow;
    /// Opens at the house last selected.
    void OnShow();
    void OnShowCurrentHouse() { OnShow(); }
    void OnHide() override;
    /// For a locked house the tiles keep what they show.
    void OnSelectHouse(int ID);
    void OnSelectRoom(const std::string& roomID);
    void SetRoomTitle(const std::string& roomID) const { txtRoomName->SetKey("NAME_" + roomID); }
    void SetRoomDes(const std::string& roomID) const { txtRoomDes->SetKey("DES_" + roomID); }
    void OnFinishLoadRoom() const { goPanel->Object().SetActive(false); }

    void OnBtnEnterClick();
    void OnBtnDownLoadClick() { OnDownLoadRoom(SelectedRoomID, false); }
    /// A silent download trusts the last connectivity probe.
    void OnDownLoadRoom(const std::string& RoomID, bool isSilentDownLoad);
    bool IsDownloadingRoom(std::string_view roomID) const { return Contains(DownLoadingRoom, roomID); }
    /// The address from which the room was last downloaded; empty when it never was.
    static std::string GetPlayerPrefLink(const std::string& roomID);

    /// Each is null when no such tab or tile is shown.
    HouseButton* GetHouseButton(int ID) const;
    RoomButton* GetRoomButton(int ID) const { return GetRoomButton(RoomId{CurrentSelectHouse, ID}.Text()); }
    RoomButton* GetRoomButton(std::string_view RoomID) const;

private:
    void SetUpTabs();
    Routine Download(DecoRoomData room);
    void EndDownload(const std::string& roomID);

    /// They live as long as the panel.
    std::vector<HouseButton*> houseButtons;
    std::vector<RoomButton*> roomButtons;
    std::vector<std::string> DownLoadingRoom;
};

}  // namespace dwellmix
