// The home HUD: switching, its offers and buttons, rewards in flight, and the toast.
#include "board/game_play_controller.h"
#include "foundation/store/stored_progress.h"
#include "tests/progression/home_fixture.h"

namespace dwellmix {
namespace {

using HomeHud = HomeTest;

// Calls the handler directly instead of tapping, so the second press reaches it whatever covers
// the button by then.
TEST_F(HomeHud, PlayTwiceSwitchesOnceBehindShutCurtains) {
    Start(PreparedSave("0_1_2"));
    // The sound may have played while the home screen was entered, so only what is added from here
    // on counts.
    const int sounds = game.audio.Count("sfx_transition");
    Home().OnBtnPlayClick();
    game.Run(0.3);
    Home().OnBtnPlayClick();
    ASSERT_TRUE(game.RunUntil([] { return GamePlayController::Instance().IsInGamePlay(); }));
    // The right edge of the left curtain meets the left edge of the right one, so no gap shows the
    // change behind them.
    EXPECT_EQ(game.Find("Curtains/Left").WorldBox().max.x, game.Find("Curtains/Right").WorldBox().min.x);
    // One switch has played the sound twice by now; a second switch would push the count higher.
    EXPECT_EQ(game.audio.Count("sfx_transition"), sounds + 2);
    WaitForCurtains(game);
    EXPECT_TRUE(game.CanTap("Energy/Plus"));
    EXPECT_FALSE(game.IsShown("Hud/Play"));
}

TEST_F(HomeHud, TheBoardComesTogetherBehindTheShutCurtains) {
    Start(PreparedSave("0_1_2"));
    Home().OnBtnPlayClick();
    ASSERT_TRUE(game.RunUntil([] { return GamePlayController::Instance().IsInGamePlay(); }));
    // Its largest pictures are made in frames of their own, and nobody sees the board without them all.
    EXPECT_TRUE(game.IsShown("GameBoard/Backdrop"));
    EXPECT_FALSE(game.IsShown("GameBoard/Tray"));
    // The curtains are checked before each step, so every frame in which the tray or the info bar
    // is missing is covered. A part that never appears fails at frame 10 instead of looping for
    // ever.
    for (int frame = 0; !game.IsShown("GameBoard/Tray") || !game.IsShown("GameBoard/InfoBar"); ++frame) {
        ASSERT_LT(frame, 10);
        ASSERT_EQ(game.Find("Curtains/Left").WorldBox().max.x, game.Find("Curtains/Right").WorldBox().min.x);
        game.Step();
    }
}

TEST_F(HomeHud, OffersFollowEachSwitchUnlessATutorialTakesOver) {
    listeners.tutorialTakesOver = true;
    Start(PreparedSave("0_1_9"));
    // Stored only after the start, because the login reward needs a login; without one a start
    // brings just the starter pack.
    platform::Prefs().SetInt(kLoginTypeKey, int(LoginType::Facebook));
    EXPECT_THAT(listeners.calls, testing::IsEmpty());

    listeners.tutorialTakesOver = false;
    GoToBoard(game);
    GoToRoom(game);
    // Going to the board and back makes two switches. The login reward comes with both, the
    // starter pack only once.
    EXPECT_THAT(listeners.calls, testing::ElementsAre("login reward", "starter pack", "login reward"));
}

TEST_F(HomeHud, TheDecorateModeHidesTheMenusAndTheDesignButtonUntilItEnds) {
    Start(PreparedSave("0_1_2"));
    game.Tap("Decorate");
    Home().ShowAllMainMenuUI(false);
    // Neither this call nor the one before may bring Play or the design button back while the mode
    // lasts.
    Home().SetUpDataTaskPanelController();
    game.Run(1);
    EXPECT_TRUE(game.IsShown("TopBar"));
    EXPECT_FALSE(game.IsShown("Hud/Play"));
    EXPECT_FALSE(game.IsShown("DesignButton"));
}

TEST_F(HomeHud, AnOpenShopBlocksTheLevelPanelAndTheEnergyPopup) {
    Start(PreparedSave("0_1_2"));
    listeners.shopOpen = true;
    game.Tap("TopBar/Level");
    game.Tap("Energy/Plus");
    // Gives a panel time to appear, so that its absence means something.
    game.Run(0.5);
    EXPECT_FALSE(game.IsShown("LevelPanel"));
    EXPECT_FALSE(game.IsShown("BuyEnergy"));
}

TEST_F(HomeHud, TheSeasonCountsDownAndItsButtonsThenStayAway) {
    constexpr int kLeft = kSecondsPerDay + 2 * kSecondsPerHour + 5 * kSecondsPerMinute;
    // The label drops the seconds: 93,950 seconds read as 1d 2h 5m. The spare 50 keep the minute
    // from turning while the game starts.
    listeners.seasonEnd = game.clock.Now().AddSeconds(kLeft + 50);
    Start(PreparedSave("1_5_1"));
    EXPECT_EQ(game.TextOf("Right/Season/Time"), "1d 2h 5m");
    EXPECT_EQ(game.TextOf("SeasonSale/Time"), "1d 2h 5m");
    game.Screenshot("home_room_late");

    game.Tap("Right/Season");
    // The first tap showed the intro. With this key set, the second goes to the season itself.
    platform::Prefs().SetInt("is_played_ssevent", 1);
    game.Tap("Right/Season");
    EXPECT_THAT(listeners.calls, testing::ElementsAre("starter pack", "season intro", "season"));

    game.GoAway(kLeft + 50);
    game.Run(31, 0.1F);
    // Setting the button up again after the end must not bring it back.
    Home().SetUpBtnEvent();
    EXPECT_FALSE(game.IsShown("Right/Season"));
    EXPECT_FALSE(game.IsShown("SeasonSale"));
}

TEST_F(HomeHud, ACurrencyIsPaidAtOnceAndFliesAsAHandful) {
    Start(PreparedSave("0_1_2"));
    // Up to 7 coins, each one flies by itself; 50 are shown as a handful of 5 to 8. The sound is
    // counted once for each item that flies.
    const struct { int value, fewest, most; } cases[] = {{0, 0, 0}, {1, 1, 1}, {7, 7, 7}, {50, 5, 8}};
    for (const auto& [value, fewest, most] : cases) {
        SCOPED_TRACE(value);
        const int gold = Data().Gold();
        // Each case counts its own sounds, so those of the case before are dropped.
        game.audio.effects.clear();
        Home().SpawnRewardCoin(value, {}, true);
        EXPECT_EQ(Data().Gold(), gold + value);
        // The balance has already risen, but the label keeps the old amount until the items have
        // landed.
        EXPECT_EQ(game.TextOf("Coins/Amount"), std::to_string(gold));
        game.Run(3);
        EXPECT_EQ(game.TextOf("Coins/Amount"), std::to_string(gold + value));
        EXPECT_THAT(game.audio.Count("sfx_gem_get"), testing::AllOf(testing::Ge(fewest), testing::Le(most)));
        EXPECT_FALSE(game.IsShown("FlyItem"));
    }
}

TEST_F(HomeHud, TheRewardPanelPaysEachListExactlyOnce) {
    Start(PreparedSave("0_1_2"));
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce);
        const int gold = Data().Gold();
        const auto queued = Save().ListItemInQueue.size();
        Home().ShowReward({{"20_4_2", "50"}, {"1_2_4", "3"}}, atOnce);
        // With atOnce the gold is paid as the panel opens, otherwise by the claim. Either way the
        // total is 50, so a claim after an early payment must not pay again.
        EXPECT_EQ(Data().Gold(), atOnce ? gold + 50 : gold);
        game.Tap("RewardPanel/Claim");
        game.Run(3);
        EXPECT_EQ(game.TextOf("Coins/Amount"), std::to_string(gold + 50));
        // The other reward adds a single entry to the queue, although its value is 3.
        EXPECT_EQ(Save().ListItemInQueue.size(), queued + 1);
    }

