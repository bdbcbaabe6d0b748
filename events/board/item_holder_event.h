// A cell of an event board, which also welcomes an ingredient that its recipe item has a slot for.
#pragma once

#include "board/item_holder.h"

namespace dwellmix {

class ItemHolderEvent : public ItemHolder {
    bool Accepts(IItem& held, const IItem& dragged) const override {
        const ItemRecord record = dragged.GetIngameItemData();
        const bool isIngredient = record->IsFree() && held.CanDropIntoType8(record->ID) != IItem::kNoSlot;
        return isIngredient || ItemHolder::Accepts(held, dragged);
    }
};

}  // namespace dwellmix
