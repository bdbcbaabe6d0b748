// Every screen of the events, reached by tapping, in windows of three shapes.
#include "tests/events/event_screens.h"

#include "tests/support/screen_shapes.h"

namespace dwellmix {
namespace {

class EventShapes : public EventScreens, public testing::WithParamInterface<ScreenShape> {
protected:
    // Set in the constructor so that the size is in place before a test starts the game.
    EventShapes() { windowSize = Vec2(GetParam().width, GetParam().height); }

    void Check(const char* what) {
        Look(fmt::format("shape_{}_{}", what, GetParam().name).c_str());
        ExpectButtonsOnScreen(*this);
    }

    // The panel's name serves twice, as part of the picture's name and as the path to its Close
    // button.
    void Visit(const char* button, const std::string& panel) {
        Tap(button);
        Check(panel.c_str());
        Tap(panel + "/Close");
    }
};

TEST_P(EventShapes, TheTimedEventKeepsItsButtonsOnScreen) {
    StartInRoom(*this, save);
    Tap("Right/Event");
    Check("select");
    Tap("Event1/Go");
    Check("confirm");
    Tap("EventConfirm/Yes");
    // Arrive also waits for the curtains to go, which would otherwise cover the screen that is
    // checked next.
    Arrive(SceneName::GamePlayEvent);
    Check("timed");
    Visit("Hud/Tasks", "EventTaskPanel");
    DataController::Instance().AddDoneTutorial("Event_Gameplay_0015");
    Visit("Hud/EventLevel", "EventLevelPanel");

    // The level is set directly, and the absence then lasts a whole event, so the same button at
    // home now leads to the reward.
    Event().Level = 6;
    GoHome();
    GoAway(kEventDuration);
    Tap("Right/Event");
    Check("reward");
    Tap("EventPanel/Claim");
    // Gives the reward icons time to land before the button is tapped again.
    Wait(kFlightSeconds);
    Visit("Right/Event", "EventPanel");
}

TEST_P(EventShapes, TheSeasonKeepsItsButtonsOnScreen) {
    StartInRoom(*this, save);
    Tap("Right/Season");
    Check("intro");
    Tap("SeasonIntro/Play");
    Arrive(SceneName::GamePlaySeasonEvent);
    Check("season");
    Visit("Hud/Pass", "SeasonPass");
}

// Runs both tests for each shape and adds the shape's name to the test's name.
INSTANTIATE_TEST_SUITE_P(Shapes, EventShapes, testing::ValuesIn(kScreenShapes), NameOfShape);

}  // namespace
}  // namespace dwellmix
