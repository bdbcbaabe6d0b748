/*
 * Fills the new-room popup, building the text keys from the room's ID, and opens the room's gift
 * when it closes.
 */
#include "decoration/gift/new_room_panel.h"

#include "decoration/gift/gift_layout.h"
#include "decoration/room_pictures.h"

namespace dwellmix {
namespace {

constexpr float kEffectDelaySeconds = 0.2F;
constexpr float kCloseSeconds = 0.3F;

}  // namespace

void NewRoomPanel::SetUpData(const std::string& RoomID) {
    room_ = RoomId::Parse(RoomID);
    anim->Show();
    txtRoomName->SetKey("NAME_" + RoomID);
    txtDes->SetKey("DES_" + RoomID);
    Icon->sprite = PlacePicture(RoomID);
    tween::Delay(Object(), kEffectDelaySeconds, [this] { Effect->SetActive(true); });
}

void NewRoomPanel::OnHide() {
    if (!anim->IsOpen()) return;
    anim->Discard(kCloseSeconds);
    // The gift goes under the popup's parent, so it does not depend on the popup that is closing.
    Instantiate(BuildRoomGift, *Object().Parent()).OnShow(room_);
}

}  // namespace dwellmix
