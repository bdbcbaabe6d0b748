// A role that nobody plays answers "no" without a word, so each scene of the shipped game is visited, as a player goes
// through them, to see that the roles its code asks for are played there.
#include <gtest/gtest.h>

#include "board/ports.h"
#include "decoration/ports.h"
#include "events/ports.h"
#include "foundation/startup/scene_controller.h"
#include "progression/hud/ui_controller.h"
#include "progression/ports.h"
#include "tests/support/event_game.h"
#include "tests/support/home_screen.h"

namespace dwellmix {
namespace {

enum Where : unsigned { kTitle = 1, kLoading = 2, kHome = 4, kEvents = 8, kEverywhere = 15 };

struct Role {
    const char* name;
    bool (*isPlayed)();
    unsigned where;
};

template <class R>
bool Played() {
    return Port<R>::IsBound();
}

/// Where each role is asked for and must be played. Elsewhere it is asked for only when there is nothing for it to do:
/// the home's coach by the title's login popup and by an event's level counter, the main board while the save loads.
constexpr Role kRoles[] = {
    {"ICurrentEvent", Played<ICurrentEvent>, kEverywhere},
    {"IAds", Played<IAds>, kEverywhere},
    {"ICloudSave", Played<ICloudSave>, kEverywhere},
    {"IReports", Played<IReports>, kEverywhere},
    {"IReminders", Played<IReminders>, kEverywhere},
    {"IHomeAccount", Played<IHomeAccount>, kEverywhere},
    {"IHud", Played<IHud>, kHome | kEvents},
    {"IBoardInPlay", Played<IBoardInPlay>, kHome | kEvents},
    {"IBoardCoach", Played<IBoardCoach>, kHome | kEvents},
    {"ITaskBadge", Played<ITaskBadge>, kHome | kEvents},
    {"IShopBadge", Played<IShopBadge>, kHome},
    {"IHomeCoach", Played<IHomeCoach>, kHome},
    {"IHomeSettings", Played<IHomeSettings>, kHome},
    {"IHomeShop", Played<IHomeShop>, kHome},
    {"IFreeVideos", Played<IFreeVideos>, kHome},
    {"INoAdsOffer", Played<INoAdsOffer>, kHome},
    {"IHomeEvents", Played<IHomeEvents>, kHome},
    {"ITimedEventPanel", Played<ITimedEventPanel>, kHome},
    {"IDecorationHost", Played<IDecorationHost>, kHome},
    {"IRoomCoach", Played<IRoomCoach>, kHome},
    {"IEventHud", Played<IEventHud>, kEvents},
    {"IEventTaskPanel", Played<IEventTaskPanel>, kEvents},
    {"IEventCoach", Played<IEventCoach>, kEvents},
    {"UIShop", Played<UIShop>, kEvents},
};

void ExpectPlayed(Where where, const char* scene) {
    for (const Role& role : kRoles) {
        EXPECT_TRUE(!(role.where & where) || role.isPlayed()) << "nobody plays " << role.name << " in " << scene;
    }
}

class Ports : public testing::Test {
protected:
    EventGame game;

    void ArriveHome() {
        game.WaitForScene(SceneName::GamePlay);
        UIController::instance->IsShowStarterPack = true;
        WaitForCurtains(game);
        ExpectPlayed(kHome, SceneName::GamePlay);
    }

    void ArriveInEvent(const char* scene) {
        game.WaitForScene(scene);
        ASSERT_TRUE(game.RunUntil([this] { return !game.IsShown("Curtains"); })) << scene;
        ExpectPlayed(kEvents, scene);
    }
};

TEST_F(Ports, EveryRoleThatASceneAsksForIsPlayedThere) {
    game.FurnishInSeason();
    game.Prepare(GameEventDataController::kBakeryEvent);
    WriteSave(game.save);
    game.Start();

    game.WaitForScene(SceneName::Login);
    ExpectPlayed(kTitle, SceneName::Login);
    game.Tap("LoginScreen/Play");
    game.WaitForScene(SceneName::Loading);
    ExpectPlayed(kLoading, SceneName::Loading);
    ArriveHome();

    game.Tap("Right/Event");
    ArriveInEvent(SceneName::GamePlayEvent);
    game.Tap("Hud/Back");
    ArriveHome();

    game.Tap("Right/Season");
    game.Tap("SeasonIntro/Play");
    ArriveInEvent(SceneName::GamePlaySeasonEvent);
}

}  // namespace
}  // namespace dwellmix
