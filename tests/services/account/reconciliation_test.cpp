/*
 * Checks which save survives a login, the one on the device or the one in the cloud, with the
 * parameterised tests run for both providers. The two saves differ in gold, so 111 or 222 at the
 * end tells which one won, while the task ids stand for progress. Tests plant a cloud copy or let
 * a first device push one, log in through the screens, and then look at the disk and the cloud
 * separately, since either could end up with the wrong save. Several disturb the login and push
 * afterwards, because the loser must not overwrite the winner's record.
 */
#include <gtest/gtest.h>

#include "foundation/store/data_controller.h"
#include "platform/desktop/system_info.h"
#include "progression/hud/ui_controller.h"
#include "progression/ports.h"
#include "tests/services/account/account_game.h"
#include "tests/support/full_disk.h"

namespace dwellmix {
namespace {

constexpr int kLocalGold = 111, kCloudGold = 222;
constexpr char kFew[] = "0_1_3", kMore[] = "0_1_5";

enum class Owner { Nobody, Player, Other };

// The rule behind the rows: a save already bound to this account is judged by time, and a tie goes
// to the cloud. An unbound save or one of another account is judged by progress, whatever the
// times say, and a tie goes to the device.
struct Case {
    const char* name;
    Owner localOwner;
    const char* localTask;
    /// Null for no record.
    const char* cloudTask;
    // Added to the local save's time, so -900 makes the cloud's copy the older one.
    int cloudSecondsLater;
    bool cloudWins;
};

// clang-format off
constexpr Case kCases[] = {
    {"no record in the cloud",                 Owner::Nobody, kFew,  nullptr, 0,    false},
    {"new device, cloud further but older",    Owner::Nobody, kFew,  kMore,   -900, true},
    {"new device, as far",                     Owner::Nobody, kFew,  kFew,    900,  false},
    {"new device, further",                    Owner::Nobody, kMore, kFew,    900,  false},
    {"another account's save, cloud further",  Owner::Other,  kFew,  kMore,   -900, true},
    {"another account's save, further",        Owner::Other,  kMore, kFew,    900,  false},
    {"same account, cloud later",              Owner::Player, kMore, kFew,    1,    true},
    {"same account, same time",                Owner::Player, kFew,  kFew,    0,    true},
    {"same account, local later",              Owner::Player, kFew,  kMore,   -1,   false},
};
// clang-format on

class Reconciliation : public testing::TestWithParam<LoginType> {};

TEST_P(Reconciliation, KeepsTheBetterSaveAndBindsIt) {
    const std::string user = AccountGame::UserId(GetParam());
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.name);
        AccountGame game;
        GameData local = AccountGame::SaveAfter(row.localTask, kLocalGold);
        // Moves the local save back far enough that a cloud copy 900 seconds later still lies 100
        // seconds before the prepared time.
        local.SaveTime -= 1000;
        if (row.localOwner != Owner::Nobody) local.userID = row.localOwner == Owner::Player ? user : "somebody";
        if (row.cloudTask) {
            GameData cloud = AccountGame::SaveAfter(row.cloudTask, kCloudGold);
            cloud.SaveTime = local.SaveTime + row.cloudSecondsLater;
            AccountGame::PutInCloud(game.server, user, cloud);
        }
        game.StartWith(local);
        game.LogIn(GetParam());

        EXPECT_EQ(game.Scene().name, "GamePlay");
        EXPECT_EQ(StoredLoginType(), GetParam());
        EXPECT_EQ(DataController::Instance().Gold(), row.cloudWins ? kCloudGold : kLocalGold);
        EXPECT_EQ(ReadSave().Gold, DataController::Instance().Gold());
        EXPECT_EQ(ReadSave().userID, user);
        // The login itself only reads. Writing the winner to the cloud is left to a later push.
        for (const auto& request : game.network.Requests()) EXPECT_NE(request.method, HttpMethod::Put);
    }
}

