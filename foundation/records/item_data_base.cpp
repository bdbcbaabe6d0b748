/*
 * Works out from one table row what a producer can hold and how likely a merge is to release a
 * bubble. The products stop at the limits of int instead of overflowing.
 */
#include "foundation/records/item_data_base.h"

#include "foundation/toolkit/lists.h"
#include "foundation/toolkit/saturate.h"

namespace dwellmix {

bool ItemDataBase::CanDropItem() const {
    using enum dwellmix::ItemType;
    return ItemType == TimedProducer || ItemType == RefillingProducer || ItemType == CobwebProducer ||
           ItemType == FreeProducer;
}

int ItemDataBase::MaxItemCanDrop() const {
    return SaturatingMultiply(NumberDropPerStack, MaxStack);
}

int ItemDataBase::MaxSubTypeCanDrop() const {
    return SaturatingMultiply(MaxStackSubType, DropPerStackSubType);
}

// A plain item of level 3 that a task wants, with a base of 10, 5 per level and a maximum of 20,
// gets 10 + 15, cut to 20. Without the task it gets 15.
int ItemDataBase::GetDropDoubleBubblePercent(const DoubleBubbleConfig& config, bool isTaskConditionContainItem) const {
    const int index = int(ItemType) - 1;
    const int base = AtOrEmpty(config.BasePercent, index);
    const int forTask = isTaskConditionContainItem ? base : 0;
    const int forLevel = ItemLevel * AtOrEmpty(config.PerLevel, index);
    const int most = AtOrEmpty(config.Max, index);
    switch (ItemType) {
        using enum dwellmix::ItemType;
        case Plain: return std::min(most, forTask + forLevel);
        case TimedProducer: return std::min(most, forLevel);
        // Neither the level nor the maximum counts here.
        case RefillingProducer: return forTask;
        // The base applies whether or not a task wants the item.
        case Consumable: return ItemTypeID == Chain::Experience ? 0 : base;
        default: return 0;
    }
}

}  // namespace dwellmix
