/*
 * Works out what the clock has done to an item's two stocks, the one dropped by taps and the one
 * dropped by itself, and writes it into the item's record. `ItemController` calls in on setup and
 * on each tick; a true result tells it to refresh the item through `CheckCanDropItem`. In between,
 * the share of the period that has passed goes to the clock on the item.
 */
#include "board/item/item_timers.h"

#include "board/board_controller.h"
#include "board/item/effect_item_controller.h"
#include "board/rules/item_stock.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/store/data_controller.h"
#include "platform/random.h"

namespace dwellmix {
namespace {

/// A stamp in the future means that the clock was set back: the period then starts over.
double SecondsSince(double& stamp, int& stack) {
    // With a stamp of 500 and the clock at 300, the stamp becomes 300, the stack 0 and the result
    // 0. The result is therefore never negative.
    if (stamp > GameClock()) {
        stamp = GameClock();
        stack = 0;
    }
    return GameClock() - stamp;
}

}  // namespace

void FinishUnlock(IngameItemData& item, const ItemDataBase& row) {
    item.CurrentItemCandrop = row.MaxItemCanDrop();
    item.UnlockStart = UnlockState::Unlocked;
    DataController::Instance().CheckCurrentUnlockChest(item.InstanceID);
}

bool ItemSourceController::SetCurrentItemCandrop() const {
    if (IsUnlockable(itemDataBase)) {
        // For a chest the stamp is the moment its unlocking began.
        const bool isDue = GameClock() - itemData.DropItemTimeStamp >= itemDataBase.StackRecharge;
        if (itemData.UnlockStart == UnlockState::Unlocking && isDue) {
            FinishUnlock(itemData, itemDataBase);
            effects.HideClock();
        }
        // True for a chest that was open already, too, so its marks are also drawn on setup.
        return itemData.UnlockStart == UnlockState::Unlocked;
    }
    if (itemDataBase.ItemType == ItemType::RefillingProducer || itemDataBase.ItemType == ItemType::CobwebProducer) {
        // Refills only from exactly 0; a stock of 3 is left at 3.
        if (itemData.CurrentItemCandrop == 0) itemData.CurrentItemCandrop = itemDataBase.MaxItemCanDrop();
        return false;
    }
    itemData.SetCurrentItemCandrop(itemDataBase, GameClock());
    return true;
}

bool ItemSourceController::OnTick() const {
    // A period of 0 means no recharge by the clock, and also keeps the division below from
    // dividing by 0.
    if (itemDataBase.StackRecharge == 0) return false;
    const double waited = SecondsSince(itemData.DropItemTimeStamp, itemData.Stack);
    if (waited >= itemDataBase.StackRecharge) return SetCurrentItemCandrop();
    // With stock in the stack no clock is shown. Otherwise 30 of 120 seconds show as 0.25.
    if (itemData.Stack <= 0) effects.ShowClock(float(waited / itemDataBase.StackRecharge), false);
    return false;
}

bool SubTypeController::OnTick() const {
    const double waited = SecondsSince(itemData.SubTypeDropTimeStamp, itemData.StackSubType);
    if (waited >= itemDataBase.SubTypeRecharge) {
        itemData.SetCurrentSubTypeItemCandrop(itemDataBase, GameClock());
        return true;
    }
    // Drops still pending keep their mark, and the clock stays away until they are out.
    if (itemData.StackSubType <= 0 && itemData.CurrentSubTypeItemCandrop <= 0) {
        effects.SetActiveItemEff(ITEM_EFFECT::effCanDropSub, false);
        // `SubTypeRecharge` cannot be 0 here, since any wait would have met it above.
        effects.ShowClock(float(waited / itemDataBase.SubTypeRecharge), false);
    }
    return false;
}

// Gives each free neighbouring cell one drop. With 2 pending and one free cell, one is spawned, 1
// stays pending and the result is false. True means that nothing is left, even if there was
// nothing to begin with.
bool SubTypeController::DropItem(BoardController& board, Vec2 from) const {
    int& pending = itemData.CurrentSubTypeItemCandrop;
    for (IHolder* cell : board.GetNeighborsPoint(*itemData.Point)) {
        // By the records: the cell of an item that is in the player's hand only looks empty.
        if (pending <= 0 || !board.IsFreeCell(*cell)) continue;
        itemData.StackSubType = --pending > 0 ? 1 : 0;
        const std::string id = itemData.GetItemSubTypeCanDropID(itemDataBase, platform::Random());
        board.SpawnItemController(id, *cell, from, ITEM_STATUS::NONE);
        AudioController::Instance().PlaySoundGamePlay("sfx_spawn_auto");
    }
    if (pending <= 0) effects.SetActiveItemEff(ITEM_EFFECT::effCanDropSub, false);
    return pending <= 0;
}

}  // namespace dwellmix
