// A game at home with the ad network stocked, for the tests of the ads.
#pragma once

#include <gmock/gmock.h>

#include "foundation/store/data_controller.h"
#include "foundation/store/player_classify_controller.h"
#include "platform/log.h"
#include "services/ads/ads_controller.h"
#include "tests/support/prepared_save.h"
#include "tests/support/watch_video.h"

namespace dwellmix {

class AdsGame : public testing::Test {
protected:
    /// From this task on the shipped rules allow interstitials.
    static constexpr char kInterstitialTask[] = "0_4_1";
    /// Long enough for the home screen to open, and for the campaigns to arrive.
    static constexpr double kSettleSeconds = 4;

    void Start(const GameData& save = PreparedSave(kInterstitialTask)) {
        game.adNetwork.SetStocked(true);
        StartAtHome(game, save);
        game.Run(kSettleSeconds);
    }
    void Restart(double secondsAway = 0) {
        game.Restart(secondsAway);
        EnterHome(game);
        game.Run(kSettleSeconds);
    }
    static GameData& Save() { return DataController::Instance().GetGameData(); }

    /// Writes "reward" and "close" to `heard`.
    void AskForVideo(const std::string& placement = AdPlacement::Coin) {
        Ads().ShowVideoReward(
            placement, owner, [this] { heard.emplace_back("reward"); }, [this] { heard.emplace_back("close"); }, 7);
    }
    /// Asks often enough to get past the requests that are skipped, and says whether any ad came.
    bool AskForInterstitial() {
        const int skipped = PlayerClassifyController::Instance().GetAdsFullCondition().DecorCount;
        for (int i = 0; i <= skipped; ++i) Ads().ShowInterstitial(InterstitialKind::Decor);
        game.Step();
        return game.IsShown("TestSheet") || game.IsShown("CampaignInterstitial");
    }
    void WaitOutSpacing() { game.Run(PlayerClassifyController::Instance().GetAdsFullCondition().TimeCheck + 1, 1); }

    HeadlessGame game;
    Tracked owner;
    std::vector<std::string> heard;
};

}  // namespace dwellmix
