// The three ways of getting energy.
#include <limits>

#include "platform/scene/widgets/image.h"
#include "progression/popups/buy_energy_controller.h"
#include "tests/progression/home_fixture.h"

namespace dwellmix {
namespace {

// Plays the video service. A reward is paid inside the ShowVideoReward call itself, so no frames
// have to pass, and the quota drops only after the reward callback has returned.
struct ScriptedAds final : Tracked, IAds {
    int quota = 2;
    bool watchedToTheEnd = true;

    AdsSetting GetAdsSettingByName(std::string_view /*name*/) const override { return {.adsCooldown = 60}; }
    int GetRemainQuota(std::string_view /*name*/) const override { return quota; }
    bool HaveRemainQuota(std::string_view /*name*/, bool /*ignoreFB*/) override { return quota > 0; }
    void ShowVideoReward(const std::string& /*name*/, const Tracked& /*owner*/, std::function<void()> onReward,
                         std::function<void()> /*onClosed*/, int /*value*/) override {
        // A video broken off pays nothing and costs no quota.
        if (!watchedToTheEnd) return;
        onReward();
        --quota;
    }
};

class BuyEnergy : public HomeTest {
protected:
    void SetUp() override {
        GameData save = PreparedSave("0_1_2");
        // Just enough for the first two paid refills: 5 + 10.
        save.Gem = 15;
        Start(save);
        Port<IAds>::Bind(ads);
    }

    // Opens the popup first, so it suits a moment when the popup is closed. After a refusal that
    // leaves it open, the cases tap its buttons directly.
    void Choose(const std::string& button) {
        game.Tap("Energy/Plus");
        game.Tap("BuyEnergy/" + button);
    }

    ScriptedAds ads;
};

TEST(EnergyRefillPrice, DoublesUpToTheLimitOfAnInt) {
    constexpr int kLimit = std::numeric_limits<int>::max();
    // The price is 5 * 2^bought, and a negative count is treated as 0. 5 * 2^28 = 1,342,177,280
    // still fits; 5 * 2^29 = 2,684,354,560 would overflow, so the price stays at the limit from 29
    // on.
    const std::pair<int, int> cases[] = {{-1, 5}, {0, 5}, {2, 20}, {28, 1'342'177'280}, {29, kLimit}, {kLimit, kLimit}};
    for (const auto& [bought, price] : cases) EXPECT_EQ(EnergyRefillPrice(bought), price) << bought;
}

TEST_F(BuyEnergy, IsFreeOnceAndThenCostsEverMoreGems) {
    Choose("Refill/Free");
    EXPECT_TRUE(ReadSave().hasClaimFreeEnergy);
    Choose("Buy");
    Choose("Buy");
    EXPECT_EQ(game.TextOf("TopBar/Energy/Amount"), "400");
    EXPECT_EQ(Data().Gem(), 0);

    // With no gems left the third purchase, at 20, leads to the shop and leaves the energy alone.
    Choose("Buy");
    game.Run(0.5);
    EXPECT_EQ(game.TextOf("BuyEnergy/Buy"), "x20");
    EXPECT_THAT(listeners.calls, testing::ElementsAre("shop 6"));
    EXPECT_EQ(Data().Energy(), 400);
    // Three refills were received, but only two count under this event.
    EXPECT_EQ(game.analytics.Count("earn_energy"), 2);
}

TEST_F(BuyEnergy, AVideoPaysOnlyOnlineWatchedAndWithinItsCooldownAndQuota) {
    game.network.online = false;
    Choose("Video");
    EXPECT_EQ(game.TextOf("Toast"), Translate("txt_need_internet"));
    game.network.online = true;
    ads.watchedToTheEnd = false;
    // The popup is still open after the refusal, so Plus isn't tapped again.
    game.Tap("BuyEnergy/Video");
    EXPECT_EQ(Data().Energy(), 100);
    ads.watchedToTheEnd = true;
    game.Tap("BuyEnergy/Video");
    EXPECT_EQ(Data().Energy(), 110);

    Choose("Video");
    EXPECT_EQ(Data().Energy(), 110);
    // The second may or may not have turned by the time the label is read.
    EXPECT_THAT(game.TextOf("BuyEnergy/Video"), testing::AnyOf("01:00", "00:59"));
    EXPECT_EQ(game.TextOf("BuyEnergy/Quota"), "1");
    game.Screenshot("home_energy_cooling");
    // Two seconds beyond the cooldown of 60.
    game.Run(62, 0.1F);
    EXPECT_FALSE(game.Find<Image>("BuyEnergy/Video").grey);
    game.Tap("BuyEnergy/Video");
    EXPECT_EQ(Data().Energy(), 120);

    // Waits out the cooldown once more, so that only the spent quota can refuse the next video.
    game.Run(62, 0.1F);
    Choose("Video");
    EXPECT_EQ(Data().Energy(), 120);
    EXPECT_FALSE(game.IsShown("BuyEnergy/Quota"));
}

}  // namespace
}  // namespace dwellmix
