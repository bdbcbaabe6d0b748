/*
 * Fills the popup for a new house and, when it closes, puts the gift of that house's room 0 in its
 * place.
 */
#include "decoration/gift/new_apartment.h"

#include "decoration/gift/gift_layout.h"
#include "decoration/room_pictures.h"
#include "foundation/records/ids.h"

namespace dwellmix {

void NewApartment::ShowNewApartment(int CH) {
    house_ = CH;
    anim->Show();
    txtAparmentName->SetKey("NAME_" + HouseIdText(CH));
    imgApartmentIcon->sprite = PlacePicture(HouseIdText(CH));
}

void NewApartment::OnHide() {
    // Keeps a second press from opening a second gift.
    if (Object().IsDestroyed()) return;
    Object().Destroy();
    Instantiate(BuildRoomGift, *Object().Parent()).OnShow(RoomId{house_, 0});
}

}  // namespace dwellmix
