// The room on screen, and what concerns all of its furniture slots at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "decoration/room/item_deco_controller.h"
#include "foundation/records/deco_catalogue.h"

namespace dwellmix {

class DecoRoomController : public Component {
public:
    std::string RoomID;
    /// The background and the furniture, without the panels that hug the screen.
    Ref<SceneObject> Scenery;
    /// For the complete-room sequence: the furniture that starts as its default picture, and the order of the rest.
    std::vector<std::string> ConpleteDefault;
    std::vector<std::string> CompleteOrderShowing;

    void SetUpData(DecoRoomData data);
    /// Shows every slot as it is saved, unless the change-furniture mode is showing.
    void ReSetItemDecoController();
    /// Null when the room has no such furniture.
    ItemDecoController* GetItemDecoControllerByID(std::string_view id) const;
    bool IsUnlockAllItem() const;
    /// One at random; null when no slot can be unlocked.
    ItemDecoController* GetCanUnlockItemDecoController() const;

    void ShowChangeFurnitureItem();
    void HideChangeFurnitureItem();
    /// Every other slot hides its button.
    void HideChangeFurnitureItem2(std::string_view IgnoreID);
    void ActiveChangeFurnitureItemButton(bool active);

    /// Empties the room, and then furnishes it again piece by piece.
    void PrepareCompleteRoomAnimation();
    void DoCompleteRoomAnimation() { StartRoutine(Furnish()); }

private:
    Routine Furnish();

    DecoRoomData roomData;
    /// They live as long as the room.
    std::vector<ItemDecoController*> itemDecoControllers;
    bool isShowChangeFurnitureItem = false;
};

}  // namespace dwellmix
