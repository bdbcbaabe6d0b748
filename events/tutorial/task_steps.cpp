// The steps that lead through an event's task panel.
#include "events/hud/task_event_panel_controller.h"
#include "events/hud/ui_event_controller.h"
#include "events/tutorial/event_steps.h"

namespace dwellmix {
namespace {

// Looked up anew at each call, because the steps below outlive one call and must find the panel
// that is current when their callbacks run. The controller's instance must exist by then.
TaskEventPanelController& Tasks() {
    return *UIEventController::instance->TaskEventPanelController;
}

SceneObject* TaskButton() {
    return UIEventController::instance->goBtnTask;
}

// Null when the panel lists no tasks, so callers check it before use.
TaskEvent1ItemController* FirstRow() {
    return Tasks().taskItemControllers.empty() ? nullptr : Tasks().taskItemControllers.front().Get();
}

// An empty list counts as not ready, and readiness further down the list is ignored.
bool IsFirstTaskReady() {
    return FirstRow() && FirstRow()->IsCompleteTask() == kTaskReady;
}

}  // namespace

// The callbacks capture nothing and ask the panel for its state when called, so the step can be
// built before the panel is in use.
TutorialStep OpenTasksStep(std::string id, Template overlay, std::string text, std::string awaited) {
    return {.id = std::move(id),
            .overlay = std::move(overlay),
            .text = {std::move(text)},
            .isMoot = [] { return Tasks().view->IsOpen(); },
            .spot = TaskButton,
            .keepClear = {ItemSpot(std::move(awaited))},
            .tap = [] { Tasks().OnShow(); }};
}

TutorialStep FinishTaskStep(std::string id, Template overlay, std::string text) {
    return {.id = std::move(id),
            .overlay = std::move(overlay),
            .text = {std::move(text)},
            .when = [] { return Tasks().view->IsOpen(); },
            .opener = TaskButton,
            .isMoot = [] { return !IsFirstTaskReady(); },
            .spot = [] { return FirstRow() ? FirstRow()->BtnFinish.Get() : nullptr; },
            .keepClear = {[]() -> SceneObject* { return FirstRow() ? &FirstRow()->Object() : nullptr; }},
            .tap =
                [] {
                    // Asks again at the tap itself, which also guards against a first row that is
                    // gone by then.
                    if (IsFirstTaskReady()) FirstRow()->OnBtnFinishClick();
                }};
}

}  // namespace dwellmix
