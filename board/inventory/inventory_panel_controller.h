// The popup that keeps items off the board, with their timers paused, and sells room for more.
#pragma once

#include "foundation/records/ingame_item_data.h"
#include "foundation/widgets/animated_popup.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

class InventoryPanelController : public Component {
public:
    static constexpr int kMaxSlots = 32;

    Ref<AnimatedPopup> view;
    /// Items that are taken out fly from it.
    Ref<SceneObject> BtnInventory;
    Ref<SceneObject> TaskContent;
    Ref<Text> txtUsed;
    Template pfItemInventory, pfItemInventoryEmpty, pfItemInventoryBuySlot;

    void OnShow();
    void OnHide();
    void SetUpData();
    /// Puts a stored item on a random free cell. False when the board is full.
    bool OnItemClick(ItemRecord record);
    void OnBuySlot();

private:
    void ShowUsed() const;

    Ref<SceneObject> buyCell_;
    int buySlotCost_ = 0;
};

}  // namespace dwellmix
