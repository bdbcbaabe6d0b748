/*
 * Binds a pooled view to one item record and keeps its looks and its place on the board in step
 * with it. SetUpData clears what the previous record left behind, then ReSetUpData applies the
 * current one and can be called again alone after a status change. Become swaps in another record
 * while keeping the view, whereas OnRemove unhooks the item and gives the view back to the pool. A
 * step of the set-up can itself remove the item, so isOnBoard_ is tested between steps.
 */
#include "board/item/item_controller.h"

#include "board/item/bubble_video.h"
#include "board/ports.h"
#include "board/rules/carton_look.h"
#include "board/rules/item_stock.h"
#include "board/rules/merge_hint.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/store/data_controller.h"
#include "foundation/toolkit/smart_pool.h"

namespace dwellmix {
namespace {

/// An icon makes room for what is around it.
constexpr float kScaleInBubble = 0.74F;
constexpr float kScaleUnderCobweb = 0.92F;

}  // namespace

void ItemController::OnCreate() {
    SetBoadController();
    effects->ClockAnimated.Connect(*this, &ItemController::ShowStock);
}

void ItemController::SetBoadController() {
    if (!board_) board_ = BoardController::InPlay();
}

void ItemController::SetUpData(ItemRecord record) {
    // A change still waiting for the end of the frame was meant for the old record and must not
    // replace the new one.
    change_.Stop();
    // Also ends a running clock leap, during which the effects set up below would be dropped.
    effects->HideAllEffect();
    itemData = std::move(record);
    itemDataBase = &Board().RowOrBlank(itemData->ID);
    Object().name = itemData->ID;
    isOnBoard_ = true;
    watchingAdsBubble_ = isDropInventory_ = ignoreByTutorial_ = false;
    ReSetUpData();
}

void ItemController::ReSetUpData() {
    if (!IsInHand()) Board().GetItemHolder(Cell())->SetIItem(this);
    effects->SetActiveCanOpenChest(false);
    SetUpItemStatus();
    if (isOnBoard_ && IsSource()) CheckCanDropItem();
    // Tested again because CheckCanDropItem can take a used-up producer off the board.
    if (!isOnBoard_) return;
    CheckTaskComplete();
    if (itemDataBase->ItemType == ItemType::Chest) {
        // A chest offers to open while no other chest is being unlocked.
        SetEnableCanOpenChest(DataController::Instance().GetGameData().CurrentUnlockChest.empty());
    }
}

void ItemController::SetUpItemStatus() {
    const ITEM_STATUS status = itemData->ITEM_STATUS;
    const bool isBubble = status == ITEM_STATUS::DOUBLE_BUBBLE;
    const bool isCobwebbed = status == ITEM_STATUS::COBWEBBED;
    // Sealed is what remains: any status that is not free, bubble or cobweb gets the carton look.
    const bool isSealed = !itemData->IsFree() && !isBubble && !isCobwebbed;

    effects->PlayAnimationDefault();
    effects->dustyFloor->SetActive(isCobwebbed);
    effects->iconHolder->SetActive(!isSealed);
    effects->iconHolder->scale = Vec2{isBubble ? kScaleInBubble : isCobwebbed ? kScaleUnderCobweb : 1};
    Icon->grey = isCobwebbed;
    bubbleFill->SetActive(isBubble);
    videoSign->SetActive(false);
    ImgEffect->Object().SetActive(!itemData->IsFree());
    // A sealed item ends here: its icon is hidden, and neither a bubble nor timers are set up.
    if (isSealed) {
        ImgEffect->sprite = cartonSprites[CartonLook(itemData->InstanceID, cartonSprites.size())];
        return;
    }
    // A free item gets the cobweb sprite too, which stays unseen because ImgEffect is switched off
    // for it.
    ImgEffect->sprite = isBubble ? bubbleSprite : cobwebSprite;
    SetIcon();
    if (isBubble) SetUpBubble();
    if (itemData->IsFree()) SetUpFreeItem();
}

void ItemController::SetIcon() {
    const bool isKnown = Board().GetItemDataBase(itemData->ID) != nullptr;
    Icon->sprite = isKnown ? ResourceHelper::GetIconSprite(itemData->ID) : ResourceHelper::QuestionMask();
}

void ItemController::SetUpFreeItem() {
    const bool isHighlighted = ResourceHelper::CanEffectItemHightLightBlue(itemDataBase->ID);
    effects->SetActiveItemEff(ITEM_EFFECT::effItemType4, isHighlighted);
    effects->SetActiveMax(itemDataBase->MergeID == "0");
    SetUpTimers();
}

void ItemController::ShowVideoSign() const {
    // The status comes first, so ads are queried for bubbles alone.
    videoSign->SetActive(itemData->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE && OffersBubbleVideo(*itemDataBase));
}

void ItemController::OnRemove() {
    auto& board = Board();
    // Lowered first, so that a set-up which led to this removal stops when it next tests the flag.
    isOnBoard_ = false;
    change_.Stop();
    GlobalTimer::Instance().UnSubcribeITimer(*this);
    board.RemoveIngameItemData(itemData);
    board.RemoveItemController(*this);
    board.ReSetCanMerge(*this);
    DataController::Instance().CheckCurrentUnlockChest(itemData->InstanceID);
    if (IsInHand()) board.CurrentMoveItem = nullptr;
    if (board.CurrentSelectedItem == this) board.ClearSelection();
    // The cell may already hold another item, which must not be cleared from it.
    if (IHolder* cell = board.GetItemHolder(Cell()); cell && cell->GetIItem() == this) cell->SetIItem(nullptr);

    RemovePlaceHolder();
    Land();
    effects->HideAllEffect();
    effects->RemoveSkeletonGraphic();
    // The next item to use this pooled view should not inherit a half-finished scale.
    effects->Object().scale = Vec2{1};
    // Stays last, since the pool may hand the view out again from here on.
    SmartPool::Despawn(&Object());
}

void ItemController::Become(ItemRecord record) {
    // The old record is taken off while itemData still refers to it; SetUpData overwrites that.
    Board().RemoveIngameItemData(itemData);
    Board().AddIngameItemData(record);
    GlobalTimer::Instance().UnSubcribeITimer(*this);
    Board().ReSetCanMerge(*this);
    SetUpData(std::move(record));
    DOSpawnAnimation();
    DoEffSpawn(true);
}

void ItemController::Change2OtherItem(const std::string& id, bool saveData) {
    // The first request wins: a second one in the same frame is ignored.
    if (!Board().IsInGamePlay() || change_.IsRunning()) return;
    BoardCoach().EndBubbleTutorial();
    KillCanMergeAnimation();
    effects->HideAllEffect();
    change_ = StartRoutine(BecomeAtEndOfFrame(id, saveData));
}

// The id is taken by value because the routine outlives the call that passed it.
Routine ItemController::BecomeAtEndOfFrame(std::string id, bool saveData) {
    // Lets the code that asked for the change finish with the old record still in place.
    co_await WaitEndOfFrame();
    // Emptied before Become, whose SetUpData stops change_ and would otherwise stop this very
    // routine.
    change_ = {};
    Become(NewItem(id, Cell()));
    // SetUpData has hidden the selection mark, and the info bar still shows the old record.
    if (Board().CurrentSelectedItem == this) OnReSelectItem();
    if (saveData) DataController::Instance().MarkChanged();
}

void ItemController::OnReSelectItem() {
    if (!isOnBoard_) return;
    // Goes before the mark is set: the current selection can be this same item, and deselecting it
    // afterwards would hide the mark again.
    Board().OnDeselectCurrentItem();
    effects->SetActiveSelecting(true);
    Board().OnShowInfo(itemData);
    Board().CurrentSelectedItem = this;
}

void ItemController::UnLockSealCarton() {
    if (itemData->ITEM_STATUS != ITEM_STATUS::SEAL_CARTON) return;
    // Moves one step only, from carton to cobweb. Items in any other status returned above, so a
    // neighbouring merge does not free a cobwebbed one.
    itemData->ITEM_STATUS = ITEM_STATUS::COBWEBBED;
    ReSetUpData();
    DOSpawnAnimation();
}

void ItemController::UnLockNeighbours() const {
    for (IHolder* cell : Board().GetNeighbor10Point(Cell())) {
        if (!cell->IsEmptyHolder()) cell->GetIItem()->UnLockSealCarton();
    }
}

void ItemController::CalculatePriority() {
    // Stored for GetPriority, which keeps returning this value until the next call even if the
    // board changes.
    priority_ = HintPriority(*itemData, Board().IIDOnBoard());
}

void ItemController::CheckTaskComplete() {
    if (!itemData->IsFree()) return;
    effects->SetActiveTaskComplete(Board().TaskConditionContainItem(itemData->ID));
    TaskBadge().CheckNotification();
}

// Goes back to the animation that fits the item's state, with the main stock ahead of the
// sub-type's: with 2 main drops and 1 sub-type drop left it plays ItemTouchIdle.
void ItemController::KillCanMergeAnimation() {
    if (itemData->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE) {
        effects->PlayAnimationItemBubble();
    } else if (itemData->IsFree() && itemData->CurrentItemCandrop > 0) {
        effects->PlayAnimationItemTouchIdle();
    } else if (itemData->IsFree() && itemData->CurrentSubTypeItemCandrop > 0) {
        effects->PlayAnimationItemMergeOn();
    } else {
        effects->PlayAnimationDefault();
    }
}

void ItemController::SetEnableCanOpenChest(bool active) {
    // Being free is checked here and being still locked in the effects, so a chest under a cobweb
    // gets no sign even when active is true.
    effects->SetEnableCanOpenChest(active && itemData->IsFree(), itemData->UnlockStart);
}

}  // namespace dwellmix
