// The list of an event's current tasks, and one row of it.
#pragma once

#include <array>

#include "events/ports.h"
#include "foundation/clock/global_timer.h"
#include "platform/picture.h"
#include "progression/tasks/task_card.h"
#include "progression/tasks/task_list.h"

namespace dwellmix {

class TaskEvent1ItemController : public TaskCard {
public:
    Ref<Image> Icon;
    /// The guests who ask for things; a task's number picks one.
    std::array<Sprite, 4> IconList;
    const GameTask* gameTask = nullptr;
    /// What the rows are sorted by: the completion value when the row was filled.
    int TaskStatus = 0;

    void SetUpData(const GameTask& task);
    int IsCompleteTask() const;
    void OnBtnFinishClick();
};

class TaskEventPanelController : public TaskList<TaskEvent1ItemController>, public IEventTaskPanel, public ITimer {
public:
    Ref<Text> txtEventName;
    /// Its parent is the tag that comes and goes. Absent in the season, which has no three days.
    Ref<Text> txtTimeRemain;
    /// Follows the rows, so that a short list is not bare.
    Ref<SceneObject> goMoreGuests;

    void OnShow() override;
    void OnHide();
    void SetUpData() override;
    void CheckNotification() override;
    void OnTick() override;
    /// An empty text hides the tag.
    void UpdateEventTextTime(const std::string& text);
    void OnClickInfo();
};

}  // namespace dwellmix
