/*
 * Makes one board cell the target of a drag. Enter, exit and drop all go through OfferTo, which
 * claims the drag for this cell where it may and answers whether the two items would merge; enter
 * and exit switch the merge animation and effect by that answer.
 */
#include "board/item_holder.h"

#include "board/board_controller.h"
#include "board/item/item_controller.h"

namespace dwellmix {

void ItemHolder::SetItemController(ItemController* item) {
    SetIItem(item);
}

bool ItemHolder::IsEmptyHolder() {
    // The cached item counts only while its parent is still this cell's object; otherwise the
    // children are searched again, so an item moved elsewhere no longer fills the cell.
    if (!item_ || item_->GetTransform().Parent() != &Object()) item_ = Object().GetInChildren<IItem>();
    return !item_;
}

bool ItemHolder::Accepts(IItem& held, const IItem& dragged) const {
    const ItemRecord record = dragged.GetIngameItemData();
    return held.CanMerge(record->ID) && record->CanMerge();
}

bool ItemHolder::OfferTo(IItem& dragged) {
    if (item_ == &dragged) return false;
    // An item that cannot swap does not give up its cell on hover; a merge onto it is claimed in
    // OnDrop.
    if (!item_ || item_->CanSwap()) dragged.SetPlaceHolderParent(this);
    return item_ && Accepts(*item_, dragged);
}

void ItemHolder::OnPointerEnter(const PointerEvent& /*event*/) {
    IItem* dragged = BoardController::InPlay().CurrentMoveItem;
    if (!dragged || !OfferTo(*dragged)) return;
    item_->DOCanMergeAnimation();
    dragged->SetActiveItemEff(ITEM_EFFECT::effCanMerge, true);
}

void ItemHolder::OnPointerExit(const PointerEvent& /*event*/) {
    const auto& board = BoardController::InPlay();
    IItem* dragged = board.CurrentMoveItem;
    if (!dragged || !OfferTo(*dragged)) return;
    item_->KillCanMergeAnimation();
    dragged->SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
    board.CheckKillCanMergeAnimation(*item_);
    board.CheckKillCanMergeAnimation(*dragged);
}

void ItemHolder::OnDrop(const PointerEvent& /*event*/) {
    IItem* dragged = BoardController::InPlay().CurrentMoveItem;
    // Offered afresh: from a press at a cell's edge, the pointer is here before the drag begins.
    if (dragged && OfferTo(*dragged)) dragged->SetPlaceHolderParent(this);
}

}  // namespace dwellmix
