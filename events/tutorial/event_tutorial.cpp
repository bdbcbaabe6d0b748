#include "events/tutorial/event_tutorial.h"

#include "events/data/event_data_manager.h"
#include "events/data/game_event_data_controller.h"
#include "events/tutorial/event_steps.h"
#include "foundation/store/data_controller.h"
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
    // Its queue step is passed over while the queue is empty, and must not come back once the tutorial is over.
    const auto& chain = SeasonChain();
    if (DataController::Instance().IsDoneTutorial(chain.back().id)) return {};
    return chain;
}

void EventSeasonHalloweenTutorialController::CheckBPTutorial() {
    Offer(SeasonPassStep());
}

void EventSeasonHalloweenTutorialController::InitTutCoreLoop() {
    Offer(SeasonCardStep());
}

}  // namespace dwellmix
