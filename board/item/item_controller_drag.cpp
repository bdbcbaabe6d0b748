/*
 * Takes an item from the start of a drag to its release and settles what the release means: a
 * slide home, a move, a swap, a merge or a place in the inventory. The board's `CurrentMoveItem`
 * marks the item in hand, `parentToReturnTo_` the cell it left and `placeHolderParent_` the cell
 * it is aimed at. Releases onto a cell go through `PutDown`, which clears all three, and then end
 * in `Land`, at once or after a slide. A merge may also throw off a bubble and an experience item.
 */
#include <algorithm>

#include "board/board_milestones.h"
#include "board/item/item_controller.h"
#include "board/ports.h"
#include "board/rules/item_stock.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/records/task_milestones.h"
#include "foundation/store/data_controller.h"
#include "foundation/widgets/kit/theme.h"
#include "platform/random.h"

namespace dwellmix {
namespace {

constexpr float kScaleInHand = 1.18F;
constexpr float kSlideSeconds = 0.5F;
/// The height of a slide's arc against its length.
constexpr float kArcShare = 0.3F;
/// Added to the arc of a slide that leads down, which would otherwise just sink.
constexpr float kMaxHop = 80;
// Replaces the `Point` of a stored record, which then no longer names the cell it left.
constexpr Point kInInventory{999, 999};

// Tested before a spawn: with 4 on the board one more may come, with 5 none. The tutorial's bubble
// skips the test.
constexpr int kMaxBubbles = 5;
constexpr char kTimeSkipID[] = "27_4_1";
constexpr int kTimeSkipBubblePercent = 20;
constexpr int kLevelForExperience = 5;
constexpr char kExperienceID[] = "36_4_1";
constexpr char kTopExperienceID[] = "36_4_5";

/// Not always the board's: a tutorial lifts cells into its overlay.
int SortingOrderOf(const SceneObject& object) {
    // The nearest order set on the way up wins; with none up to the root it is 0.
    return object.sortingOrder ? *object.sortingOrder : object.Parent() ? SortingOrderOf(*object.Parent()) : 0;
}

bool Chance(int percent) {
    return platform::Random().Range(0, 100) < percent;
}

}  // namespace

// Stays false when `OnBeginDrag` refuses the drag, so the later events of that gesture do nothing.
bool ItemController::IsInHand() const {
    return Board().CurrentMoveItem == this;
}

// Answers for this item's side only; `DropOnto` asks the target's record as well.
bool ItemController::CanMerge(std::string_view id) const {
    return itemData->CanMerge() && !IsMaxLevel() && itemData->ID == id;
}

void ItemController::RemovePlaceHolder() {
    parentToReturnTo_ = placeHolderParent_ = nullptr;
}

void ItemController::OnBeginDrag(const PointerEvent& event) {
    if (ignoreByTutorial_ || !Board().GlobalMove() || !CanMove()) return;
    // The cell is only remembered here. It is told that the item has left in `PutDown`, once the
    // release is settled.
    parentToReturnTo_ = Board().GetItemHolder(Cell());
    placeHolderParent_ = nullptr;
    Board().OnDeselectCurrentItem();
    Board().CurrentMoveItem = this;
    Object().SetParent(*parentToReturnTo_->GetTransform().Parent());
    Lift(layer::kFlight, kScaleInHand);
    // After the change of parent, so that the item starts under the pointer.
    Object().SetPosition(event.position);
    if (BoardCoach().IsPassiveHandOn(itemData->InstanceID)) BoardCoach().DeAcvitePassiveTutorial(false);
}

void ItemController::OnDrag(const PointerEvent& event) {
    if (IsInHand()) Object().SetPosition(event.position);
}

void ItemController::OnEndDrag(const PointerEvent& /*event*/) {
    if (!IsInHand()) return;
    // Leaves early because the item is removed from the board there, so there is no cell to settle
    // into.
    if (isDropInventory_) return DropIntoInventory();

    effects->SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
    if (!placeHolderParent_) {
        DoResetLocalPosition();
        OnReSelectItem();
    } else if (placeHolderParent_->IsEmptyHolder()) {
        SettleInto(*placeHolderParent_);
        OnReSelectItem();
    } else {
        DropOnto(*placeHolderParent_->GetIItem());
    }
    // Not earlier: `Swap` and `OnMerge` still need `placeHolderParent_` to find their cell.
    RemovePlaceHolder();
    Board().CheckKillCanMergeAnimation(*this);
    KillCanMergeAnimation();
    Board().CheckSubTypeDrop();
}

void ItemController::DropOnto(IItem& other) {
    const ItemRecord target = other.GetIngameItemData();
    // A merge goes before a swap and needs the consent of both records. It returns at once, as
    // `OnMerge` selects the result itself.
    if (CanMerge(target->ID) && target->CanMerge()) return OnMerge(other);
    // The target was chosen on the way here, and may have changed since.
    if (other.CanSwap()) {
        Swap(other);
    } else {
        DoResetLocalPosition();
    }
    OnReSelectItem();
}

// `Land` undoes each change made here, so a property added to one belongs in the other too.
void ItemController::Lift(int sortingOrder, float scale) {
    slide_.Kill();
    Object().sortingOrder = sortingOrder;
    Object().scale = Vec2{scale};
    Object().ignoresPointer = true;
    effects->floor->SetActive(false);
}

void ItemController::Land() {
    slide_.Kill();
    // Unset rather than 0, so that the item takes its order from its parents again.
    Object().sortingOrder.reset();
    Object().scale = Vec2{1};
    Object().ignoresPointer = false;
    Object().SetLocalPosition({0, 0});
    effects->floor->SetActive(true);
    canTap_ = true;
}

void ItemController::PutDown(IHolder& cell) {
    // Emptied before the new cell is filled, because the two are the same when an item goes home;
    // the other way round would leave that cell without its item.
    if (parentToReturnTo_) parentToReturnTo_->SetIItem(nullptr);
    Board().CurrentMoveItem = nullptr;
    Object().SetParent(cell.GetTransform());
    cell.SetIItem(this);
    itemData->Point = cell.GetPoint();
    RemovePlaceHolder();
}

void ItemController::SettleInto(IHolder& cell) {
    // First the parent, then `Land`, which centres the item on whatever parent it has.
    PutDown(cell);
    Land();
    effects->DOSelectAnimation(false);
}

void ItemController::DoResetLocalPosition() {
    if (!parentToReturnTo_) return;
    PutDown(*parentToReturnTo_);
    DoMoveToCenter(false);
}

void ItemController::DoMoveToCenter(bool showEffect) {
    // Taps stay shut until `Land` opens them at the end of the slide.
    canTap_ = false;
    Lift(SortingOrderOf(*Object().Parent()) + 1, 1);
    effects->SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
    const Vec2 from = Object().LocalPosition();
    // From 200 to the side the arc is 200 * 0.3 = 60. From 200 above, it is 60 plus the capped 80,
    // so 140; from 200 below, 60 again.
    const float arc = Length(from) * kArcShare + std::clamp(from.y, 0.0F, kMaxHop);
    slide_ = tween::LocalJump(Object(), {0, 0}, arc, kSlideSeconds).OnComplete([this, showEffect] {
        Land();
        DoEffSpawn(showEffect);
    });
}

void ItemController::DoEffSpawn(bool showEffect) {
    if (showEffect) effects->FlashItemEff(ITEM_EFFECT::effSpawn);
}

void ItemController::Swap(IItem& other) {
    // Settles first, which frees the cell this item came from. The search below counts on that and
    // uses its result without a null check.
    SettleInto(*placeHolderParent_);
    // Nearest to the cell just taken, so the other item may land closer than the cell this one
    // left.
    IHolder& cell = *Board().GetEmptyItemHolderNearest(Cell());
    cell.SetIItem(&other);
    other.SetPoint(cell.GetPoint());
    other.RemovePlaceHolder();
    other.SetTranformParent(cell.GetTransform());
    // Needs the new parent, since the slide runs from the local offset to that parent's centre.
    other.DoMoveToCenter(false);
}

// The dragged item lives on as the result, and the one it was dropped on is removed.
void ItemController::OnMerge(IItem& other) {
    auto& data = DataController::Instance();
    SettleInto(*placeHolderParent_);
    data.CheckCurrentUnlockChest(itemData->InstanceID);

    const ItemRecord result = NewItem(itemDataBase->MergeID, Cell());
    const ItemRecord target = other.GetIngameItemData();
    const bool isBeginner = !data.IsDoneTask(Milestone::ThirdTask);
    // Reads both old records, so it has to come before `OnRemove` and `Become`.
    StockMergedItem(*result, Board().RowOrBlank(result->ID), {*itemData, *target, *itemDataBase}, isBeginner,
                    GameClock());
    AudioController::Instance().PlayMergeSound(result->GetItemLevel());

    other.OnRemove();
    Become(result);
    UnLockNeighbours();
    OnReSelectItem();
    CheckDropItemAfterMerge();
    BoardCoach().ReCheckMergeTut();
    // Brings the result's timers up to date now instead of at the next tick.
    OnTick();
}

void ItemController::CheckDropItemAfterMerge() {
    if (!isOnBoard_) return;
    const auto& noBubbles = DataController::Instance().DoubleBubbleConfig.NoneDropBubble;
    if (Board().CanDropBubble() && !Contains(noBubbles, itemData->ID)) ReleaseBubble();

    if (itemDataBase->ItemLevel < kLevelForExperience || itemData->ID == kTopExperienceID) return;
    // On a full board the experience item is skipped, not kept for later.
    if (IHolder* cell = Board().GetEmptyItemHolderNearest(Cell())) {
        Board().SpawnItemController(kExperienceID, *cell, Object().Position(), ITEM_STATUS::NONE);
    }
}

void ItemController::ReleaseBubble() {
    auto& data = DataController::Instance();
    if (TeachesBeginner() && !data.IsDoneTutorial(BoardStep::Bubble)) {
        // Any other type leaves the tutorial open for a later merge.
        if (itemDataBase->ItemType != ItemType::Plain) return;
        IHolder* cell = SpawnBubble(kTimeSkipID);
        data.AddDoneTutorial(BoardStep::Bubble);
        return BoardCoach().ShowBubbleTutorial(cell);
    }
    // Whether a task asks for the item feeds into the percentage rolled below.
    const bool isNeeded = Board().TaskConditionContainItem(itemData->ID);
    if (!Chance(itemDataBase->GetDropDoubleBubblePercent(data.DoubleBubbleConfig, isNeeded))) return;
    if (Board().CountBubbleItem() < kMaxBubbles)
        SpawnBubble(Chance(kTimeSkipBubblePercent) ? kTimeSkipID : itemData->ID);
}

IHolder* ItemController::SpawnBubble(const std::string& id) {
    IHolder* cell = Board().GetEmptyItemHolderNearest(Cell());
    // A full board gives null before any record is made or sound played.
    if (!cell) return nullptr;
    const ItemRecord bubble = NewItem(id, cell->GetPoint(), ITEM_STATUS::DOUBLE_BUBBLE);
    // `HasBubbleBurst` counts the bubble's age from here, so it is set before a controller gets
    // the record.
    bubble->BubbleTimeStamp = GameClock();
    Board().SpawnItemController(bubble, *cell, Object().Position());
    AudioController::Instance().PlaySoundGamePlay("sfx_bubble_spawn");
    return cell;
}

void ItemController::DropIntoInventory() {
    // Keeps hold of the record, which is still filled in and stored after `OnRemove`.
    const ItemRecord record = itemData;
    Board().ClearSelection();
    OnRemove();
    record->Point = kInInventory;
    record->InInventoryTimeStamp = GameClock();
    // A chest that was still opening goes back to locked and loses the time it has waited; an open
    // one stays open.
    if (record->UnlockStart == UnlockState::Unlocking) record->UnlockStart = UnlockState::Locked;
    DataController::Instance().AddItemInventory(record);
    TaskBadge().CheckNotification();
}

}  // namespace dwellmix
