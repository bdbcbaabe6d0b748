/*
 * Shows one queued record as a button and moves it onto the board when tapped. SetUpData has to
 * come first, since the placement works on the record that it stores.
 */
#include "board/item_in_queue_controller.h"

#include "board/board_controller.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/widgets/display_item.h"

namespace dwellmix {

void ItemInQueueController::SetUpData(ItemRecord record) {
    iid = std::move(record);
    Object().Get<DisplayItem>()->SetUpData(ResourceHelper::GetIconSprite(iid->ID), {});
    UpDateNumber();
}

void ItemInQueueController::UpDateNumber() {
    const std::size_t count = BoardController::InPlay().ListItemInQueue().size();
    txtNumber->SetText(std::to_string(count));
    // The badge needs company in the queue: a count of 1 hides it, 2 shows it.
    notification->SetActive(count > 1);
}

void ItemInQueueController::OnClick() {
    if (IHolder* cell = BoardController::InPlay().GetRandomEmptyItemHolder()) PlaceInto(*cell);
}

void ItemInQueueController::PlaceInto(IHolder& cell) {
    // Keeps a second call, after the button's end, from placing the same record twice.
    if (Object().IsDestroyed()) return;
    auto& board = BoardController::InPlay();
    board.goInQueue = nullptr;
    board.RemoveItemInQueue(iid);
    Object().Destroy();
    IItem& item = board.SpawnItemController(iid, cell, Object().Position());
    // Where the placed item is not chosen, the bar does not go on describing what was chosen before it.
    SelectsPlacedItem() ? item.OnSelectItem(true) : board.ClearSelection();
    AudioController::Instance().PlaySoundGamePlay("sfx_spawn_manual");
}

}  // namespace dwellmix