/// Plays a new game on a second device while some of its requests fail, then again with the server well. False when
/// the run was over before request number `failing`.
bool PlaySecondDevice(StandInServer& cloud, LoginType provider, int failing, bool staysDown) {
    const std::string user = AccountGame::UserId(provider);
    AccountGame game;
    // Both devices talk to the same server, so what one pushes the other can read.
    game.network.UseServer(cloud);
    game.StartWith(AccountGame::SaveAfter("0_1_2", kLocalGold));
    game.Run(1);
    int sent = 0;
    game.network.failsIf = [&](const HttpRequest& request) {
        // Requests to this address are neither counted nor failed, so the numbers cover the other
        // requests alone.
        if (request.url.find("/api/user/") != std::string::npos) return false;
        ++sent;
        // With `failing` at 2, either the second request alone fails or the second and all that
        // follow.
        return staysDown ? sent >= failing : sent == failing;
    };
    game.LogIn(provider);
    EXPECT_FALSE(game.Exists("LoginOverlay"));
    // A login that failed may leave the player at the title screen; playing on from there must not
    // harm the cloud's save either.
    if (game.Scene().name == "Login") game.Tap("LoginScreen/Play");
    game.Settle();
    game.Push();
    // Taken before the failures are lifted, as requests are no longer counted after that.
    const bool hasFailed = sent >= failing;

    game.network.failsIf = nullptr;
    // The server is well again, which is when a wrongly kept local save would get through.
    game.Push();
    EXPECT_EQ(AccountGame::CloudRecord(cloud, user).GameData.value().Gold, kCloudGold);

    game.Restart(60);
    game.Settle();
    // The silent login may have done this already; if not, the player logs in by hand, and the
    // better save must arrive in either case.
    if (!IsLoggedIn()) game.LogIn(provider);
    game.Push();
    EXPECT_EQ(ReadSave().Gold, kCloudGold);
    EXPECT_EQ(AccountGame::CloudRecord(cloud, user).GameData.value().Gold, kCloudGold);
    return hasFailed;
}

TEST_P(Reconciliation, ASecondDeviceNeverLosesTheBetterSaveWhicheverRequestFails) {
    const TempFolder folder;
    // The server keeps its files in a folder of its own, so the record outlives each game that
    // uses it.
    StandInServer cloud(folder.Path(), ProgramFolder() + "/served");
    {
        AccountGame first;
        first.network.UseServer(cloud);
        first.StartWith(AccountGame::SaveAfter(kMore, kCloudGold));
        first.LogIn(GetParam());
        first.Close();
        // All that the database drops comes back as it was.
        EXPECT_EQ(ToJson(AccountGame::CloudRecord(cloud, AccountGame::UserId(GetParam())).GameData),
                  ToJson(ReadSave()));
    }
    for (const bool staysDown : {false, true}) {
        int failing = 1;
        // Moves the failure one request further until a run sends fewer than that. A run of five
        // requests fails at 1 to 5 and stops the loop at 6.
        for (;; ++failing) {
            SCOPED_TRACE(fmt::format("request {} fails{}", failing, staysDown ? ", and all after it" : ""));
            if (!PlaySecondDevice(cloud, GetParam(), failing, staysDown)) break;
        }
        // Guards against a loop that ends early and proves nothing: the count passes 4 only if at
        // least four requests have failed in turn.
        EXPECT_GT(failing, 4) << "the sign-in, both reads and the push must each have had their turn";
    }
}

/// The account's own save, since overtaken on another device.
void StartWithAStaleSave(AccountGame& game, const std::string& user) {
    // The save is bound to the account, yet has less progress than the record that the cloud
    // holds.
    GameData stale = AccountGame::SaveAfter(kFew, kLocalGold);
    stale.userID = user;
    AccountGame::PutInCloud(game.server, user, AccountGame::SaveAfter(kMore, kCloudGold));
    game.StartWith(stale);
}

TEST_P(Reconciliation, AnUnreadCloudCopyIsNotOverwrittenEvenByItsOwnAccountsSave) {
    const std::string user = AccountGame::UserId(GetParam());
    AccountGame game;
    StartWithAStaleSave(game, user);
    int reads = 0;
    game.network.failsIf = [&](const HttpRequest& request) {
        // Counts only requests that name the user, because the right side runs only on a match.
        // The first read succeeds and the second, the download, fails.
        return request.url.find(user) != std::string::npos && ++reads == 2;
    };
    game.LogIn(GetParam());
    game.Push();
    EXPECT_TRUE(game.log.Has("Cant download player data, use local one"));
    EXPECT_EQ(ReadSave().Gold, kLocalGold);

    // The push above must have left the record alone, so this start still finds 222 there and
    // takes it.
    game.Restart();
    game.Settle();
    EXPECT_EQ(ReadSave().Gold, kCloudGold);
}

