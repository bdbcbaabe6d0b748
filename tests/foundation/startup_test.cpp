/*
 * Follows the game from its start to the home scene under different logins, networks and remote
 * settings, and checks smaller parts used along the way: icons, sound switches, tips and analytics
 * ids. The login type and the save are stored before Start, because the game reads them there to
 * choose between the title and the way home, and to see which room it must fetch. Restart keeps
 * what was stored, so it shows what lasts from one run to the next.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "foundation/assets/audio_controller.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/ports.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/startup/loading_scene_controller.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/startup/tip_layout.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/stored_progress.h"
#include "platform/remote_config.h"
#include "platform/scene/widgets/image.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {
namespace {

TEST(StartUp, PlayLeadsThroughLoadingToTheHomeScene) {
    HeadlessGame game;
    game.Start();
    game.WaitForScene("Login");
    game.Run(1);
    game.Screenshot("login");
    EXPECT_EQ(game.audio.music, "music_home");

    game.Tap("LoginScreen/Play");
    // Asked for while the first load is under way, this second one must be ignored: the game
    // arrives in GamePlay, and GamePlayEvent never appears.
    SceneController::Instance().LoadScene("GamePlayEvent", false);
    const Ref<Image> bar = game.WaitFor("LoadingScreen").Get<LoadingSceneController>()->loadingForground;
    ASSERT_TRUE(game.RunUntil([&] { return bar->fill > 0.8F; }));
    game.Screenshot("loading");
    game.WaitForScene("GamePlay");
    EXPECT_FALSE(game.Exists("LoginScreen"));
    EXPECT_FALSE(game.Exists("GamePlayEvent"));
    EXPECT_FALSE(SceneController::Instance().IsLoading());
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST(StartUp, ALoggedInPlayerGoesHomeWithOrWithoutTheRoomsOfTheirTasks) {
    enum class Network { Online, Offline, Stalling };
    for (const Network network : {Network::Online, Network::Offline, Network::Stalling}) {
        SCOPED_TRACE(int(network));
        HeadlessGame game;
        game.network.online = network != Network::Offline;
        // The delay is far longer than the 600 allowed below, so reaching the home scene proves
        // that the game gives up waiting for the bundle.
        if (network == Network::Stalling) game.network.Delay("room_0_1", 100'000);
        platform::Prefs().SetInt(kLoginTypeKey, int(LoginType::Apple));
        WriteSave(PreparedSave("0_4_1"));
        game.Start();
        game.WaitForScene(SceneName::GamePlay, 600);
        // The room is asked for once whatever the network does; only online does it arrive.
        EXPECT_EQ(game.log.Count("add bundleName: room_0_1"), 1);
        EXPECT_EQ(Haulcraft::HasPredownload("room_0_1"), network == Network::Online);
    }
}

TEST(StartUp, ALoggedInPlayerInTheBuiltInRoomWaitsForNoBundle) {
    HeadlessGame game;
    platform::Prefs().SetInt(kLoginTypeKey, int(LoginType::Apple));
    WriteSave(PreparedSave());
    game.Start();
    game.WaitForScene(SceneName::GamePlay, 600);
    // The tasks of the plain prepared save need no room beyond the built-in one, so no bundle is
    // queued at all.
    EXPECT_FALSE(game.log.Has("add bundleName"));
}

TEST(StartUp, TheBarCreepsOnlyWhileARoomArrivesAndTheScreenLeavesInMidFade) {
    constexpr float kRoomSeconds = 3;
    for (const bool roomToFetch : {false, true}) {
        SCOPED_TRACE(roomToFetch);
        HeadlessGame game;
        game.network.Delay("room_0_1", kRoomSeconds);
        platform::Prefs().SetInt(kLoginTypeKey, int(LoginType::Apple));
        WriteSave(PreparedSave(roomToFetch ? "0_4_1" : ""));
        game.Start();

        // The Ref turns false once the screen is destroyed, which is how the loop below knows when
        // to stop.
        const Ref<LoadingSceneController> loading = game.WaitFor("LoadingScreen", 10).Get<LoadingSceneController>();
        std::vector<float> shown{loading->loadingForground->fill};
        float lastAlpha = 1;
        ASSERT_TRUE(game.RunUntil([&] {
            if (!loading) return true;
            // Only changes are recorded, so frames in which the bar stands still add nothing.
            if (const float fill = loading->loadingForground->fill; fill != shown.back()) shown.push_back(fill);
            // Overwritten on each pass, so it ends as the alpha of the last frame in which the
            // screen was seen.
            lastAlpha = loading->canvasGroup->alpha;
            return false;
        }));

        ASSERT_GE(shown.size(), 5U);
        EXPECT_THAT(std::vector(shown.end() - 4, shown.end()),
                    testing::ElementsAre(testing::FloatEq(0.82F), testing::FloatEq(0.88F), testing::FloatEq(0.94F), 1));
        // The first full bar. With a room to fetch it marks the room's arrival, and the bar then
        // runs a second time from half or more. Without one it is the very last value.
        const auto full = std::ranges::find(shown, 1.0F);
        const std::vector<float> creep(shown.begin() + 1, full);
        if (roomToFetch) {
            ASSERT_LT(full, shown.end() - 4) << "the bar is full when the room has come";
            // A frame's time at every step of 0.06 s, all through the three seconds, and never the whole bar.
            EXPECT_THAT(creep.size(), testing::AllOf(testing::Ge(40U), testing::Le(50U)));
            // The first step is measured from 0, so the creep has to begin with an empty bar.
            for (std::size_t i = 0; i < creep.size(); ++i) {
                EXPECT_NEAR(creep[i] - (i ? creep[i - 1] : 0), HeadlessGame::kFrameSeconds, 1e-4) << i;
            }
            EXPECT_TRUE(std::all_of(full + 1, shown.end() - 3, [](float fill) { return fill >= 0.5F; }));
        } else {
            EXPECT_TRUE(std::ranges::all_of(creep, [](float fill) { return fill >= 0.5F; }));
        }
        // Above zero yet below 0.2: the screen goes shortly before it has faded out completely.
        EXPECT_GT(lastAlpha, 0);
        EXPECT_LT(lastAlpha, 0.2F);
    }
}

TEST(StartUp, TheFetchOrSevenSecondsWhicheverEndsFirstStartsTheGameOnce) {
    // One fetch ends before the limit of seven seconds and one after it.
    for (const float fetchSeconds : {2.0F, 9.0F}) {
        SCOPED_TRACE(fetchSeconds);
        const bool inTime = fetchSeconds < 7;
        HeadlessGame game;
        game.SetRemoteValue("Level_Data", "[]");
        game.network.Delay(":fetch", fetchSeconds);
        game.Start();
        // Stops 0.2 s short of the earlier of the two events; the next run ends 0.2 s past it.
        game.Run(std::min(fetchSeconds, 7.0F) - 0.2);
        EXPECT_FALSE(game.Exists("LoginScreen"));
        game.Run(0.4);
        EXPECT_TRUE(game.Exists("LoginScreen"));
        // Long enough for the other event to come too: 8.2 s in all passes the seven-second limit,
        // and 13.2 s passes the late fetch. The count of one below shows that the second event
        // starts nothing.
        game.Run(6);
        EXPECT_EQ(game.log.Has("PrepareBundle after 7 second"), !inTime);
        EXPECT_EQ(game.log.Count("Start Prepare Bundle"), 1);
        // A fetch in time is activated, but only once the tables have been read.
        EXPECT_EQ(platform::RemoteConfig().GetString("Level_Data"), inTime ? "[]" : "");
        // The remote table is an empty list, so finding level 1 shows that it was not used in this
        // run.
        EXPECT_NE(DataController::Instance().GetPlayerLevelData(1), nullptr);
    }
}

TEST(StartUp, RemoteTablesCountOnceActiveUnlessUnfitOrSwitchedOff) {
    HeadlessGame game;
    game.SetRemoteValue("Level_Data", R"([{"Level":1,"Exp":4321}])");
    // An object where a list is expected. It must be refused with a message, while the fitting
    // table beside it is still used.
    game.SetRemoteValue("Item_Data", R"({"not":"a list"})");
    const auto firstThreshold = [&] {
        game.WaitForScene("Login");
        return DataController::Instance().GetPlayerLevelData(1)->Exp;
    };
    game.Start();
    // The first run still has the packaged value; what it fetches counts from the next start.
    const int packaged = firstThreshold();
    EXPECT_NE(packaged, 4321);

    game.Restart();
    EXPECT_EQ(firstThreshold(), 4321);
    EXPECT_NE(DataController::Instance().GetItemDataBase("20_4_2"), nullptr);
    EXPECT_TRUE(game.log.Has("The remote table Item_Data"));

    game.Close();
    // The settings are changed between Close and Start, so the new run begins with them.
    game.SetSettings(R"({"packagedTablesOnly":true})");
    game.Start();
    EXPECT_EQ(firstThreshold(), packaged);
}

TEST(StartUp, EachNewDayIsCountedOnce) {
    HeadlessGame game;
    StartAtHome(game, PreparedSave());
    EXPECT_EQ(game.analytics.properties["days_played"], "0");
    // Three days away count as one day played, and one more hour adds none. The other property
    // follows the days gone by: 72 hours give 3.
    for (const int hoursAway : {72, 1}) {
        game.Restart(hoursAway * kSecondsPerHour);
        EnterHome(game);
        EXPECT_EQ(game.analytics.properties["days_played"], "1");
        EXPECT_EQ(game.analytics.properties["retent_type"], "3");
    }
}

TEST(Resources, EventIconsAreFoundOnlyWhileAnEventIsCurrent) {
    HeadlessGame game;
    StartManagersOnly(game, PreparedSave());
    Haulcraft::Instance().LoadDefaultBundle("event1");
    EXPECT_EQ(ResourceHelper::GetIconSprite("3_1_1")->Name(), "icon_3_1_1");
    // The event's bundle is loaded already, so the unknown icon comes from there being no current
    // event and not from a lacking picture.
    EXPECT_EQ(ResourceHelper::GetIconSprite("1002_1_4")->Name(), "icon_unknown");

    struct : Tracked, ICurrentEvent {
        int CurrentEventID() const override { return 1; }
    } event;
    // Binding the port is the only change before the same icon is asked for again.
    Port<ICurrentEvent>::Bind(event);
    EXPECT_EQ(ResourceHelper::GetIconSprite("1002_1_4")->Name(), "icon_1002_1_4");
    EXPECT_TRUE(ResourceHelper::GetPfRigmo("rigmo_oven"));
    EXPECT_EQ(ResourceHelper::AmountOf("20_4_6"), 120);
    // An item without an amount gives 0.
    EXPECT_EQ(ResourceHelper::AmountOf("35_4_9"), 0);
}

TEST(Audio, TheSwitchesAreSeparateAndOutlastTheRun) {
    HeadlessGame game;
    game.Start();
    AudioController::Instance().SetMusic(false);
    AudioController::Instance().PlayMergeSound(12);
    // The effect sounds although music is off, and 12 plays the sound numbered 08.
    EXPECT_THAT(game.audio.effects, testing::ElementsAre("sfx_merge_08"));

    game.Restart();
    auto& audio = AudioController::Instance();
    // The music switch is still off after the restart. The track is remembered all the same and
    // starts when music is switched on below.
    audio.PlayMusic("music_event", true);
    EXPECT_EQ(game.audio.music, "");
    audio.SetSFX(false);
    audio.SetMusic(true);
    audio.PlaySoundGamePlay("sfx_lv_up");
    EXPECT_EQ(game.audio.music, "music_event");
    EXPECT_EQ(game.audio.Count("sfx_lv_up"), 0);
}

TEST(Tips, NeverRepeatAndFollowTheTasks) {
    Dice dice(1);
    const TipList tips{{"a", "b"}, {"a", "b"}, {"x"}, {"x"}};
    // The second argument is the tip shown last. With two tips in the list, leaving it out decides
    // the result whatever the dice say.
    EXPECT_EQ(tips.Pick({}, "a", dice), "b");
    EXPECT_EQ(tips.Pick({}, "b", dice), "a");
    EXPECT_EQ(tips.Pick({"0_1_50"}, "a", dice), "x");
    // Both lists that this stage can draw from hold only x, which was shown last, so there is
    // nothing left to give.
    EXPECT_EQ(tips.Pick({"0_1_33"}, "x", dice), "");
    EXPECT_EQ(TipList().Pick({}, "a", dice), "");
    // Each stage mostly draws its own list, and otherwise its neighbour.
    const TipList stages{{"1", "-"}, {"2", "-"}, {"3", "-"}, {"4", "-"}};
    using Done = std::vector<std::string>;
    // Tasks 0_1_15, 0_1_33 and 0_1_50 each move the player one stage on, and 0_1_14 does not. The
    // neighbour is the next stage, except that the fourth has the third.
    for (const auto& [done, own, other] : {std::tuple{Done{"0_1_15", "0_1_33", "0_1_50"}, "4", "3"},
                                           {Done{"0_1_15", "0_1_33"}, "3", "4"},
                                           {Done{"0_1_15"}, "2", "3"},
                                           {Done{"0_1_14"}, "1", "2"}}) {
        std::map<std::string, int> drawn;
        for (int pick = 0; pick < 1000; ++pick) ++drawn[stages.Pick(done, "", dice)];
        // Of 1000 draws about 700 come from the own list. The spread of such a count is about
        // 14.5, so a margin of 50 is more than three times that.
        EXPECT_NEAR(drawn[own], 700, 50) << own;
        EXPECT_EQ(drawn[own] + drawn[other], 1000) << own;
    }

    HeadlessGame game;
    StartManagersOnly(game, PreparedSave());
    auto& card = Instantiate(BuildTipCard, game.Scene(), Placement{});
    const auto first = game.TextOf("Tip");
    card.InitTip();
    EXPECT_NE(game.TextOf("Tip"), first);
    EXPECT_NE(card.tipImage->sprite, nullptr);
    game.Screenshot("tip");
}

TEST(Analytics, TaskIdsBecomeNumbers) {
    // The last part is padded to three digits: 13 becomes 013, and the leading zero of 01013 is
    // gone. A last part longer than three digits is left out, so 1_1_1234 gives 11. Text that is
    // no task id comes back unchanged.
    EXPECT_EQ(FirebaseServiceController::ConvertTaskID2Number("0_1_13"), "1013");
    EXPECT_EQ(FirebaseServiceController::ConvertTaskID2Number("102_6_1"), "1026001");
    EXPECT_EQ(FirebaseServiceController::ConvertTaskID2Number("1_1_1234"), "11");
    EXPECT_EQ(FirebaseServiceController::ConvertTaskID2Number("no"), "no");
}

}  // namespace
}  // namespace dwellmix
