/*
 * SetUpData turns the saved progress and the bundle's presence into one offer and a matching set
 * of visible parts. OnClick acts on that stored offer and leaves the download or the entry to the
 * panel, which it tells the room through SelectedRoomID. While a download runs, the panel calls
 * ShowDownload repeatedly, and a later SetUpData clears the progress display again.
 */
#include "decoration/selection/room_button.h"

#include "decoration/room_pictures.h"
#include "decoration/selection/select_house_controller.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/ports.h"
#include "foundation/store/data_controller.h"

namespace dwellmix {

void RoomButton::SetUpData(DecoRoomData room) {
    ddr = std::move(room);
    auto& data = DataController::Instance();
    const InGameDecoRoom& saved = data.GetInGameDecoRoom(ddr.RoomID);
    const bool opened = data.IsUnlockRoom(ddr.RoomID);
    const bool decorated = opened && saved.IsFinish();
    offer_ = OfferFor(ddr, opened, Haulcraft::HasPredownload(RoomId::Parse(ddr.RoomID).BundleName()));

    Object().name = ddr.RoomID;
    Object().SetActive(true);
    imgIcon->sprite = PlacePicture(ddr.RoomID, decorated);
    imgIcon->grey = !opened;
    goLock->SetActive(!opened);
    goLockHint->SetActive(!opened);
    goUnlock->SetActive(opened && !decorated);
    goFull->SetActive(decorated);
    goDownload->SetActive(false);
    iconDownload->SetActive(offer_ == RoomOffer::Download);
    txtRoomName->Object().Parent()->SetActive(opened);
    // A locked room shows no name plaque or progress, so their contents are left alone.
    if (!opened) return;

    txtRoomName->SetKey("NAME_" + ddr.RoomID);
    const int finished = saved.NumberFurnitureUnlock();
    txtFuriture->SetText(fmt::format("{}/{}", finished, saved.Furniture.size()));
    // With 3 of 8 pieces done the bar stands at 0.375; a decorated room skips the division.
    imgUnlockBar->SetValue(decorated ? 1 : float(finished) / float(saved.Furniture.size()));
}

void RoomButton::OnClick() {
    if (offer_ == RoomOffer::Nothing) return;
    // Set before either handler runs, since both take the room from it.
    panel->SelectedRoomID = ddr.RoomID;
    if (offer_ == RoomOffer::Download) {
        HideUIWhenDownloading();
        return panel->OnBtnDownLoadClick();
    }
    panel->OnBtnEnterClick();
    Ads().ShowInterstitial(InterstitialKind::RoomSwitch);
    panel->OnHide();
}

void RoomButton::ShowDownload(float share) const {
    HideUIWhenDownloading();
    goDownload->SetActive(true);
    imgprocessBar->SetValue(share);
}

void RoomButton::HideUIWhenDownloading() const {
    iconDownload->SetActive(false);
    goUnlock->SetActive(false);
    goFull->SetActive(false);
    goLockHint->SetActive(false);
}

}  // namespace dwellmix
