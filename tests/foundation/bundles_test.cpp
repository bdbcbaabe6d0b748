/*
 * Checks how asset bundles are downloaded, verified, stored and loaded through Haulcraft, with the
 * network scripted by each test. Most tests work with the single bundle room_0_1 and judge by the
 * answer of Load, the number of requests and the stored file. Replies and version lists have to be
 * set before the load they should affect, and a loaded bundle is unloaded first where a test wants
 * the stored copy to be used again.
 */
#include <gmock/gmock.h>

#include "foundation/assets/download_all_layout.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/assets/load_file_progress.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/scene/instantiate.h"
#include "tests/support/full_disk.h"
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
        // Both callbacks append to one string, so a load that answers twice, or with success and
        // an error, does not compare equal to "loaded".
        std::string answer;
        const auto load = Haulcraft::Instance().LoadBundle(
            Haulcraft::CombineForceDownLink(name), name, [&](auto) { answer += "loaded"; },
            [&](const std::string& error) { answer += error; }, true);
        // The limit of 400 is shorter than the delay of 1000 scripted by one test, so a load has
        // to give up by itself. Success or not, the name must no longer count as downloading.
        EXPECT_TRUE(game.RunUntil([&] { return load.IsDone(); }, 400));
        EXPECT_FALSE(Haulcraft::Instance().IsDownloading(name));
        return answer;
    }
    void Unload() {
        Haulcraft::Instance().UnloadBundle(kRoom, 0);
        game.Step(2);
    }
    // Lists version 99 with a checksum of 1. The stored copy becomes outdated, and the real file
    // does not match that checksum.
    void ListAnotherVersion() {
        Haulcraft::Instance().InitDefaultVersion(R"({"bundles":[{"bundleName":"room_0_1","version":99,"crc":1}]})");
    }
    static std::string StoredPath() { return platform::Files().DataPath("Vtrkettle/room_0_1.stow"); }
    int Downloads() const { return int(game.network.Requests(kRoomAddress).size()); }

    HeadlessGame game;
};

TEST_F(Bundles, ACurrentCopyIsDownloadedOnce) {
    // This load takes no callbacks and is still running when the next one asks for the same
    // bundle. Together with the load from the store after unloading, three loads cost one request.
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
    std::optional<FullDisk> full;
    const std::function<void()> mishaps[] = {
        [&] { game.network.Reply(kRoomAddress, "<h1>Not found</h1>", 404); },
        [&] { game.network.Reply(kRoomAddress, good.substr(0, good.size() / 2)); },
        [&] { game.network.Fail(kRoomAddress); },
        [&] { game.network.Delay(kRoomAddress, 1000); },
        [&] { full.emplace(); },
    };
    // Five ways to fail: an error page, half a file, a broken connection, a reply that comes too
    // late and a full disk. Clearing the scripts keeps one mishap from leaking into the next, and
    // after each the stored bytes must be the old ones.
    for (const auto& mishap : mishaps) {
        game.network.ClearScripts();
        mishap();
        EXPECT_THAT(Load(), testing::Not(testing::AnyOf("loaded", "")));
        full.reset();
        EXPECT_TRUE(*ReadFile(StoredPath()) == good);
    }
    // Offline, the outdated copy is still good enough to load.
    Haulcraft::Instance().hasInternet = false;
    EXPECT_EQ(Load(), "loaded");
}

TEST_F(Bundles, AListKeptFromBeforeAnUpdateDoesNotRefuseTheNewFiles) {
    ListAnotherVersion();
    game.Restart();
    game.WaitForScene("Login");
    game.Run(0.2);
    // Makes sure that the old list with checksum 1 did survive the restart. Without that, the
    // successful load below would prove nothing.
    ASSERT_EQ(Haulcraft::Instance().CRCs().at("Android/room_0_1"), 1U);
    EXPECT_EQ(Load(), "loaded");
    EXPECT_TRUE(Haulcraft::Instance().IsSameVersion(kRoom));
}

TEST_F(Bundles, AnActiveRemoteListOverrulesThePackagedOne) {
    game.SetRemoteValue("BundleVersion", R"({"bundles":[{"bundleName":"room_0_1","version":2,"crc":1}]})");
    // Two starts give the remote value time to arrive and then to be in force. Its checksum of 1
    // does not fit the real file, so the checksum error shows that this list was used.
    for (int run = 0; run < 2; ++run) {
        game.Restart();
        game.WaitForScene("Login");
        game.Run(0.2);
    }
    EXPECT_THAT(Load(), testing::HasSubstr("checksum"));
}