    const int gems = Data().Gem();
    Home().ShowReward({{"35_4_1", "1"}}, false);
    // The second list arrives while the first is still open. Closing without a claim has to pay
    // both: 1 + 10 = 11.
    Home().ShowReward({{"35_4_1", "10"}}, false);
    game.Tap("RewardPanel/Close");
    EXPECT_EQ(Data().Gem(), gems + 11);
}

TEST_F(HomeHud, AToastLeavesWithTheOneThatItReplacedButNotWithOneThatWasLeaving) {
    Start(PreparedSave());
    Home().ShowInGameNotification("first");
    game.Run(2);
    Home().ShowInGameNotification("second");
    game.Run(0.6);
    EXPECT_EQ(game.TextOf("Toast"), "second");
    // Counted from the first toast, "second" replaced it at 2.0 s and shares its time, so at 2.6 s
    // it is already leaving. "third" therefore gets a time of its own: it is still up at 4.6 s and
    // gone by 5.6 s.
    Home().ShowInGameNotification("third");
    game.Run(2);
    EXPECT_TRUE(game.ShowsText("third"));
    game.Run(1);
    EXPECT_FALSE(game.IsShown("Toast"));

    Home().ShowInGameNotification("fourth");
    game.Run(2);
    // Replaces a toast that is not leaving yet, so it goes when "fourth" would have: within 3 s of
    // that one, and only 1 s after its own start.
    Home().ShowInGameNotification("fifth");
    game.Run(1);
    EXPECT_FALSE(game.IsShown("Toast"));
}

}  // namespace
}  // namespace dwellmix
