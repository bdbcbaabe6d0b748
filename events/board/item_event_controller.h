// An item on an event board. Beyond the home item it can be a recipe item, an oven, or one of a sealed group.
#pragma once

#include "board/item/item_controller.h"

namespace dwellmix {

struct ItemType8Config;

class ItemEventController : public ItemController {
public:
    /// A record whose id the event's table lacks becomes a gem.
    void SetUpData(ItemRecord record) override;
    void CheckCanDropItem() override;
    /// A seal that leaves the item free passes the opening on to its neighbours.
    void UnLockSealCarton() override;
    int CanDropIntoType8(std::string_view id) override;
    /// Turns into the target of the recipe that its slots make, if they make one.
    void CheckItemType8Slot() override;

private:
    void SetIcon() override;
    void SetUpFreeItem() override;
    void DropOnto(IItem& other) override;
    void UseConsumable() override;
    void ReportEnergyEarned(int /*amount*/) const override {}
    void ReportTimeSkip() const override;
    void ReportEnergySpent() const override {}
    void OnUnlocked() override;
    bool TeachesBeginner() const override { return false; }

    bool IsOven() const { return itemDataBase->ItemType == ItemType::SelfUnlocking; }
    void ShowOven() const;
    void OnDropIntoItemType8(IItem& recipeItem, int slot);

    /// Null but for a recipe item.
    const ItemType8Config* itemType8Config_ = nullptr;
};

}  // namespace dwellmix
