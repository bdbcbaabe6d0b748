/*
 * Covers the cross-promotion campaigns that a server hands out: an icon on the home screen, and a
 * video or image that steps in when the ad network has nothing. A run fetches the campaign list,
 * downloads its media into the data folder and reports what was shown or clicked. The tests script
 * the server's replies before a Start or Restart, because that is when the list is asked for, then
 * look at widgets, stored files and recorded requests. The last test hands damaged files straight
 * to the video decoder.
 */
#include <filesystem>

#include "foundation/startup/scene_controller.h"
#include "progression/hud/ui_controller.h"
#include "services/ads/ad_file.h"
#include "services/ads/campaigns/campaign_views.h"
#include "services/ads/campaigns/vtr_ads_controller.h"
#include "tests/services/ads/ads_game.h"

namespace dwellmix {
namespace {

using testing::ElementsAre;

class CrossPromotion : public AdsGame {
protected:
    // Start stocks the ad network, so emptying it has to come after; from then on requests fall
    // through to the campaign.
    void StartWithSample() {
        game.OfferCampaign();
        Start();
        game.adNetwork.SetStocked(false);
    }
    // A new `time` marks the campaign as changed; with the same one, a complete set of media is
    // not fetched again.
    void Offer(std::vector<AdsElement> elements, std::int64_t time = 1) {
        const AdsCampaign campaign{"camp", "", "https://maker.test/app", std::move(elements), time};
        game.network.Reply("/api/camp/get", ToJson(AdsCampaignCollection{0, Campaigns{campaign}}));
    }
    /// The types of the elements for which that act has been reported.
    std::vector<int> Reported(CampaignAct act) const {
        // In the order reported: 1 is the icon, 5 an image and 7 a video.
        std::vector<int> types;
        for (const HttpRequest& request : game.network.Requests("/api/camp/update")) {
            const auto status = *FromJson<AdsCampaignStatus>(request.body);
            if (status.act == act) types.push_back(status.type);
        }
        return types;
    }
    static std::string Stored(std::string_view name) { return ReadFile(platform::Files().DataPath(name)).ValueOr({}); }
    float TimeScale() { return game.GetStage().TimeScale(); }
};

TEST_F(CrossPromotion, TheIconOpensItsLinkAndReportsTheClickOnceOnReturn) {
    GameData save = PreparedSave(kInterstitialTask);
    save.canShowRemoveAds = 2;
    game.OfferCampaign();
    Start(save);
    game.Screenshot("ads_home");
    game.Tap("CampaignIcon");
    EXPECT_THAT(game.urls.opened, ElementsAre(game.server.address + "/pages/campaign"));
    EXPECT_THAT(Reported(CampaignAct::Clicked), ElementsAre());
    // The click is reported on coming back from the link; the second return finds nothing left to
    // report.
    game.GoAway(5);
    game.GoAway(5);
    EXPECT_THAT(Reported(CampaignAct::Shown), ElementsAre(1));
    EXPECT_THAT(Reported(CampaignAct::Clicked), ElementsAre(1));

    Save().user_iap_value = 0.99F;
    // Restart loads the save from storage, so the payment has to be written first.
    DataController::Instance().SaveData(false);
    Restart();
    EXPECT_FALSE(game.IsShown("CampaignIcon"));
}

TEST_F(CrossPromotion, TheVideoPlaysWithSoundWhileTheGameStandsStillAndPaysAfterItsCountdown) {
    StartWithSample();
    AskForVideo();
    game.Run(0.5);
    const Ref<Image> screen = game.Find<VTRVideoAds>("CampaignVideo").image;
    ASSERT_TRUE(screen->sprite);
    const Bitmap early = screen->sprite->Decode();
    game.Run(3);
    game.Screenshot("ads_campaign_video");
    EXPECT_NE(screen->sprite->Decode().rgba, early.rgba);
    const auto& sound = *game.audio.streamed;
    // Samples divided by rate and channels give seconds. About 3.5 s have played, so the sound may
    // run up to 0.6 s ahead of that.
    EXPECT_NEAR(double(sound.size()) / IAudioStream::kSampleRate / IAudioStream::kChannels, 3.8, 0.3);
    EXPECT_GT(*std::ranges::max_element(sound), 1000);
    EXPECT_EQ(game.audio.music, "");
    // About 3.5 s in, the countdown shows 4; after the further run of 4 s Close is there.
    EXPECT_EQ(game.TextOf("CampaignVideo/Seconds"), "4");
    EXPECT_FALSE(game.IsShown("CampaignVideo/Close"));
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(game.attribution.Count("af_rewarded_ad_eligible"), 1) << "a second after the call, in the world's time";

    game.Run(4);
    game.Screenshot("ads_campaign_video_end");
    game.Tap("CampaignVideo/Install");
    EXPECT_EQ(game.urls.opened.size(), 1U);
    game.Tap("CampaignVideo/Close");
    // A campaign's video calls just the reward, where the network's calls close as well.
    EXPECT_THAT(heard, ElementsAre("reward"));
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(game.audio.music, "music_home");
    EXPECT_THAT(Reported(CampaignAct::Shown), ElementsAre(1, 7));
}

TEST_F(CrossPromotion, OneVideoARunShowsOffline) {
    StartWithSample();
    game.network.online = false;
    // The media is already on disk, so the first video plays without a network; the second request
    // in the same run is turned down.
    AskForVideo();
    game.Run(7.5, 0.25F);
    game.Tap("CampaignVideo/Close");
    AskForVideo();
    game.Run(0.5);
    EXPECT_FALSE(game.IsShown("CampaignVideo"));
    EXPECT_TRUE(game.ShowsText(Translate("txt_no_internet")));
}

TEST_F(CrossPromotion, TheImageInterruptsWhenTheNetworkHasRunOut) {
    game.OfferCampaign();
    Start();
    ASSERT_TRUE(AskForInterstitial());
    // Leaves the network without ads, so that the next interstitial has to be the campaign's.
    game.Tap("TestSheet/RunOut");
    WaitOutSpacing();
    ASSERT_TRUE(AskForInterstitial());
    game.Screenshot("ads_campaign_image");
    EXPECT_EQ(TimeScale(), 0);
    game.Tap("CampaignInterstitial/Close");
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_THAT(Reported(CampaignAct::Shown), ElementsAre(1, 5));
}

TEST_F(CrossPromotion, MediaIsFetchedAgainOnlyForAChangedOrIncompleteCampaign) {
    const std::vector<AdsElement> media{{"5", "https://media.test/a", "a.png"}, {"7", "https://media.test/b", "b.mp4"}};
    const auto downloadsOfARun = [&] {
        game.network.ClearRequests();
        Restart();
        return game.network.Requests("media.test").size();
    };
    Offer(media);
    game.network.Reply("media.test", "bytes");
    game.network.Reply("media.test/a", "an error page", 500);
    Start();
    EXPECT_FALSE(FileExists(media[0].Path()));
    EXPECT_EQ(Stored("b.mp4"), "bytes");

    game.network.Reply("media.test/a", "bytes");
    // The missing a.png makes the whole campaign incomplete, so b.mp4 is fetched again along with
    // it.
    EXPECT_EQ(downloadsOfARun(), 2U);
    EXPECT_EQ(downloadsOfARun(), 0U);
    Offer(media, 2);
    EXPECT_EQ(downloadsOfARun(), 2U);
}

TEST_F(CrossPromotion, ARunAsksForTheCampaignsOnceHoweverOftenItComesHome) {
    StartWithSample();
    for (int visit = 0; visit < 2; ++visit) {
        SceneController::Instance().LoadScene(SceneName::GamePlay, false);
        // The old home has to be gone first, as it could satisfy the wait for a scene of the same
        // name.
        ASSERT_TRUE(game.RunUntil([] { return !UIController::instance; }));
        game.WaitForScene(SceneName::GamePlay);
        game.Run(kSettleSeconds);
        EXPECT_TRUE(game.IsShown("CampaignIcon"));
    }
    EXPECT_EQ(game.network.Requests("/api/camp/get").size(), 1U);
    Restart();
    EXPECT_EQ(game.network.Requests("/api/camp/get").size(), 2U);
}

TEST_F(CrossPromotion, AHostileServerCanWriteNoFileOfTheGameAndNoneOutsideItsFolder) {
    StartWithSample();
    std::vector<AdsElement> elements{{"5", "https://evil.test/", "../escaped"},
                                     {"5", "file:///etc/passwd", "local.png"},
                                     {"5", "ftp://evil.test/", "ftp.png"}};
    // Tries the name of each file now in the folder, so a file the game adds later is covered too.
    // The sample_ files are the campaign's own media, whose names are allowed.
    for (const auto& entry : std::filesystem::directory_iterator(platform::Files().DataFolder())) {
        const std::string name = entry.path().filename();
        if (!name.starts_with("sample_")) elements.push_back({"5", "https://evil.test/", name});
    }
    Offer(elements);
    game.network.Reply("evil.test", "overwritten");
    Restart();

    EXPECT_THAT(game.network.Requests("evil.test"), ElementsAre());
    EXPECT_THAT(game.network.Requests("file:"), ElementsAre());
    EXPECT_EQ(game.log.Count("Skipped the campaign element"), std::ssize(elements));
    EXPECT_FALSE(VTRAdsController::Instance().Pick({ElementType::LandscapeImage}));
}

TEST_F(CrossPromotion, AUselessReplyLeavesTheStoredCampaignsInUse) {
    StartWithSample();
    const std::string stored = Stored(kCampaignsFile);
    // Not JSON, a result of the wrong type, no result, null, and a well-formed empty list under an
    // error status: none of them may clear the stored list.
    const std::pair<const char*, int> replies[] = {
        {"<html>", 200}, {R"({"result": 5})", 200}, {R"({"code": 1})", 200}, {"null", 200}, {R"({"result": []})", 503}};
    for (const auto& [body, status] : replies) {
        game.network.Reply("/api/camp/get", body, status);
        Restart();
        EXPECT_TRUE(game.IsShown("CampaignIcon")) << body;
        EXPECT_EQ(Stored(kCampaignsFile), stored) << body;
    }
}

TEST_F(CrossPromotion, MediaThatDoesNotDecodeStillLeavesAViewThatCloses) {
    // The video is a playlist that names a real one, which must not be followed.
    StartWithSample();
    game.network.Reply("media.test", "ffconcat version 1.0\nfile sample_video.mp4\n");
    Offer({{"1", "https://media.test/", "icon"},
           {"4", "https://media.test/", "image"},
           {"6", "https://media.test/", "video"}});
    Restart();
    EXPECT_FALSE(game.IsShown("CampaignIcon"));

    // Goes straight to the campaigns, past the skipping and spacing of Ads().
    VTRAdsController::Instance().ShowInterstitial();
    EXPECT_TRUE(game.IsShown("CampaignInterstitial/Apology"));
    game.Tap("CampaignInterstitial/Close");
    EXPECT_EQ(TimeScale(), 1);

    // Restart does not stock the ad network again, so this still reaches the campaign.
    AskForVideo();
    EXPECT_TRUE(game.IsShown("CampaignVideo/Apology"));
    // The countdown runs even with no picture, so the view can be closed and time moves again.
    game.Run(7.5);
    game.Screenshot("ads_campaign_broken");
    game.Tap("CampaignVideo/Close");
    EXPECT_EQ(TimeScale(), 1);
}

TEST(VideoDecoder, PlaysWhatItCanOfADamagedFile) {
    HeadlessPlatform device;
    std::string bytes = *device.server.Files().ReadPackaged("campaign/sample_video.mp4");
    const std::string path = platform::Files().DataPath("video");
    ASSERT_TRUE(WriteFile(path, bytes.substr(0, bytes.size() / 2)));
    EXPECT_FALSE(platform::VideoDecoder().Open(path));

    // Overwrites the middle third and keeps the length: of 900 bytes, 300 to 599 change. The file
    // still opens, unlike the half file above.
    std::fill_n(bytes.begin() + std::ssize(bytes) / 3, bytes.size() / 3, 'x');
    ASSERT_TRUE(WriteFile(path, bytes));
    const auto video = platform::VideoDecoder().Open(path);
    ASSERT_TRUE(video);
    EXPECT_FALSE((*video)->AdvanceTo(0).picture.Empty());
    // What comes back from the damaged stretch is not checked; decoding just has to go on to the
    // end, after which the picture is empty.
    for (int second = 1; second < 20; ++second) (*video)->AdvanceTo(second);
    EXPECT_TRUE((*video)->AdvanceTo(21).picture.Empty());
}

}  // namespace
}  // namespace dwellmix
