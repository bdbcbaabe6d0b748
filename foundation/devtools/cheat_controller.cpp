/*
 * Shows or hides whichever cheat objects the scene has: OnStart settles the entries by the device,
 * and the paired buttons then swap with each other through ShowCheats and ShowIDs.
 */
#include "foundation/devtools/cheat_controller.h"

#include "foundation/ports.h"
#include "foundation/store/data_controller.h"
#include "platform/scene/widgets/text_input.h"

namespace dwellmix {
namespace {

void ShowIfPresent(SceneObject* object, bool show) {
    if (object) object->SetActive(show);
}

bool IsKnownItem(std::string_view id) {
    // The event's table counts only off the main board, so an item known only there is refused on
    // the main board.
    return DataController::Instance().GetItemDataBase(id) ||
           (!BoardInPlay().IsMainBoard() && CurrentEvent().GetEventItemDataBase(id));
}

}  // namespace

void CheatController::OnStart() {
    // The first controller to start takes the place, and a later one leaves it.
    if (!_instance) _instance = this;
    CanShowCheat = DataController::Instance().CheckCheat();
    ShowIfPresent(CheatSetting, CanShowCheat);
    ShowIfPresent(CheatInEventgame, CanShowCheat);
    ShowCheats(false);
    ShowIDs(false);
}

void CheatController::OnBtnAddClick() {
    const std::string id = inputField->GetText();
    if (IsKnownItem(id)) BoardInPlay().SpawnOnRandomCell(id, inputField->Object().Position());
}

void CheatController::ShowCheats(bool show) {
    ShowIfPresent(BtnShowCheatIngame, !show);
    ShowIfPresent(BtnHideCheatIngame, show);
    ShowIfPresent(CheatIngame, show);
}

void CheatController::ShowIDs(bool show) {
    ShowIfPresent(BtnShowIDIngame, !show);
    ShowIfPresent(BtnHideIDIngame, show);
    ShowIfPresent(CheatTask, show);
}

void TaskIdDisplay::OnUpdate(float /*deltaTime*/) {
    std::string ids;
    for (const GameTask* task : DataController::Instance().ListGameCurrentTasks) {
        // The break goes before each id but the first, so the text does not end in an empty line.
        ids += (ids.empty() ? "" : "\n") + task->TaskID;
    }
    Object().Get<Text>()->SetText(std::move(ids));
}

}  // namespace dwellmix
