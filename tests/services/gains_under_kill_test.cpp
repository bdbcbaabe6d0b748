// Gains that arrive through the services, and the save that a kill between two frames finds.
#include <gmock/gmock.h>

#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "services/ads/ads_controller.h"
#include "tests/services/account/account_game.h"
#include "tests/services/shop/shop_game.h"
#include "tests/support/board_game.h"
#include "tests/support/event_game.h"
#include "tests/support/home_screen.h"
#include "tests/support/killed_between_frames.h"

namespace dwellmix {
namespace {

// A reference to the live data, not a copy. Numbers needed for a later comparison must be copied
// out before the game moves on.
GameData& Save() {
    return DataController::Instance().GetGameData();
}

TEST(GainsUnderKill, TheLoginRewardIsOwedBetweenItsTwoTaps) {
    AccountGame game;
    GameData save = AccountGame::SaveAfter("0_1_3", 111);
    // The flag is cleared so that logging in makes the reward due.
    save.hasClaimLoginReward = 0;
    game.StartWith(save);
    game.LogIn(LoginType::Facebook);
    game.Tap(game.WaitFor("LoginReward/Claim"));
    game.WaitFor("RewardPanel/Claim");
    // Copied between the two taps. The amounts expected after the restart build on these, so a
    // reward paid already at the first tap would show up as a difference.
    const int energy = Save().Energy, gems = Save().Gem;
    // This puts the half-way state on disk just before the kill, which is the worst moment for a
    // reward that has been accepted but not yet paid.
    SaveAsThePeriodicSaveDoes();
    KillAndCompare(game);

    game.Start();
    game.WaitFor("RewardPanel/Claim");
    game.Run(1);
    game.Screenshot("save_login_reward_again");
    game.Tap("RewardPanel/Claim");
    // The claim after the restart pays 100 energy and 50 gems once, on top of what was held
    // between the taps.
    EXPECT_EQ(std::tuple(Save().Energy, Save().Gem), std::tuple(energy + 100, gems + 50));
    KillAndCompare(game);
    // A second restart shows that the paid reward is no longer owed: neither the offer nor its
    // panel returns.
    game.Start();
    game.Settle();
    EXPECT_FALSE(game.IsShown("RewardPanel") || game.Exists("LoginReward"));
}

TEST(GainsUnderKill, AVideosRewardIsOnDiskBeforeItsWatch) {
    constexpr Point kBubble{2, 2}, kEmptyProducer{4, 4};
    const auto onBoard = [](Point cell, std::string button) {
        // Cell and button are captured by copy, because the inner function is stored in the table
        // and called long after onBoard has returned.
        return [=](ShopGame& game) {
            GoToBoard(game);
            game.TapAt(BoardGame::Where(cell));
            game.Tap(button);
        };
    };
    const std::pair<const char*, std::function<void(ShopGame&)>> videos[]{
        {AdPlacement::Relax,
         [](ShopGame& game) { game.Tap("FreeVideos"), game.Run(1), game.Tap("VideoAdsPanel/Watch"); }},
        {AdPlacement::EnergyItem,
         [](ShopGame& game) { game.Tap("Energy/Plus"), game.Run(1), game.Tap("BuyEnergy/Video"); }},
        {AdPlacement::Bubble, onBoard(kBubble, "BtnUnlockAds")},
        {AdPlacement::ShopRefresh, [](ShopGame& game) { game.Open("Items"), game.Tap("Refresh/Video"); }},
        {AdPlacement::ItemRecharge, onBoard(kEmptyProducer, "BtnSpeedUpAds")},
    };
    for (const auto& [placement, ask] : videos) {
        SCOPED_TRACE(placement);
        ShopGame game;
        GameData save = PreparedSave("0_4_1");
        save.Energy = 50;
        Put(save, "3_1_2", kBubble, ITEM_STATUS::DOUBLE_BUBBLE)->BubbleTimeStamp = game.clock.Now().Stamp();
        Put(save, "1_2_5", kEmptyProducer)->DropItemTimeStamp = game.clock.Now().Stamp();
        game.adNetwork.SetStocked(true);
        StartInRoom(game, save);
        const int quota = Ads().GetRemainQuota(placement);
        ask(game);
        game.WaitFor("TestSheet/Watch");
        // The periodic save is run before the video is watched, so it cannot be what puts the
        // reward on disk. Only a save made by the payment itself can do that.
        SaveAsThePeriodicSaveDoes();
        const std::string before = ToJson(Save());
        game.Tap("TestSheet/Watch");
        // Stops as soon as the quota drops, so that the kill follows the payment closely and no
        // later save gets the chance to help. The placement is copied into a capture of its own
        // because it is a structured binding.
        ASSERT_TRUE(game.RunUntil([&, placement = placement] { return Ads().GetRemainQuota(placement) < quota; }));
        // Without this check a video that changed nothing would pass, since the save on disk would
        // match the game trivially.
        EXPECT_NE(ToJson(Save()), before) << "the video paid nothing";
        KillAndCompare(game);
    }
}

TEST(GainsUnderKill, AGiftCodeAnsweredAwayFromHomeIsOwedUntilItIsPaid) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed in the event" : "back home");
        EventGame game;
        GameData furnished = PreparedSave("1_5_1");
        // The furnished save replaces the event game's own, but the tutorials that game had set up
        // are carried over.
        furnished.Tutorials = game.save.Tutorials;
        game.save = furnished;
        game.Prepare(1);
        StartInRoom(game, game.save);
        const int gold = Save().Gold;
        // The answer takes five seconds, so it is still under way while the panels are closed and
        // the event is entered. The six seconds run in the event outlast it.
        game.network.Delay("giftcode", 5);
        game.Tap("Hud/Settings");
        game.Run(0.4);
        game.Tap("SettingPanel/GiftCode");
        game.Tap("GiftCodePanel/Code");
        game.Type("WELCOMEHOME");
        game.Tap("GiftCodePanel/Send");
        game.Tap("GiftCodePanel/Close");
        game.Run(0.4);
        game.Tap("SettingPanel/Close");
        game.Run(0.4);
        game.Tap("Right/Event");
        game.WaitForScene(SceneName::GamePlayEvent);
        game.Run(6);
        // One request has gone out and its answer has had time to come, so the unchanged gold
        // below means that payment is being held back and not that the code was never sent.
        ASSERT_EQ(game.network.Requests("giftcode").size(), 1U);
        EXPECT_EQ(Save().Gold, gold) << "paid only at home";
        if (killed) {
            // Killed while the gift is owed, the game must offer it again from the save, and here
            // the player claims it by hand.
            KillAndCompare(game);
            game.Start();
            EnterHome(game);
            game.WaitFor("RewardPanel/Claim");
            game.Run(1);
            game.Screenshot("gift_code_owed_again");
            game.Tap("RewardPanel/Claim");
        } else {
            // On this path nothing is claimed by a tap. The gold is expected once the player is
            // home and the curtains are through.
            game.Tap("Back");
            game.WaitForScene(SceneName::GamePlay);
            WaitForCurtains(game);
        }
        EXPECT_EQ(Save().Gold, gold + 500);
        // The debt must be gone once the gold is there, or the next start would pay it again.
        EXPECT_TRUE(Save().RewardsOwed.empty());
        KillAndCompare(game);
        game.Start();
        EnterHome(game);
        WaitForCurtains(game);
        EXPECT_FALSE(game.IsShown("RewardPanel")) << "paid once";
    }
}

}  // namespace
}  // namespace dwellmix
