// The button on the furniture of a current task, and the popup that it opens.
#pragma once

#include "progression/tasks/task_card.h"

namespace dwellmix {

class AnimatedPopup;
class Text;

/// Made for one opening, and destroyed when it closes.
class DesignPanelController : public HomeTaskCard {
public:
    Ref<AnimatedPopup> view;
    Ref<Text> txtFurnitureName;
    Ref<Image> FurnitureIcon;

    void SetUpData(const GameTask& task);
    bool IsCompleteTask() const;
    /// Both are ignored once the popup is closing.
    void OnBtnFinishClick();
    void OnBtnGoClick();
    void OnHide();
};

class DesignButtonController : public Component {
public:
    /// Into `DataController::ListGameCurrentTasks`.
    int TaskIndex = 0;
    Ref<SceneObject> readyMark;
    Template designPanel;

    void OnClickDesignBtn();
};

}  // namespace dwellmix
