// The cells of the inventory: a stored item, and the offer of another slot. The first also lists a producer's drops.
#pragma once

#include <string>

#include "foundation/records/ingame_item_data.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

/// Needs a `DisplayItem` on its object.
class InventoryItemController : public Component {
public:
    /// May be null.
    Ref<SceneObject> Cobweeb;

    virtual void SetUpData(const std::string& id);
    void SetUpData(const std::string& id, bool showCobweeb);
    void SetUpData(ItemRecord record);
    virtual void OnItemClick();
    void OnBtnInfoClick();

private:
    ItemRecord iid_;
};

class InventoryItemBuySlotController : public InventoryItemController {
public:
    Ref<Text> txtCost;
    /// Beside the cost; a free slot goes without it. May be null.
    Ref<SceneObject> coin;

    void SetUpData(const std::string& cost) override;
    void OnItemClick() override;
};

}  // namespace dwellmix
