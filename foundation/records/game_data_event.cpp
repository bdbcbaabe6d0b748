/*
 * Keeps the conditions drawn for an event's tasks and the purchase count of each shop slot, where
 * even a read can lengthen the saved list.
 */
#include "foundation/records/game_data_event.h"

#include "foundation/toolkit/lists.h"

namespace dwellmix {

void GameDataEvent::AddItemRandomConditionTask(ItemRandomConditionTask task) {
    TasksRandomCondition.push_back(std::move(task));
}

void GameDataEvent::RemoveItemRandomConditionTask(std::string_view taskID) {
    // The id is copied because `taskID` may view the text of a record that the erasure moves or
    // destroys.
    std::erase_if(TasksRandomCondition, [id = std::string(taskID)](const auto& task) { return task.TaskID == id; });
}

KeyValues GameDataEvent::GetItemRandomConditionTask(std::string_view taskID) const {
    const auto* task = FindBy(TasksRandomCondition, &ItemRandomConditionTask::TaskID, taskID);
    return task ? task->CompleteCondition : KeyValues{};
}

void GameDataEvent::CheckIAPShopSlot(int slot) {
    // Slot 3 on an empty list makes four zeros. A negative slot adds nothing, and `at` then
    // throws.
    if (slot >= std::ssize(IAPShopSlot)) IAPShopSlot.resize(slot + 1);
}

int GameDataEvent::GetIAPShopSlot(int slot) {
    CheckIAPShopSlot(slot);
    return IAPShopSlot.at(slot);
}

void GameDataEvent::SetIAPShopSlot(int slot, int value) {
    CheckIAPShopSlot(slot);
    IAPShopSlot.at(slot) = value;
}

void GameDataEvent::AddIAPShopSlot(int slot) {
    SetIAPShopSlot(slot, GetIAPShopSlot(slot) + 1);
}

}  // namespace dwellmix
