/*
 * SetUpData reads the house's lock state from the saved data and dresses the tab to match, and
 * OnClick passes the house to the panel only if that stored state was unlocked.
 */
#include "decoration/selection/house_button.h"

#include "decoration/room_pictures.h"
#include "decoration/selection/select_house_controller.h"
#include "foundation/store/data_controller.h"

namespace dwellmix {

void HouseButton::SetUpData() {
    auto& data = DataController::Instance();
    txtName->SetKey("NAME_" + HouseIdText(ID));
    data.GetInGameDecoHouse(ID);
    isUnlock = data.IsUnlockHouse(ID);
    Lock->SetActive(!isUnlock);
    imgHouse->sprite = PlacePicture(HouseIdText(ID));
    imgHouse->grey = !isUnlock;
}

void HouseButton::OnClick() {
    if (isUnlock) panel->OnSelectHouse(ID);
}

}  // namespace dwellmix
