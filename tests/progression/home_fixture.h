// The home screen, with listeners in the place of the features that plug into it.
#pragma once

#include <gmock/gmock.h>

#include "foundation/store/data_controller.h"
#include "platform/scene/widgets/text.h"
#include "progression/hud/ui_controller.h"
#include "progression/ports.h"
#include "tests/support/home_screen.h"

namespace dwellmix {

// Stands in for the features behind five ports of the home screen and records what it asks of
// them, in order. HomeTest writes a save, starts the game and enters the home screen before it
// binds the listeners, so the calls recorded come after that entry. The flags and the date run the
// other way: the home screen reads them, so a test sets them before the start, switch or tap that
// they are to steer.
struct HomeListeners final : Tracked, IHomeCoach, IHomeSettings, IHomeShop, IHomeEvents, IHomeAccount {
    /// What they were asked to do, in order.
    std::vector<std::string> calls;
    bool shopOpen = false;
    bool tutorialTakesOver = false;
    DateTime seasonEnd;

    void Bind() {
        Port<IHomeCoach>::Bind(*this);
        Port<IHomeSettings>::Bind(*this);
        Port<IHomeShop>::Bind(*this);
        Port<IHomeEvents>::Bind(*this);
        Port<IHomeAccount>::Bind(*this);
    }
    // Matches whole entries, so "login" does not count "login reward".
    int Count(const std::string& call) const { return int(std::ranges::count(calls, call)); }

    // True means that a tutorial has taken over, and the home screen then makes none of its
    // offers.
    bool CheckFirstTutorial() override { return tutorialTakesOver; }
    void BtnPlayTutorial(const std::string& /*text*/) override { calls.emplace_back("point at Play"); }
    void OnOpenRateUs() override { calls.emplace_back("rate us"); }
    bool CanShowShop() const override { return true; }
    bool IsShopOpen() const override { return shopOpen; }
    void OnShow(ShopPage page) override { calls.push_back("shop " + std::to_string(int(page))); }
    void ShowStarterPack() override { calls.emplace_back("starter pack"); }
    void ShowSeasonIntro(SceneObject& /*parent*/) override { calls.emplace_back("season intro"); }
    void OnBtnPlaySeasonEventClick() override { calls.emplace_back("season"); }
    DateTime SeasonEndDate() const override { return seasonEnd; }
    void ShowLoginPopup(SceneObject& /*parent*/) override { calls.emplace_back("login"); }
    void ShowLoginReward(SceneObject& /*parent*/) override { calls.emplace_back("login reward"); }
    void GetFBUserName() override { calls.emplace_back("name"); }
};

class HomeTest : public testing::Test {
protected:
    void Start(const GameData& save) {
        WriteSave(save);
        game.Start();
        Enter();
    }
    // Binding comes before the wait for the curtains, so offers made while they open are recorded
    // too. The starter pack flag is reset there as well, whatever entering did to it.
    void Enter() {
        EnterHome(game);
        listeners.Bind();
        Home().IsShowStarterPack = false;
        WaitForCurtains(game);
    }
    /// A player who has got that far, and has the items of `readyTask` on the board.
    void StartReadyFor(std::string_view lastDoneTask, std::string_view readyTask) {
        GameData save = PreparedSave(lastDoneTask);
        PutItemsFor(save, readyTask);
        Start(save);
    }

    static DataController& Data() { return DataController::Instance(); }
    // The live save of the running game, not the one that was passed to Start.
    static GameData& Save() { return Data().GetGameData(); }
    static UIController& Home() { return *UIController::instance; }

    // Declared before the game and so destroyed after it, which keeps the listeners alive while
    // the game is torn down.
    HomeListeners listeners;
    HeadlessGame game;
};

}  // namespace dwellmix
