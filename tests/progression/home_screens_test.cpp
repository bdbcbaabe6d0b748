// Every panel of the home screen, reached by tapping, on screens of three shapes.
#include <gtest/gtest.h>

#include "foundation/store/data_controller.h"
#include "platform/localisation.h"
#include "progression/hud/ui_controller.h"
#include "tests/support/home_screen.h"
#include "tests/support/screen_shapes.h"

namespace dwellmix {
namespace {

// Walks through the home screen once for each window shape and checks at every stop that the
// buttons are on the screen, leaving a screenshot named after the stop and the shape. One game
// serves the whole walk, so each step starts from what the one before left open, and a panel is
// closed before the next is tapped.
class HomeScreens : public testing::TestWithParam<ScreenShape> {
protected:
    void Look(const std::string& what) {
        game.Run(0.5);
        ExpectButtonsOnScreen(game);
        game.Screenshot(fmt::format("home_{}_{}", what, GetParam().name));
    }

    HeadlessGame game;
};

TEST_P(HomeScreens, KeepTheirButtonsOnScreen) {
    GameData save = PreparedSave("0_1_5");
    PutItemsFor(save, "0_1_6");
    save.Energy = 64;
    save.EXP = 500;
    StartInRoom(game, save);
    game.SetWindowSize(GetParam().width, GetParam().height);
    Look("room");

    game.Tap("Tasks");
    Look("tasks");
    game.Tap("TaskPanel/Close");
    game.Tap("DesignButton");
    Look("design");
    game.Tap("DesignPanel/Close");
    game.Tap("TopBar/Level");
    Look("level");
    game.Tap("ProfileTab");
    Look("profile");
    game.Tap("LevelPanel/Close");
    game.Tap("Energy/Plus");
    Look("energy");
    game.Tap("BuyEnergy/Close");
    game.Tap("EventLocked");
    Hud().ShowInGameNotification(Translate("txt_internet_download_room"));
    Look("information");
    game.Tap("InformationPanel/OK");
    // Long enough for the notification to leave before the rewards are looked at.
    game.Run(3);
    UIController::instance->ShowReward({{"20_4_2", "50"}, {"35_4_1", "5"}, {"23_6_1", "1"}}, false);
    Look("rewards");
    game.Tap("RewardPanel/Claim");
    game.Tap("Hud/Play");
    // Look adds another half second, so this stop is judged a whole second after the tap on Play.
    game.Run(0.5);
    Look("curtains");
    WaitForCurtains(game);
    Look("board");
    Hud().ShowRideau(false);
    Look("loading");
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeScreens, testing::ValuesIn(kScreenShapes), NameOfShape);

}  // namespace
}  // namespace dwellmix