TEST_F(Bundles, ARedownloadReplacesEvenACurrentLoadedCopy) {
    auto& bundles = Haulcraft::Instance();
    ASSERT_EQ(Load(), "loaded");
    const auto first = bundles.GetBundle(kRoom);
    const auto load = bundles.RedownloadBundle("", kRoom, {}, {});
    ASSERT_TRUE(game.RunUntil([&] { return load.IsDone(); }));
    EXPECT_EQ(Downloads(), 2);
    EXPECT_THAT(bundles.GetBundle(kRoom), testing::AllOf(testing::NotNull(), testing::Ne(first)));

    // The bundle is still loaded, yet without its file it no longer counts as the same version.
    RemoveFile(StoredPath());
    EXPECT_FALSE(bundles.IsSameVersion(kRoom));
}

TEST_F(Bundles, TheVersionListCanComeFromItsOwnServer) {
    auto& bundles = Haulcraft::Instance();
    bundles.DictionaryUrl["VersionUrl"] = "http://versions.invalid";
    std::vector<bool> answers;
    // The first reply is a valid list and is taken. The second is a web page and is refused, and
    // version 7 from the first stays in force.
    for (const char* reply : {R"({"bundles":[{"bundleName":"room_0_1","version":7,"crc":1}]})", "<h1>Busy</h1>"}) {
        game.network.Reply("versions.invalid", reply);
        bundles.DownloadVersionList([&](bool taken) { answers.push_back(taken); });
        game.Run(0.2);
    }
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
    EXPECT_EQ(bundles.Versions().at(kRoom), 7U);
    EXPECT_THAT(game.network.Requests("versions.invalid")[0].headers,
                testing::Contains(testing::Pair("Pragma", "no-cache")));
}

TEST_F(Bundles, OnlyAddressesThatAreNotStoredAreResolved) {
    auto& bundles = Haulcraft::Instance();
    platform::Prefs().SetString("URL_known", "kept");
    // Three cases in one call: a bundle name that cannot be resolved stores nothing, an address
    // already stored is kept, and a new one is stored.
    bundles.StartRoutine(bundles.ResolveAddresses({{"absent", "no_such_room"}, {"known", kRoom}, {"new", kRoom}}));
    game.Run(1);
    EXPECT_FALSE(platform::Prefs().HasKey("URL_absent"));
    EXPECT_EQ(platform::Prefs().GetString("URL_known"), "kept");
    EXPECT_THAT(platform::Prefs().GetString("URL_new"), testing::HasSubstr(kRoom));
}

TEST(FileProgress, EndsWithItsRequest) {
    std::promise<std::shared_ptr<IBundle>> opened;
    const LoadFileProgress progress(opened.get_future());
    EXPECT_EQ(progress.GetProgress(), 0);
    // A null bundle also ends the progress, so a failed opening does not leave a loading bar
    // waiting.
    opened.set_value(nullptr);
    EXPECT_EQ(progress.GetProgress(), 1);
}

TEST_F(Bundles, ADamagedCopyIsDroppedAndFetchedAgain) {
    ASSERT_EQ(Load(), "loaded");
    Unload();
    ASSERT_TRUE(WriteFile(StoredPath(), "rubbish"));
    // The load that meets the damaged file reports an error and drops it. The next one finds no
    // copy and downloads again.
    EXPECT_NE(Load(), "loaded");
    EXPECT_EQ(Load(), "loaded");
}

TEST_F(Bundles, NothingIsStoredOfflineOrUnderAnUnsafeName) {
    // Earlier requests are forgotten, so the empty list below shows that the unsafe name was
    // refused before anything was sent.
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
    // One answer is expected: the failure of the first probe must not be reported before the
    // fallback has replied.
    EXPECT_THAT(answers, testing::ElementsAre(true));
}

TEST_F(Bundles, DownloadingEverythingCountsOnlyWhenEverythingArrives) {
    auto& panel = Instantiate(BuildDownloadAll, game.Scene());
    game.network.Fail(kRoomAddress);
    // The first round runs with one bundle failing and must leave the mark at 0. Clearing the
    // scripts lets the second round fetch everything, which sets it to 1. The panel closes in
    // both.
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
    // After a restart the mark still holds, so a list with another version and checksum does not
    // stop the stored copy from loading.
    ListAnotherVersion();
    EXPECT_EQ(Load(), "loaded");
}

}  // namespace
}  // namespace dwellmix