TEST_P(Reconciliation, ClosingTheGameInTheMiddleOfALoginLeavesTheComparisonToTheNextRun) {
    const std::string user = AccountGame::UserId(GetParam());
    AccountGame game;
    StartWithAStaleSave(game, user);
    game.AskToLogIn(GetParam());
    // Slow answers open a gap between being logged in and having the cloud's copy, and the game is
    // closed inside that gap.
    game.network.latency = 0.5F;
    game.Tap("TestSheet/Alex");
    ASSERT_TRUE(game.RunUntil(IsLoggedIn));
    ASSERT_EQ(ReadSave().Gold, kLocalGold);

    game.Close();
    game.network.latency = 0;
    game.Start();
    game.Settle();
    game.Push();
    EXPECT_EQ(ReadSave().Gold, kCloudGold);
    EXPECT_EQ(AccountGame::CloudRecord(game.server, user).GameData.value().Gold, kCloudGold);
}

TEST_P(Reconciliation, TheSaveThatLostIsNotPushedWhenAFullDiskBringsItBack) {
    AccountGame game;
    StartWithAStaleSave(game, AccountGame::UserId(GetParam()));
    {
        // The disk is full only during the login. By the time of the push it works again, and the
        // old save must still not go to the cloud.
        const FullDisk fullDisk;
        game.LogIn(GetParam());
    }
    ASSERT_TRUE(IsLoggedIn());
    game.Push();
    EXPECT_EQ(AccountGame::CloudRecord(game.server, AccountGame::UserId(GetParam())).GameData.value().Gold, kCloudGold);
}

TEST_P(Reconciliation, ASilentLoginComparesOnlyASaveThatIsNotBound) {
    const std::string user = AccountGame::UserId(GetParam());
    AccountGame game;
    game.StartWith(AccountGame::SaveAfter(kFew, kLocalGold));
    game.LogIn(GetParam());
    Ref<UIController> firstHud;
    // Restarts the game with a change made while it is closed, and returns how many times the save
    // was loaded beyond the one load of a normal start. The log is cleared first so that only this
    // run counts.
    const auto runAgain = [&](const std::function<void()>& meanwhile) {
        game.Close();
        meanwhile();
        game.log.lines.clear();
        game.Start();
        EXPECT_TRUE(game.RunUntil([] { return UIController::instance != nullptr; }));
        firstHud = UIController::instance;
        // Early, so that the answers come while the loading screen is still up.
        HomeAccount().CheckSilentLogin();
        game.Settle();
        EXPECT_FALSE(game.Exists("TestSheet"));
        return std::ranges::count(game.log.lines, "LoadData") - 1;
    };
    const auto cloudGoesFurther = [&] {
        AccountGame::PutInCloud(game.server, user, AccountGame::SaveAfter(kMore, kCloudGold));
    };

    // The save is already bound, so the silent login leaves it in place although the cloud has
    // gone further.
    EXPECT_EQ(runAgain(cloudGoesFurther), 0) << "bound";
    EXPECT_EQ(ReadSave().Gold, kLocalGold);

    // An unbound save that wins needs no reload; it is only bound to the account, as its userID
    // shows.
    EXPECT_EQ(runAgain([&] { WriteSave(AccountGame::SaveAfter("0_1_4", kLocalGold)); }), 0) << "unbound, and better";
    EXPECT_EQ(ReadSave().userID, user);

    const auto saveIsLost = [&] {
        cloudGoesFurther();
        // An unreadable file makes the game begin anew with an unbound save, which loses to the
        // cloud and causes one extra load.
        ASSERT_TRUE(WriteFile(platform::Files().DataPath("data.dat"), "damaged"));
    };
    EXPECT_EQ(runAgain(saveIsLost), 1) << "a new game";
    EXPECT_EQ(ReadSave().Gold, kCloudGold);
    EXPECT_TRUE(game.ShowsText(std::to_string(kCloudGold)));
    // The reference turns null when its object is destroyed, which proves that the home screen was
    // rebuilt and shows no values of the old save.
    EXPECT_FALSE(firstHud) << "the scene that was built on the replaced save must have gone";
}

INSTANTIATE_TEST_SUITE_P(, Reconciliation, testing::Values(LoginType::Facebook, LoginType::Apple),
                         [](const auto& test) { return test.param == LoginType::Apple ? "Apple" : "Facebook"; });

TEST(DatabaseClient, ARecordWithoutASaveCountsAsNone) {
    const HeadlessPlatform platform;
    // Empty text, a bare number, missing fields and a save whose gold has the wrong type. Even
    // where an id is given, it must not survive without a readable save.
    for (const char* json : {"", "7", "{}", R"({"ClientID":"a"})", R"({"ClientID":"a","GameData":{"Gold":[]}})"}) {
        EXPECT_EQ(DatabaseClient::Parse(json).ClientID, "null") << json;
    }
}

}  // namespace
}  // namespace dwellmix
