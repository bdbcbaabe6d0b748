#include "events/tutorial/event_tutorial.h"

#include "events/data/event_data_manager.h"
#include "events/data/game_event_data_controller.h"
#include "events/tutorial/event_steps.h"
#include "progression/tutorial/tutorial_templates.h"

namespace dwellmix {

void EventTutorial::ShowCoreLoopCard(SceneObject& parent) {
    Instantiate(GetTutorialCoreLoopEvent(), parent);
}

std::span<const TutorialStep> Event1TutorialController::Chain() const {
    if (EventData().EventID() != GameEventDataController::kBakeryEvent) return {};
    return BakeryChain();
}

std::span<const TutorialStep> EventSeasonHalloweenTutorialController::Chain() const {
    return SeasonChain();
}

void EventSeasonHalloweenTutorialController::CheckBPTutorial() {
    Offer(SeasonPassStep());
}

void EventSeasonHalloweenTutorialController::InitTutCoreLoop() {
    Offer(SeasonCardStep());
}

}  // namespace dwellmix
