// The shipped game from its first screen to its last reward, at three short visits a day.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "events/data/event_data_manager.h"
#include "events/pass/battle_pass_data_controller.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "tests/support/player/belongings.h"
#include "tests/support/player/player.h"
#include "tests/support/player/visits.h"
#include "tests/support/prepared_save.h"
#include "tests/support/screen_follower.h"

namespace dwellmix {
namespace {

// A scripted player goes through a whole game on a settable clock, one visit after another, while
// the fixture checks the save and the pace along the way. The main test runs its phases in a fixed
// order: first visit, campaign, season, then the timed events. The phases share one visit counter,
// which NextVisit advances and TimeOfVisit turns into a date near the season's end. Each phase
// starts from the save and the clock that the one before it left behind.
constexpr int kFirstVisit = visits::kFirst;
constexpr int kVisit = visits::kOther;
constexpr auto kVisitHours = visits::kHours;
constexpr int kFewestCampaignDays = 7;
constexpr int kMostCampaignDays = visits::kMostCampaignDays;
constexpr int kDaysBeforeSeasonEnd = visits::kDaysBeforeSeasonEnd;
/// The blue chest's lesson has the player skip its wait.
constexpr int kGemsOfTheLesson = 5;
// A little over one second, so a run of this length crosses a full second whatever fraction it
// starts at.
constexpr double kSecondsToTheNextTick = 1.1;
constexpr int kBakery = GameEventDataController::kBakeryEvent;
constexpr int kSeaside = 2;

DataController& Data() {
    return DataController::Instance();
}
const GameData& Save() {
    return Data().GetGameData();
}
GameEventDataController& TimedEvent() {
    return GameEventDataController::Instance();
}

/// Another game is played by setting the environment variable DWELLMIX_SEED.
std::uint64_t Seed() {
    const char* seed = std::getenv("DWELLMIX_SEED");
    return seed ? std::stoull(seed) : 1;
}

class Playthrough : public testing::Test {
protected:
    // The clock is set before the game starts, so the game begins at visit 0, the moment from
    // which Seconds and Days count.
    Playthrough() {
        game.clock.Set(TimeOfVisit(0));
        game.Start();
        game.WaitForScene(SceneName::Login);
    }

    // Game time since visit 0 began, with the hours between visits included.
    double Seconds() const { return game.clock.Now().Stamp() - TimeOfVisit(0).Stamp(); }
    double Days() const { return Seconds() / kSecondsPerDay; }
    template <class... Values>
    void Note(fmt::format_string<Values...> text, Values&&... values) const {
        fmt::print("day {:4.1f}: {}\n", Days(), fmt::format(text, std::forward<Values>(values)...));
    }

    /// Comes back to a game that was closed, ended in the background, or only minimised, in turn.
    void NextVisit() {
        // The absence is measured from the present clock, not from the last visit's hour. However
        // long that visit ran, the next one begins on its own hour.
        const double away = TimeOfVisit(++visit_).Stamp() - game.clock.Now().Stamp();
        // Visits 1 and 3 close the game, visit 2 pauses and kills it, and visit 4 only sends it
        // away; then the cycle repeats. This branch keeps the same game running, so it has no
        // restart to compare across.
        if (visit_ % 4 == 0) {
            game.GoAway(away);
            game.Run(kSecondsToTheNextTick);
            EXPECT_GE(Data().Energy(), GameData::MAX_ENERGY) << "on day " << Days();
            return;
        }
        // Both are taken out before the game stops, to be compared with what the next start loads.
        const auto belongings = Belongings(Save());
        const int energy = Data().Energy();
        if (visit_ % 4 == 2) {
            game.SetPaused(true);
            game.Kill();
        } else {
            game.Close();
        }
        // The clock moves while no game is running, so the new start meets the whole absence at
        // once.
        game.clock.Advance(away);
        game.Start();
        game.WaitForScene(SceneName::Login);
        EXPECT_THAT(Belongings(Save()), testing::ContainerEq(belongings)) << "on day " << Days();
        // Energy below the maximum must have refilled to it, and energy above it must come back
        // unchanged.
        EXPECT_EQ(Data().Energy(), std::max(energy, GameData::MAX_ENERGY)) << "on day " << Days();
    }

    void PlayFirstVisit() {
        // Zero stands for no finished task yet, so the handler keeps only the first time.
        double firstTaskAt = 0;
        Data().TaskFinished.Connect(Data(), [&](const GameTask&) {
            if (firstTaskAt == 0) firstTaskAt = Seconds();
        });
        player.PlayCampaign(kFirstVisit);
        Note("the first task after {:.0f} s; the first visit ends with {} done and {} energy", firstTaskAt,
             Save().DoneTasks.size(), Data().Energy());
        EXPECT_GT(firstTaskAt, 0);
        EXPECT_LE(firstTaskAt, 2 * kSecondsPerMinute);
        EXPECT_GE(Seconds(), kFirstVisit) << "the energy ran out";
        EXPECT_LE(player.diary.secondsWaited, kSecondsPerMinute) << "the producers ran dry";
    }

    /// A timed event that has tasks left takes the visit; one that is over is claimed.
    bool AttendTimedEvent() {
        // The state is read again after a claim. Claiming alone does not use up the visit: unless
        // another event is running, the caller still gets false and can play something else.
        if (TimedEvent().State() == TimedEventState::Over) ClaimTimedEvent();
        if (TimedEvent().State() != TimedEventState::Running || TimedEvent().GameDataEvent->CurrentTasks.empty())
            return false;
        player.PlayTimedEvent(TimedEvent().EventID(), kVisit);
        if (TimedEvent().GameDataEvent->CurrentTasks.empty()) Note("the event's last task");
        return true;
    }

