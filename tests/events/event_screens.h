// A player for whom both kinds of event are open, and the ways in and out of them.
#pragma once

#include <gtest/gtest.h>

#include "foundation/startup/scene_controller.h"
#include "progression/hud/ui_controller.h"
#include "tests/support/event_game.h"
#include "tests/support/home_screen.h"

namespace dwellmix {

class EventScreens : public testing::Test, public EventGame {
protected:
    using EventGame::Run;

    /// Long enough for every reward icon to land.
    static constexpr int kFlightSeconds = 4;

    EventScreens() {
        GameData later = PreparedSave("1_5_1");
        later.Tutorials = save.Tutorials;
        save = std::move(later);
    }

    void Arrive(const char* scene) {
        WaitForScene(scene);
        ASSERT_TRUE(RunUntil([this] { return !IsShown("Curtains"); }));
    }

    void GoHome() {
        Tap("Hud/Back");
        WaitForScene(SceneName::GamePlay);
        UIController::instance->IsShowStarterPack = true;
        WaitForCurtains(*this);
    }

    void RestartInRoom(double secondsAway) {
        Restart(secondsAway);
        EnterHome(*this);
        WaitForCurtains(*this);
    }

    void Look(const char* name) {
        Run(0.5);
        Screenshot(name);
    }

    void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>{}); }
};

}  // namespace dwellmix
