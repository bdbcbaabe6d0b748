/*
 * Answers questions about the board in play and builds the merge, drop and bake rows from them.
 * The rows carry functions that look at the board again whenever the runner asks, so they follow
 * what the player has done since the row was made.
 */
#include "progression/tutorial/tutorial_step.h"

#include <algorithm>

#include "board/board_controller.h"
#include "board/holder.h"
#include "board/item.h"
#include "foundation/store/data_controller.h"
#include "foundation/widgets/animated_popup.h"
#include "platform/scene/stage.h"

namespace dwellmix {
namespace {

BoardController& Board() {
    return BoardController::InPlay();
}

bool IsOnBoard() {
    return Board().IsInGamePlay();
}

/// By a merge, or by filling a slot of a recipe.
bool CanCombine(Point from, Point onto) {
    const IItem* source = ItemIn(from);
    IItem* target = ItemIn(onto);
    if (!source || !target) return false;
    const ItemRecord dragged = source->GetIngameItemData();
    if (!dragged->CanMove()) return false;
    // The direction matters: the dragged item must be able to move, and the target decides whether
    // it accepts that item's id.
    return (dragged->CanMerge() && target->CanMerge(dragged->ID)) ||
           (dragged->IsFree() && target->CanDropIntoType8(dragged->ID) != IItem::kNoSlot);
}

bool HasStock(Point cell) {
    const IItem* item = ItemIn(cell);
    return item && item->GetIngameItemData()->IsFree() && item->GetIngameItemData()->CurrentItemCandrop > 0;
}

}  // namespace

// The cell must have a holder; only the item in it may be missing.
IItem* ItemIn(Point cell) {
    return Board().GetItemHolder(cell)->GetIItem();
}

bool IsUnlockingIn(Point cell) {
    const IItem* item = ItemIn(cell);
    return item && item->GetIngameItemData()->UnlockStart == UnlockState::Unlocking;
}

bool CanDropNow(Point cell) {
    return HasStock(cell) && DataController::Instance().Energy() > 0 && Board().GetEmptyItemHolderNearest(cell) &&
           IsScreenClear();
}

bool IsScreenClear() {
    return std::ranges::none_of(Stage::Current().Root().GetAllInChildren<AnimatedPopup>(),
                                [](const auto* popup) { return popup->Object().IsActiveInScene() && popup->IsOpen(); });
}

Spot CellSpot(Point cell) {
    // Looks the holder up on each call instead of keeping a pointer to it.
    return [cell] { return &Board().GetItemHolder(cell)->GetTransform(); };
}

Spot ItemSpot(std::string id) {
    return [id = std::move(id)]() -> SceneObject* {
        const IItem* item = Board().GetItemControllerByItemID(id);
        return item ? &Board().GetItemHolder(*item->GetIngameItemData()->Point)->GetTransform() : nullptr;
    };
}

TutorialStep MergeStep(std::string id, Template overlay, std::string text, Point from, Point onto) {
    // Copied before `id` is moved into the row, so that the lesson carries the same name.
    std::string lesson = id;
    return {.id = std::move(id),
            .kind = StepKind::Merge,
            .overlay = std::move(overlay),
            .text = {std::move(text)},
            .cell = from,
            .onto = onto,
            .when = IsOnBoard,
            .isMoot = [from, onto] { return !CanCombine(from, onto); },
            .lesson = std::move(lesson)};
}

// A chest or oven that is still unlocking keeps the step alive even without stock. The step is
// moot only when the cell offers neither.
TutorialStep DropStep(std::string id, Template overlay, std::string text, Point cell) {
    std::string lesson = id;
    return {.id = std::move(id),
            .kind = StepKind::Drop,
            .overlay = std::move(overlay),
            .text = {std::move(text)},
            .cell = cell,
            .when = IsOnBoard,
            .isMoot = [cell] { return !HasStock(cell) && !IsUnlockingIn(cell); },
            .spot = CellSpot(cell),
            .lesson = std::move(lesson),
            .tap =
                [cell] {
                    // Stock is checked again at the tap, since a step may be shown while its item
                    // is still unlocking. Nothing drops then, the runner keeps awaiting the step,
                    // and it offers the step again once `CanDropNow` holds.
                    if (HasStock(cell)) ItemIn(cell)->DropItemWhenClick();
                }};
}

// Has no tap action, so a tap clears the overlay while the runner goes on waiting for the board's
// report. It names no lesson, but its end still clears `CurrentTut`. An empty cell, or an item of
// `ovenID` already found on the board, makes it moot.
TutorialStep BakeStep(std::string id, Template overlay, std::string text, Point cell, std::string ovenID) {
    return {.id = std::move(id),
            .kind = StepKind::Wait,
            .overlay = std::move(overlay),
            .text = {std::move(text)},
            .isMoot = [cell, ovenID = std::move(
                                 ovenID)] { return !ItemIn(cell) || Board().GetItemControllerByItemID(ovenID); },
            .spot = CellSpot(cell)};
}

}  // namespace dwellmix
