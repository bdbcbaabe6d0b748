/*
 * Checks the season's battle pass at two levels. The plain tests call the reward, claim and date
 * functions directly. The fixture tests set a clock or prepare an event, enter its scene, tap
 * widgets by path, and read the outcome from labels, live data, the save file and recorded
 * analytics. Within one play-through the steps build on each other, since an earlier claim or
 * level decides what later taps may do.
 */
#include "events/hud/event_rewards.h"
#include "events/pass/pass_rules.h"
#include "events/pass/season_dates.h"
#include "platform/scene/widgets/scroll_view.h"
#include "tests/events/event_screens.h"

namespace dwellmix {
namespace {

TEST(EventRewards, ATaskAndThePassPayTheSameIdEachInItsOwnWay) {
    using enum EventReward::To;
    // The pass is given "500" for each id. 20_4_2 and 35_4_3 pay that amount, but 22_4_2 still
    // pays 6, so there the amount follows from the id.
    const struct {
        const char* id;
        EventReward fromTask, fromPass;
    } cases[] = {
        {"20_4_2", {Counter, 3}, {Counter, 500}},         {"35_4_3", {Counter, 8}, {Counter, 500}},
        {"22_4_2", {Counter, 6}, {Counter, 6}},           {"36_4_3", {Counter, 8}, {Counter, 8}},
        {"1123_4_4", {EventLevel, 20}, {EventLevel, 20}}, {"1223_4_3", {EventLevel, 8}, {HomeQueue, 1}},
        {"1023_4_3", {EventQueue, 1}, {HomeQueue, 1}},    {"22_4_9", {Nowhere, 0}, {Nowhere, 0}},
        {"1123_4_0", {Nowhere, 0}, {Nowhere, 0}},
    };
    for (const auto& [id, fromTask, fromPass] : cases) {
        EXPECT_EQ(ValueOfReward(id), fromTask) << id;
        EXPECT_EQ(ValueOfPassReward({id, "500"}), fromPass) << id;
    }
}

TEST(PassRules, OnlyReachedTracksThatHaveARewardWait) {
    const KeyValue coins{"20_4_1", "5"};
    // Level 1 has a reward on its Free track alone, so the Free claim leaves nothing waiting there
    // although VIP was not claimed.
    const BattlePassElementData ladder[] = {{1, {}, coins}, {2, coins, coins}};
    BattlePassData pass;
    RecordClaim(pass, 1, BPType::Free);
    EXPECT_FALSE(HasUnclaimedReward(pass, ladder, 1));
    RecordClaim(pass, 2, BPType::VIP);
    EXPECT_TRUE(HasUnclaimedReward(pass, ladder, 2));
    RecordClaim(pass, 2, BPType::Free);
    EXPECT_FALSE(HasUnclaimedReward(pass, ladder, 2));
    // Three claims leave two records, because both tracks of level 2 share one.
    EXPECT_EQ(pass.ClaimedDatas.size(), 2U);
}

TEST(SeasonDates, OnlyRealDaysInTheOneFormAreRead) {
    EXPECT_EQ(ParseDate("2028-02-29"), DateTime(2028, 2, 29));
    for (const char* text : {"2027-02-29", "2027-13-01", "25.12.2027", "2027-12-25 noon", "2027-12", "-1-1-1"}) {
        EXPECT_FALSE(ParseDate(text)) << text;
    }
}

class SeasonPassTest : public EventScreens {
protected:
    void OpenPass() {
        Tap("Hud/Pass");
        Run(3);
    }
};

TEST_F(SeasonPassTest, TheSeasonIsEnteredThroughItsIntroAndBothTracksAreClaimed) {
    // Half a minute before noon, midnight of 25 December is 12h 0m 30s away. Seconds are dropped,
    // so the intro shows 0d 12h 0m, and the end on 14 January is 20 days more.
    clock.Set({2027, 12, 24, 11, 59, 30});
    StartInRoom(*this, save);
    EXPECT_EQ(TextOf("Right/Season/Time"), "20d 12h 0m");
    Tap("Right/Season");
    Look("season_intro");
    EXPECT_EQ(TextOf("SeasonIntro/TimeLeft"), "0d 12h 0m");
    Tap("SeasonIntro/Close");
    // Closing the intro does not enter the season, so the button shows it again. Once Play has
    // been used, the button leads straight to the scene, even after a restart.
    Tap("Right/Season");
    Tap("SeasonIntro/Play");
    Arrive(SceneName::GamePlaySeasonEvent);
    Look("season_hud");
    EXPECT_TRUE(IsShown("Pass/Dot"));

    OpenPass();
    Look("season_pass_start");
    Tap("Ladder/2/Free");
    Tap("Ladder/1/VIP");
    EXPECT_EQ(analytics.Count("ssevent_noel"), 0);
    EXPECT_TRUE(IsShown("Pass/Dot"));
    Tap("Ladder/1/Free");
    // The second tap on a claimed reward brings just the message: gold, energy and the "join"
    // record below are counted once.
    Tap("Ladder/1/Free");
    EXPECT_TRUE(ShowsText("Item received"));
    EXPECT_EQ(analytics.Named("ssevent_noel"), (std::vector<RecordedAnalytics::Parameters>{{{"action", "join"}}}));
    EXPECT_EQ(audio.Count("sfx_reward"), 0) << "a claim is heard only as its rewards land";
    EXPECT_FALSE(IsShown("Pass/Dot"));
    // The file already holds the amounts while the rewards are still in flight, so payment does
    // not wait for the landing.
    EXPECT_EQ(ReadSave().Gold, save.Gold + 20);
    EXPECT_EQ(ReadSave().Energy, save.Energy + 40);
    Tap("SeasonPass/Close");
    Run(0.5);
    EXPECT_FALSE(Exists("SeasonPass"));

    Event().EXP = 8;
    DragCell({3, 4}, {3, 3});
    DragCell({3, 3}, {3, 2});
    DragCell({3, 2}, {2, 2});
    DragCell({4, 2}, {2, 2});
    Wait(12);
    TapCell({2, 2}, 2);
    Tap("Hud/Tasks");
    Look("season_tasks");
    Tap("Task_102_6_1/Finish");
    Wait(kFlightSeconds);
    EXPECT_TRUE(IsShown("Pass/Dot")) << "level 2 has rewards";
    Tap("Hud/EventLevel");
    Look("season_level");

    RestartInRoom(60);
    Tap("Right/Season");
    Arrive(SceneName::GamePlaySeasonEvent);
    OpenPass();
    EXPECT_TRUE(IsShown("Ladder/1/VIP/Claimed"));
    Tap("Ladder/2/VIP");
    EXPECT_EQ(Data().Gem, save.Gem + 3);
}

TEST_F(SeasonPassTest, ThePassOpensAtThePlayersLevelAndItsItemsGoHome) {
    auto& event = Prepare(kSeason);
    event.Level = 11;
    event.EXP = 9;
    // With VIP claimed up to level 10, the tap on level 10's VIP adds nothing, and the home queue
    // ends with the one item of the Free track.
    for (int level = 1; level <= 10; ++level) RecordClaim(event.BattlePassData, level, BPType::VIP);
    Open(kSeason);
    OpenPass();
    Look("season_pass");
    EXPECT_EQ(TextOf("SeasonPass/Next"), "12");
    EXPECT_TRUE(IsShown("Ladder/11/Here"));
    EXPECT_TRUE(CanTap("Ladder/11/Free"));
    Tap("Ladder/10/Free");
    Tap("Ladder/10/VIP");
    Look("season_pass_tip");
    EXPECT_TRUE(Event().ListItemInQueue.empty());
    ASSERT_EQ(Data().ListItemInQueue.size(), 1U);
    EXPECT_EQ(Data().ListItemInQueue[0]->ID, "24_6_1");

    const float offset = Find<ScrollView>("Ladder").Offset();
    // The drag ends on a reward that could be claimed. It has to scroll the ladder without
    // counting as a tap there.
    Drag("Ladder/13/Free", "Ladder/11/Free");
    EXPECT_GT(Find<ScrollView>("Ladder").Offset(), offset);
    EXPECT_FALSE(IsClaimed(Event().BattlePassData, 11, BPType::Free));
    Tap("SeasonPass/Close");

    Event().Level = 50;
    SetWindowSize(1440, 1080);
    OpenPass();
    Tap("Ladder/50/Free");
    Look("season_pass_top");
    EXPECT_EQ(TextOf("SeasonPass/Next"), "50");
    // Reading the first record also shows that the earlier claim at level 10 recorded nothing
    // under this name.
    EXPECT_EQ(analytics.Named("ssevent_noel").at(0).at("action"), "complete");
}

TEST_F(SeasonPassTest, CountdownsStopAtZeroAndTheBuiltInSeasonIsOver) {
    // Two minutes remain, less the time spent entering, hence 1m on the pass. The wait of 300
    // seconds then runs past the end.
    clock.Set({2028, 1, 13, 23, 58});
    StartInRoom(*this, save);
    Tap("Right/Season");
    Step(2);
    EXPECT_EQ(TextOf("SeasonIntro/TimeLeft"), "0d 0h 0m");
    Tap("SeasonIntro/Play");
    Arrive(SceneName::GamePlaySeasonEvent);
    OpenPass();
    EXPECT_EQ(TextOf("SeasonPass/TimeLeft"), "0d 0h 1m");
    Wait(300);
    EXPECT_EQ(TextOf("SeasonPass/TimeLeft"), "0d 0h 0m");
    Tap("SeasonPass/Close");
    GoHome();
    EXPECT_FALSE(IsShown("Right/Season"));

    SetSettings(R"({"seasonIntroDate": "", "seasonEndDate": ""})");
    EXPECT_EQ(SeasonIntroDate(), DateTime(2021, 12, 25));
    EXPECT_EQ(SeasonEndDate(), DateTime(2022, 1, 14));
}

}  // namespace
}  // namespace dwellmix
