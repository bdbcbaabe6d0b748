// The title and the loading screen on windows of three shapes.
#include <gtest/gtest.h>

#include "foundation/startup/loading_scene_controller.h"
#include "platform/scene/widgets/image.h"
#include "tests/support/screen_shapes.h"

namespace dwellmix {
namespace {

class StartUpScreens : public testing::TestWithParam<ScreenShape> {};

TEST_P(StartUpScreens, KeepTheirButtonsAndBarOnScreen) {
    HeadlessGame game;
    game.Start();
    game.WaitForScene("Login");
    game.SetWindowSize(GetParam().width, GetParam().height);
    game.Run(0.5);
    ExpectButtonsOnScreen(game);
    game.Screenshot(fmt::format("login_{}", GetParam().name));

    game.Tap("LoginScreen/Play");
    // The reference points into the loading screen, so it may be used only while that screen
    // exists. Waiting for a fill just above 0.8 stops before the screen leaves.
    const auto& loading = *game.WaitFor("LoadingScreen").Get<LoadingSceneController>();
    ASSERT_TRUE(game.RunUntil([&] { return loading.loadingForground->fill > 0.8F; }));
    const Rect screen = Rect::Around({}, game.GetStage().ScreenSize());
    const Rect bar = loading.loadingBackground->Object().WorldBox();
    // Both boxes are upright rectangles, so two opposite corners inside the screen put the whole
    // bar inside.
    EXPECT_TRUE(screen.Contains(bar.min) && screen.Contains(bar.max));
    game.Screenshot(fmt::format("loading_{}", GetParam().name));
}

// Runs the test once for each shape and names each run after its shape.
INSTANTIATE_TEST_SUITE_P(Shapes, StartUpScreens, testing::ValuesIn(kScreenShapes), NameOfShape);

}  // namespace
}  // namespace dwellmix
