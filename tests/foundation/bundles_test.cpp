#include <gmock/gmock.h>

#include "foundation/assets/download_all_layout.h"
#include "foundation/assets/haulcraft.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/scene/instantiate.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {
namespace {

constexpr char kRoom[] = "room_0_1";
constexpr char kRoomAddress[] = "/r07/Android/room_0_1";

class Bundles : public testing::Test {
protected:
    Bundles() {
        StartManagersOnly(game, PreparedSave());
        game.Run(0.2);
    }

    /// "loaded", or the error.
    std::string Load(const std::string& name = kRoom) {
        std::string answer;
        const auto load = Haulcraft::Instance().LoadBundle(
            Haulcraft::CombineForceDownLink(name), name, [&](auto) { answer += "loaded"; },
            [&](const std::string& error) { answer += error; }, true);
        EXPECT_TRUE(game.RunUntil([&] { return load.IsDone(); }, 400));
        EXPECT_FALSE(Haulcraft::Instance().IsDownloading(name));
        return answer;
    }
    void Unload() {
        Haulcraft::Instance().UnloadBundle(kRoom, 0);
        game.Step(2);
    }
    void ListAnotherVersion() {
        Haulcraft::Instance().InitDefaultVersion(R"({"bundles":[{"bundleName":"room_0_1","version":99,"crc":1}]})");
    }
    static std::string StoredPath() { return platform::Files().DataPath("Vtrkettle/room_0_1.stow"); }
    int Downloads() const { return int(game.network.Requests(kRoomAddress).size()); }

    HeadlessGame game;
};

TEST_F(Bundles, ACurrentCopyIsDownloadedOnce) {
    Haulcraft::Instance().LoadBundle("", kRoom, {}, {}, false);
    EXPECT_EQ(Load(), "loaded");
    Unload();
    EXPECT_EQ(Load(), "loaded");
    EXPECT_EQ(Downloads(), 1);
}

TEST_F(Bundles, ABadDownloadLeavesTheOldCopyWhole) {
    ASSERT_EQ(Load(), "loaded");
    const auto good = *ReadFile(StoredPath());
    Unload();
    ListAnotherVersion();
    const std::function<void()> mishaps[] = {
        [&] { game.network.Reply(kRoomAddress, "<h1>Not found</h1>", 404); },
        [&] { game.network.Reply(kRoomAddress, good.substr(0, good.size() / 2)); },
        [&] { game.network.Fail(kRoomAddress); },
        [&] { game.network.Delay(kRoomAddress, 1000); },
    };
    for (const auto& mishap : mishaps) {
        game.network.ClearScripts();
        mishap();
        EXPECT_THAT(Load(), testing::Not(testing::AnyOf("loaded", "")));
        EXPECT_TRUE(*ReadFile(StoredPath()) == good);
    }
    Haulcraft::Instance().hasInternet = false;
    EXPECT_EQ(Load(), "loaded");
}

TEST_F(Bundles, ADamagedCopyIsDroppedAndFetchedAgain) {
    ASSERT_EQ(Load(), "loaded");
    Unload();
    ASSERT_TRUE(WriteFile(StoredPath(), "rubbish"));
    EXPECT_NE(Load(), "loaded");
    EXPECT_EQ(Load(), "loaded");
}

TEST_F(Bundles, NothingIsStoredOfflineOrUnderAnUnsafeName) {
    game.network.ClearRequests();
    EXPECT_THAT(Load("../data"), testing::HasSubstr("plain file name"));
    EXPECT_TRUE(game.network.Requests().empty());

    game.network.Reply("unlisted", "<h1>Sign in to this network</h1>");
    EXPECT_NE(Load("unlisted"), "loaded");
    EXPECT_FALSE(Haulcraft::HasPredownload("unlisted"));

    game.network.online = false;
    Haulcraft::Instance().hasInternet = false;
    EXPECT_EQ(Load(), "You Need Internet to download it");
}

TEST_F(Bundles, TheFallbackSiteAnswersForTheFirstProbe) {
    game.SetSettings(R"({"probeUrl":"http://probe.invalid"})");
    game.network.Fail("probe.invalid");
    std::vector<bool> answers;
    Haulcraft::Instance().CheckInternetConnection([&](bool online) { answers.push_back(online); });
    game.Run(1);
    EXPECT_THAT(answers, testing::ElementsAre(true));
}

TEST_F(Bundles, DownloadingEverythingCountsOnlyWhenEverythingArrives) {
    auto& panel = Instantiate(BuildDownloadAll, game.Scene());
    game.network.Fail(kRoomAddress);
    for (const int ignoresVersions : {0, 1}) {
        panel.DownloadAllAsset();
        game.Run(2);
        game.Screenshot("download_all");
        ASSERT_TRUE(game.RunUntil([&] { return !game.IsShown(panel); }));
        EXPECT_EQ(platform::Prefs().GetInt("IgnoreRedownLoad"), ignoresVersions);
        game.network.ClearScripts();
    }

    game.Restart();
    game.WaitForScene("Login");
    game.Run(0.2);
    ListAnotherVersion();
    EXPECT_EQ(Load(), "loaded");
}

}  // namespace
}  // namespace dwellmix
