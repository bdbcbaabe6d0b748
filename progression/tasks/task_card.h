// What every view of a task shows: the items that it needs and those that it pays.
#pragma once

#include <functional>
#include <string>

#include "foundation/records/game_task.h"
#include "platform/scene/instantiate.h"

namespace dwellmix {

class Image;

/// Replaces the children of `content` by a cell for each reward, with its `Value` after `prefix`.
void ShowRewardCells(SceneObject& content, const Template& cell, const KeyValues& rewards,
                     const std::string& prefix = {});

class TaskCard : public Component {
public:
    Template pfItem;
    Template pfItemReward;
    Ref<SceneObject> Content;
    Ref<SceneObject> RewardContent;
    Ref<SceneObject> BtnFinish;
    /// Shown together with the Finish button; may be absent.
    Ref<SceneObject> readyLook;

protected:
    /// A tap on a needed item opens its merge chain on the scene's board.
    void ShowCells(const GameTask& task, const std::function<int(const std::string& itemID)>& countItem);
    void ShowReady(bool ready);
};

/// A card of the home game's tasks.
class HomeTaskCard : public TaskCard {
public:
    Ref<SceneObject> BtnGo;
    Ref<SceneObject> goType1;
    /// A row of the task table.
    const GameTask* gameTask = nullptr;

protected:
    /// Answers the task's completion value. The icon stays hidden unless its room is on the device.
    int ShowFurnitureTask(Image& furnitureIcon);
};

}  // namespace dwellmix
