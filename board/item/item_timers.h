// The two timers that an item can have. Each works on a record, which must outlive it, and shows its clock.
#pragma once

#include "foundation/records/ingame_item_data.h"
#include "platform/geometry.h"

namespace dwellmix {

class BoardController;
class EffectItemController;

/// Restocks a producer, and opens a chest or an oven whose time has come.
struct ItemSourceController {
    IngameItemData& itemData;
    const ItemDataBase& itemDataBase;
    EffectItemController& effects;

    /// Both answer whether the stock is to be shown anew.
    bool SetCurrentItemCandrop() const;
    bool OnTick() const;
};

/// Restocks and makes the drops that an item gives by itself.
struct SubTypeController {
    IngameItemData& itemData;
    const ItemDataBase& itemDataBase;
    EffectItemController& effects;

    /// Answers whether the stock is to be shown anew.
    bool OnTick() const;
    /// Fills the free cells around the item from a point of the world. False while drops are left waiting.
    bool DropItem(BoardController& board, Vec2 from) const;
};

/// Ends the wait of a chest or an oven: it is full, and a chest makes way for the next.
void FinishUnlock(IngameItemData& item, const ItemDataBase& row);

}  // namespace dwellmix
