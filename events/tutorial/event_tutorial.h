// Coaches the player through an event scene.
#pragma once

#include "events/ports.h"
#include "progression/tutorial/tutorial_runner.h"

namespace dwellmix {

class EventTutorial : public TutorialRunner, public IEventCoach {
public:
    void CheckTutorial() override { RunChain(); }
    void ShowCoreLoopCard(SceneObject& parent) override;
};

/// Of the timed events, only the bakery has steps.
class Event1TutorialController : public EventTutorial {
private:
    std::span<const TutorialStep> Chain() const override;
};

class EventSeasonHalloweenTutorialController : public EventTutorial {
public:
    /// For a pass that has just been opened.
    void CheckBPTutorial();
    void InitTutCoreLoop() override;

private:
    std::span<const TutorialStep> Chain() const override;
};

}  // namespace dwellmix
