/*
 * Opening the panel makes any missing house tabs, refreshes them all and selects the last house,
 * which fills the room tiles. Tabs and tiles are made once and reused, so a tile may stand for
 * different rooms over time. Downloads run as routines listed by room ID in DownLoadingRoom, and
 * look their tile up afresh whenever they have something to show. Both the offline answer and the
 * finished load leave through EndDownload, which frees the ID for another try.
 */
#include "decoration/selection/select_house_controller.h"

#include "decoration/deco_controller.h"
#include "decoration/room_address.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/ports.h"
#include "foundation/store/data_controller.h"
#include "platform/preferences.h"
#include "platform/scene/widgets/image.h"

namespace dwellmix {
namespace {

constexpr float kTilesFadeSeconds = 1;
constexpr float kCloseSeconds = 0.5F;
constexpr float kEnterSeconds = 0.9F;

}  // namespace

void SelectHouseController::OnShow() {
    if (goPanel->IsOpen()) return;
    OnShow(PanelType::SelectHouseController);
    Hud().HideAllMainMenuUI(false);
    // On other threads while this frame lays the panel out.
    DecodeAhead(goPanel->Object());
    goPanel->Show();
    SetUpTabs();
    OnSelectHouse(CurrentSelectHouse);
}

void SelectHouseController::SetUpTabs() {
    for (const HouseData& house : DataController::Instance().Catalogue.Houses()) {
        // A house that already has its tab is passed over, so reopening the panel adds no
        // duplicates.
        if (GetHouseButton(house.ID)) continue;
        HouseButton* tab = houseButtons.emplace_back(Instantiate(pfHouseButton, *Tabs).Get<HouseButton>());
        tab->ID = house.ID;
        tab->Object().name = HouseIdText(house.ID);
    }
    for (HouseButton* tab : houseButtons) tab->SetUpData();
}

void SelectHouseController::OnHide() {
    if (!goPanel->IsOpen()) return;
    BasePanel::OnHide();
    goPanel->Hide(kCloseSeconds);
    Hud().ShowAllMainMenuUI(false);
}

void SelectHouseController::OnSelectHouse(int ID) {
    CurrentSelectHouse = ID;
    for (const HouseButton* tab : houseButtons) tab->ActiveSelect(tab->ID == ID);
    const HouseButton* selected = GetHouseButton(ID);
    // Tabs must have been set up by now, because a house without a tab counts as locked here.
    const HouseData* house = selected && selected->isUnlock ? DecoController::GetHouseDataDefault(ID) : nullptr;
    if (!house) return;

    // Tiles are added but not removed: after a house of 5 rooms, one of 3 reuses the first three
    // and leaves two hidden.
    while (roomButtons.size() < house->Rooms.size()) {
        roomButtons.push_back(Instantiate(pfRoomButton, *Content).Get<RoomButton>());
    }
    for (const RoomButton* tile : roomButtons) tile->Object().SetActive(false);
    for (std::size_t i = 0; i < house->Rooms.size(); ++i) roomButtons[i]->SetUpData(house->Rooms[i]);

    // Stops a fade still running from an earlier selection, which would otherwise compete with the
    // new one.
    tween::Kill(*Content);
    Content->alpha = 0;
    tween::Fade(*Content, 1, kTilesFadeSeconds).SetEase(Ease::Linear);
}

void SelectHouseController::OnSelectRoom(const std::string& roomID) {
    SelectedRoomID = roomID;
    SetRoomTitle(roomID);
    SetRoomDes(roomID);
}

void SelectHouseController::OnBtnEnterClick() {
    DecoController::ShowAnimationChangeRoom(false);
    // The room is parsed now and held by value, so a selection made during the delay does not
    // change where the player goes.
    tween::Delay(Object(), kEnterSeconds, [room = RoomId::Parse(SelectedRoomID)] {
        DecoController::Instance()->InitRoom(room.house, room.room);
    });
}

void SelectHouseController::OnDownLoadRoom(const std::string& RoomID, bool isSilentDownLoad) {
    const DecoRoomData* listed = DecoController::GetDecoRoomData(RoomId::Parse(RoomID));
    // An unlisted room is ignored, and one already being downloaded is not started again.
    if (!listed || !AddOnce(DownLoadingRoom, listed->RoomID)) return;

    const auto proceed = WhileAlive(*this, [this, room = *listed](bool online) {
        if (!online) return EndDownload(room.RoomID);
        StartRoutine(Download(room));
    });
    isSilentDownLoad ? proceed(Haulcraft::Instance().hasInternet)
                     : Haulcraft::Instance().CheckInternetConnection(proceed);
}

// Takes the room by value, as the routine goes on across frames after its caller has returned.
Routine SelectHouseController::Download(DecoRoomData room) {
    const auto showProgress = [&](float share) {
        // No tile is found while another house is shown; the download then goes on unseen.
        if (const RoomButton* tile = GetRoomButton(room.RoomID)) tile->ShowDownload(share);
    };
    const std::string bundle = RoomId::Parse(room.RoomID).BundleName();
    const RoomAddress address(Haulcraft::GetURLDownLoad(room.LinkDownloadAsset), bundle);
    while (!address.IsKnown()) {
        showProgress(0);
        co_await WaitFrames();
    }
    platform::Prefs().SetString(Haulcraft::AddressPreference(room.RoomID), address.Url());
    platform::Prefs().Save();

    const DownloadProgress progress = Haulcraft::Instance().LoadBundle(address.Url(), bundle, {}, {}, true);
    while (!progress.IsDone()) {
        showProgress(progress.GetProgress());
        co_await WaitFrames();
    }
    EndDownload(room.RoomID);
}

void SelectHouseController::EndDownload(const std::string& roomID) {
    std::erase(DownLoadingRoom, roomID);
    // Rebuilt from what is stored, so the download is offered again if the bundle did not arrive.
    if (RoomButton* tile = GetRoomButton(roomID)) tile->ReSetUpData();
}

std::string SelectHouseController::GetPlayerPrefLink(const std::string& roomID) {
    if (!platform::Prefs().HasKey(Haulcraft::AddressPreference(roomID)))
        platform::Prefs().SetString(Haulcraft::AddressPreference(roomID), "");
    return platform::Prefs().GetString(Haulcraft::AddressPreference(roomID));
}

HouseButton* SelectHouseController::GetHouseButton(int ID) const {
    const auto found = std::ranges::find(houseButtons, ID, &HouseButton::ID);
    return found == houseButtons.end() ? nullptr : *found;
}

RoomButton* SelectHouseController::GetRoomButton(std::string_view RoomID) const {
    for (RoomButton* tile : roomButtons) {
        // Hidden tiles keep the data of a room shown earlier, so an ID match alone is not enough.
        if (tile->Object().IsActive() && tile->ddr.RoomID == RoomID) return tile;
    }
    return nullptr;
}

}  // namespace dwellmix
