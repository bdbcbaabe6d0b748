/*
 * Fills the parts that the views of a task share: the cells of needed items and of rewards, the
 * Finish and Go buttons and the picture of the furniture. A home card must have its gameTask set
 * before ShowFurnitureTask runs, which calls the other helpers and answers the completion value
 * that it read.
 */
#include "progression/tasks/task_card.h"

#include "board/board_controller.h"
#include "decoration/deco_controller.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/store/data_controller.h"
#include "foundation/widgets/display_item.h"
#include "platform/scene/widgets/button.h"

namespace dwellmix {
namespace {

// Stays hidden until a bundle is at hand: one already loaded is used at once, one that was
// downloaded is read from local storage, and with neither the image remains off.
void ShowFurnitureIcon(Image& image, const std::string& furnitureID) {
    image.Object().SetActive(false);
    // The callback refers to the image directly, so it is tied to the image's life in case the
    // card goes before the bundle comes.
    const auto show = WhileAlive(image, [&image, name = furnitureID + "_ICON"](const std::shared_ptr<IBundle>& bundle) {
        image.sprite = bundle->FindSprite(name);
        if (!image.sprite) image.sprite = ResourceHelper::GetHotFixSprite(name);
        image.Object().SetActive(true);
    });

    auto& bundles = Haulcraft::Instance();
    const RoomId room = RoomId::Parse(furnitureID);
    const std::string name = room.BundleName();
    if (const auto loaded = room == kBuiltInRoom ? bundles.LoadDefaultRoom0_0() : bundles.GetBundle(name)) {
        show(loaded);
    } else if (Haulcraft::HasPredownload(name)) {
        bundles.LoadBundleFromLocalStorage({}, name, show, {});
    }
}

bool IsRoomOnScreen() {
    const DecoController* deco = DecoController::Instance();
    return deco && deco->dcr && deco->dcr->Object().IsActive();
}

}  // namespace

void ShowRewardCells(SceneObject& content, const Template& cell, const KeyValues& rewards, const std::string& prefix) {
    content.DestroyChildren();
    for (const KeyValue& reward : rewards) {
        Instantiate(cell, content)
            .Get<DisplayItem>()
            ->SetUpData(ResourceHelper::GetIconSprite(reward.Key), prefix + reward.Value);
    }
}

void TaskCard::ShowCells(const GameTask& task, const std::function<int(const std::string& itemID)>& countItem) {
    Content->DestroyChildren();
    for (const KeyValue& condition : task.CompleteCondition) {
        const int have = countItem(condition.Key);
        // With 1 item of a needed 2 the cell reads "1/2" and is unmet; 2 or more meet it.
        const bool met = have >= condition.GetValueToInt();
        SceneObject& cell = Instantiate(pfItem, *Content);
        cell.Get<DisplayItem>()->SetUpData(ResourceHelper::GetIconSprite(condition.Key),
                                           fmt::format("{}/{}", have, condition.Value), met, !met, false);
        // The ID is copied because the tap comes long after this loop has ended.
        cell.Get<Button>()->OnClick(*this,
                                    [id = condition.Key] { BoardController::InPlay().ShowLisItemByItemTypeID(id); });
    }
    ShowRewardCells(*RewardContent, pfItemReward, task.Rewards);
}

void TaskCard::ShowReady(bool ready) {
    BtnFinish->SetActive(ready);
    if (readyLook) readyLook->SetActive(ready);
}

int HomeTaskCard::ShowFurnitureTask(Image& furnitureIcon) {
    auto& data = DataController::Instance();
    goType1->SetActive(true);
    ShowFurnitureIcon(furnitureIcon, gameTask->FunitureID);
    ShowCells(*gameTask, [&data](const std::string& itemID) { return data.CountItem(itemID); });
    const int status = data.IsCompleteTask(gameTask->TaskID);
    ShowReady(status == kTaskReady);
    // A task that is not ready still shows no Go when the room is not on screen.
    BtnGo->SetActive(status != kTaskReady && IsRoomOnScreen());
    return status;
}

}  // namespace dwellmix