    void ClaimTimedEvent() {
        // A copy, because its level and tasks are reported after the claim has been made.
        const GameDataEvent event = *TimedEvent().GameDataEvent;
        const int gold = Data().Gold();
        player.ClaimTimedEvent();
        Note("event {} claimed at level {} after {} tasks", event.EventID, event.Level, event.DoneTasks.size());
        EXPECT_THAT(event.CurrentTasks, testing::IsEmpty()) << "three days were too few for event " << event.EventID;
        EXPECT_GT(Data().Gold(), gold);
        claimedEvents.push_back(event.EventID);
    }

    void PlayCampaign() {
        int visits = 1;
        // The limit on days ends the loop for a player who is stuck; the task count below then
        // tells that the campaign was not finished.
        while (!Save().CurrentTasks.empty() && Days() <= kMostCampaignDays) {
            NextVisit();
            if (AttendTimedEvent()) continue;
            player.PlayCampaign(kVisit);
            ++visits;
        }
        // Visits spent on timed events are left out, while the first visit is counted from the
        // start. At three visits a day, 24 visits make 8.0 days, which is above the minimum of 7.
        const double ownDays = double(visits) / kVisitHours.size();
        Note("the campaign at level {}, after {:.1f} days of its own", Data().Level(), ownDays);
        ASSERT_EQ(Save().DoneTasks.size(), Data().ListGameTasksData.size());
        EXPECT_GE(ownDays, kFewestCampaignDays);
        EXPECT_LE(Days(), kMostCampaignDays);
        for (const int house : {0, 1}) EXPECT_TRUE(Data().GetInGameDecoHouse(house).IsFinish()) << house;
        game.Screenshot("playthrough_last_room");
    }

    void PlaySeason() {
        // Plays at least one visit before looking at the level, and stops when the next visit
        // would no longer fall before the season's end.
        do {
            NextVisit();
            player.PlaySeason(kVisit);
        } while (EventData().LevelEvent() < BattlePassDataController::MAX_BPLEVEL &&
                 TimeOfVisit(visit_ + 1) < SeasonEndDate());
        Note("the season at level {}", EventData().LevelEvent());
        EXPECT_EQ(EventData().LevelEvent(), BattlePassDataController::MAX_BPLEVEL);
        EXPECT_FALSE(BattlePassDataController::instance->CheckCanClaimBPE());
        game.Screenshot("playthrough_pass");
    }

    // The result of AttendTimedEvent does not matter here: once the tasks are done, further visits
    // just let time pass until the event is over and can be claimed.
    void PlayOutTimedEvent() {
        while (TimedEvent().State() != TimedEventState::None) {
            NextVisit();
            AttendTimedEvent();
        }
    }

    // Declared before the player, which is built on it, and so destroyed after it.
    HeadlessGame game{Seed()};
    Player player{game};
    std::vector<int> claimedEvents;

private:
    // With three visits a day, visit 7 falls on day 7 / 3 = 2 at the hour with index 7 % 3 = 1.
    // Days are counted from kDaysBeforeSeasonEnd days ahead of the season's end.
    static DateTime TimeOfVisit(int visit) {
        const int perDay = int(kVisitHours.size());
        const int day = visit / perDay;
        return SeasonEndDate()
            .AddDays(day - kDaysBeforeSeasonEnd)
            .AddSeconds(kVisitHours[visit % perDay] * kSecondsPerHour);
    }

    int visit_ = 0;
};

TEST_F(Playthrough, APlayerWhoNeverPaysFurnishesEveryRoomAndFinishesEveryEvent) {
    PlayFirstVisit();
    // An ASSERT leaves only the function it stands in, so this wrapper is what keeps the season
    // from being played after an unfinished campaign.
    ASSERT_NO_FATAL_FAILURE(PlayCampaign());
    PlaySeason();
    PlayOutTimedEvent();
    // No timed event is left once the call before returns, and the clock has not moved since, so
    // this one is played within the same visit.
    player.PlayTimedEvent(kSeaside, kVisit);
    PlayOutTimedEvent();

    const Diary& diary = player.diary;
    Note("{} moves, {} items sold, {} gems spent, {:.0f} s waited", diary.moves, diary.itemsSold, diary.gemsSpent,
         diary.secondsWaited);
    EXPECT_EQ(diary.ignoredDrags, 0);
    // Checks the order too, and that neither event was claimed twice.
    EXPECT_THAT(claimedEvents, testing::ElementsAre(kBakery, kSeaside));
    EXPECT_LE(diary.gemsSpent, kGemsOfTheLesson);
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

// Killed in the middle of the first lessons, the game comes back in the room. The next lesson leads to the board, and
// the one after it back to the room, where nothing but finishing the first task is let through.
TEST(PlayerAfterARestart, FinishesTheFirstTaskThatTheLessonsTakeItBackToTheRoomFor) {
    HeadlessGame game;
    game.Start();
    EnterHome(game);
    ScreenFollower(game).FollowUntil([] { return Data().IsDoneTutorial("0006_2"); });
    game.Kill();
    game.Start();
    game.WaitForScene(SceneName::Login);

    // Made only after the restart, so this player meets the half-done lessons without having seen
    // the earlier ones.
    Player player(game);
    player.PlayCampaign(kSecondsPerMinute);
    EXPECT_TRUE(Data().IsDoneTask("0_1_1"));
}

}  // namespace
}  // namespace dwellmix
