// One room's tile in the house selection: its picture, how far it is decorated, and its download.
#pragma once

#include "decoration/selection/room_offer.h"
#include "platform/scene/widgets/slider.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

class SelectHouseController;

class RoomButton : public Component {
public:
    DecoRoomData ddr;
    Ref<SelectHouseController> panel;
    Ref<SceneObject> goLock;
    Ref<SceneObject> goLockHint;
    /// How far the room is decorated, and the mark that takes its place at the end.
    Ref<SceneObject> goUnlock;
    Ref<Slider> imgUnlockBar;
    Ref<Text> txtFuriture;
    Ref<SceneObject> goFull;
    /// The offer of a download, and its progress.
    Ref<SceneObject> iconDownload;
    Ref<SceneObject> goDownload;
    Ref<Slider> imgprocessBar;
    Ref<Image> imgIcon;
    /// Its parent is the plaque that it sits on.
    Ref<Text> txtRoomName;

    void SetUpData(DecoRoomData room);
    void ReSetUpData() { SetUpData(ddr); }
    void OnClick();
    /// `share` runs from 0 to 1.
    void ShowDownload(float share) const;
    void HideUIWhenDownloading() const;

private:
    RoomOffer offer_ = RoomOffer::Nothing;
};

}  // namespace dwellmix
