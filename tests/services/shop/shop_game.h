// A game that stands at home with the shop unlocked.
#pragma once

#include "foundation/store/data_controller.h"
#include "progression/hud/ui_controller.h"
#include "progression/widgets/scroll_controllers.h"
#include "services/shop/shop_controller.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {

class ShopGame : public HeadlessGame {
public:
    static GameData& Save() { return DataController::Instance().GetGameData(); }

    /// Runs until the starter page, which greets every visit, has opened.
    void Arrive(const GameData& save = PreparedSave("0_1_15")) {
        adNetwork.SetStocked(true);
        StartAtHome(*this, save);
        UIController::instance->IsShowStarterPack = false;
        WaitFor("ShopPanel/Starter");
        Run(0.5);
    }

    /// From the starter page to a stall of the main page.
    void Browse(const std::string& stall, const GameData& save = PreparedSave("0_1_15")) {
        Arrive(save);
        Leave();
        Open(stall);
    }

    void Open(const std::string& stall) {
        Tap("ShopButton");
        Run(0.6);
        GoTo(stall);
    }

    void GoTo(const std::string& stall) {
        Tap("Signs/" + stall);
        Glide();
    }

    void Glide() {
        Run(0.2);
        while (Find<ScrollSnapController>("ShopPanel/Stalls").IsGliding()) Step();
    }

    /// Closes the shop without its parting offer of videos.
    void Leave() {
        ShopController::NotePurchase();
        Tap("ShopPanel/Close");
        Run(0.3);
    }

    /// Taps a tile's price, and answers the store.
    void Purchase(const std::string& tile, const std::string& answer = "Buy") {
        Tap(tile + "/Buy");
        Tap("TestSheet/" + answer);
        Step(2);
    }
};

}  // namespace dwellmix
