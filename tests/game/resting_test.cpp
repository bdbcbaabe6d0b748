// A game at rest asks for no frame until something is due, and plays on from a long frame as from many short ones.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/clock/global_timer.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/save_file.h"
#include "platform/files.h"
#include "platform/main_thread.h"
#include "tests/support/home_screen.h"

namespace dwellmix {
namespace {

constexpr double kRestSeconds = 20.5;

struct Played {
    long frames = 0;
    double clock = 0;
    std::string shown;
    Bitmap screen;
    std::string save;
};

void GoToTheBoard(HeadlessGame& game) {
    GameData save = PreparedSave("0_1_8");
    PutItemsFor(save, "0_1_10");
    WriteSave(save);
    game.Start();
    game.WaitForScene(SceneName::Login);
    EnterHome(game);
    WaitForCurtains(game);
    GoToBoard(game);
    game.Run(3);
}

Played PlayTheBoard(bool resting) {
    HeadlessGame game;
    GoToTheBoard(game);
    Played played;
    played.frames = resting ? game.RunAtRest(kRestSeconds) : std::lround(kRestSeconds / HeadlessGame::kFrameSeconds);
    if (!resting) game.Run(kRestSeconds);
    played.clock = GlobalTimer::Instance().UnixTimeStampNow;
    played.shown = game.Describe();
    played.screen = game.Screenshot(resting ? "board_after_rest" : "board_after_frames");
    played.save = ReadFile(platform::Files().DataPath(kSaveFileName)).ValueOr("");
    return played;
}

TEST(Resting, TheBoardAtRestWaitsForItsTickAndEndsAsEveryFrameWould) {
    const Played everyFrame = PlayTheBoard(false);
    const Played resting = PlayTheBoard(true);
    // Each second the tick and the ads' clock that follows it, and twice the unseen tutorial hand's next clip, each
    // with a frame after it for whatever looks at what they changed: an eighth of the frames.
    EXPECT_LE(resting.frames, std::lround(kRestSeconds / HeadlessGame::kFrameSeconds / 8));
    EXPECT_EQ(resting.clock, everyFrame.clock);
    EXPECT_EQ(resting.shown, everyFrame.shown);
    EXPECT_TRUE(resting.screen.rgba == everyFrame.screen.rgba);
    EXPECT_EQ(resting.save, everyFrame.save);
}

TEST(Resting, ATapOrAnotherThreadWakesTheGameAtOnce) {
    HeadlessGame game;
    GoToTheBoard(game);
    game.RunAtRest(5);
    ASSERT_GT(game.SecondsUntilDue(), HeadlessGame::kFrameSeconds);

    game.Facilities().mainThread->Post([] {});
    EXPECT_EQ(game.SecondsUntilDue(), 0);
    game.Step();
    game.RunAtRest(2);
    const WebRequest request =
        platform::Http().Send(HttpRequest::Get(game.Facilities().settings->Server("storageUrl")));
    EXPECT_EQ(game.SecondsUntilDue(), 0);
    ASSERT_TRUE(game.RunUntil([&] { return request.IsDone(); }));
    game.RunAtRest(2);

    game.Press("Hud/Settings");
    game.Release();
    EXPECT_TRUE(game.IsShown("SettingPanel"));
}

}  // namespace
}  // namespace dwellmix
