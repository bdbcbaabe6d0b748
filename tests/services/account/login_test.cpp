#include <gmock/gmock.h>

#include "foundation/clock/global_timer.h"
#include "foundation/store/data_controller.h"
#include "platform/facebook.h"
#include "platform/standin/stand_in_logins.h"
#include "progression/level/profile_pic_controller.h"
#include "services/account/account_alert.h"
#include "services/account/apple_sign_in_controller.h"
#include "services/account/att_panel_controller.h"
#include "services/account/database_controller.h"
#include "tests/services/account/account_game.h"
#include "tests/support/home_screen.h"

namespace dwellmix {
namespace {

using enum LoginType;
using testing::MatchesRegex;

// A piece of the address of the cloud's sign-in request, used to make that request fail or to
// count it.
constexpr char kSignIn[] = "signInWithIdp";

class Login : public testing::Test {
protected:
    // Runs after the test's body while `game` still exists, so its log and files can be searched
    // for tokens. "eyJ" is how an encoded JSON web token begins; the other pieces mark codes,
    // tokens and request parameters.
    ~Login() override {
        for (const char* secret : {"eyJ", "test-code~", "id~", "refresh~", "auth=", "access_token"}) {
            EXPECT_FALSE(game.log.Has(secret)) << secret;
            EXPECT_EQ(ReadFile(platform::Files().DataPath("preferences.json")).ValueOr("").find(secret),
                      std::string::npos);
        }
    }

    // The save of the running game, not the fixture's `save`, which has no effect on the game once
    // it has been written.
    static GameData& Save() { return DataController::Instance().GetGameData(); }
    static bool HasPicture() { return FileExists(platform::Files().DataPath(ProfilePicController::kFileName)); }

    AccountGame game;
    // Tests may change this before they start the game with it.
    GameData save = AccountGame::SaveAfter("0_1_3", 111);
};

TEST(LoginPopup, HidesTheFrameAndCloseButtonOfTheLevelPanelBeneathOnEveryScreen) {
    HeadlessGame game;
    StartInRoom(game, PreparedSave("0_1_2"));
    // The popup has to cover the panel on wide and on squarish windows alike, so the ratios run
    // from 4:3 to 64:27.
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1280, 720}, {2560, 1080}, {1024, 768}}) {
        game.SetWindowSize(width, height);
        game.Tap("TopBar/Level");
        game.Tap("ProfileTab");
        game.Tap("Account/LogIn");
        game.Run(1);
        game.Screenshot(fmt::format("login_over_level_{}x{}", width, height));
        const Rect over = game.Find("LoginPanel/Window").WorldBox();
        const Rect overClose = game.Find("LoginPanel/Close").WorldBox();
        for (const char* part : {"LevelPanel/Window", "LevelPanel/Close"}) {
            const Rect box = game.Find(part).WorldBox();
            // Both corners must lie within the same cover. A part that is half under the window
            // and half under the close button counts as showing.
            const bool hidden = (over.Contains(box.min) && over.Contains(box.max)) ||
                                (overClose.Contains(box.min) && overClose.Contains(box.max));
            EXPECT_TRUE(hidden) << width << "x" << height << ": " << part << " shows beside the login popup";
        }
        // The upper popup goes first, and both must be closed because the next round opens them
        // again.
        game.Tap("LoginPanel/Close");
        game.Run(0.5);
        game.Tap("LevelPanel/Close");
        game.Run(0.5);
    }
}

TEST_F(Login, FacebookGivesTheRewardOnceAndANameAndPictureUntilLoggedOut) {
    // Zero means not yet claimed; the fixture's save has it taken.
    save.hasClaimLoginReward = 0;
    game.StartWith(save);
    game.Screenshot("account_title");
    game.Tap("LogIn");
    game.Run(0.5);
    game.Screenshot("account_login");
    game.Tap("LoginPanel/Facebook");
    game.WaitFor("TestSheet");
    // Game time stands still while the provider's sheet is up.
    EXPECT_EQ(game.GetStage().TimeScale(), 0);
    game.Run(0.5);
    game.Screenshot("account_sheet");
    // Slow answers keep the login unfinished half a second after the choice, so that the overlay
    // and the block on saving can be seen.
    game.network.latency = 0.3F;
    game.Tap("TestSheet/Alex");
    game.Run(0.5);
    EXPECT_TRUE(GlobalTimer::Instance().IgnoreSaveData);
    game.Screenshot("account_overlay");

    game.WaitFor("LoginReward");
    // Closing the reward without claiming it must not use it up: it comes back after a restart,
    // and claiming is what ends it.
    game.Tap("LoginReward/Close");
    game.Run(0.5);
    game.Restart();
    game.WaitFor("LoginReward");
    game.Run(1);
    game.Screenshot("account_reward");
    game.Tap("LoginReward/Claim");
    game.Tap("RewardPanel/Claim");
    EXPECT_EQ(Save().Energy, 200);
    EXPECT_EQ(Save().Gem, 150);

    game.Restart();
    game.Settle();
    EXPECT_FALSE(game.Exists("LoginReward"));
    game.OpenProfile();
    game.Run(1);
    EXPECT_TRUE(game.ShowsText("Alex Tester"));
    EXPECT_TRUE(HasPicture());
    game.Screenshot("account_profile");

    game.Tap("LogOut");
    game.Settle();
    // Forgets the login's own traffic, so any database request found after the push could come
    // only from a player who has logged out.
    game.network.ClearRequests();
    game.Push();
    EXPECT_TRUE(game.network.Requests(".json").empty());
    EXPECT_FALSE(HasPicture());
    EXPECT_FALSE(platform::Prefs().HasKey("fb_user_name"));
    game.Restart();
    game.WaitForScene("Login");
}

TEST_F(Login, EveryWayOutDropsTheOverlayAndKeepsWhatWasPlayed) {
    // `choice` is the button on the sheet, `failing` a piece of the address of the requests that
    // fail, or null for none, and `scene` is where the player ends up.
    struct Case {
        LoginType provider;
        const char* choice;
        const char* failing;
        const char* scene;
    };
    const Case cases[] = {{Facebook, "Cancel", nullptr, "Login"}, {Facebook, "Fail", nullptr, "Login"},
                          {Apple, "Cancel", nullptr, "Login"},    {Apple, "Fail", nullptr, "Login"},
                          {Apple, "Alex", kSignIn, "GamePlay"},   {Apple, "Alex", ".json", "Login"},
                          {Facebook, "Alex", kSignIn, "Login"},   {Facebook, "Alex", "http", "GamePlay"}};
    game.StartWith(save);
    for (const Case& row : cases) {
        SCOPED_TRACE(&row - cases);
        // The last row's failure must be gone before the restart, and this row's is set only once
        // the home screen has settled, so it strikes the login alone.
        game.network.ClearScripts();
        game.Restart();
        EnterHome(game);
        game.Settle();
        if (row.failing) game.network.Fail(row.failing);
        // Gold grows by one in each round, so a value left over from an earlier round cannot pass
        // for this one.
        const int gold = ++Save().Gold;
        DataController::Instance().MarkChanged();
        game.Step();
        const double saveTime = Save().SaveTime;
        game.AskToLogIn(row.provider);
        // By the time the sheet is up the file holds the new gold, with the time of that change.
        // The login must not make the save look newer than it is, since times decide between two
        // saves of one account.
        EXPECT_EQ(ReadSave().Gold, gold);
        EXPECT_EQ(ReadSave().SaveTime, saveTime);
        if (game.IsShown("TestSheet")) game.Tap(std::string("TestSheet/") + row.choice);
        game.Settle();

        EXPECT_EQ(game.Scene().name, row.scene);
        EXPECT_FALSE(game.Exists("LoginOverlay") || GlobalTimer::Instance().IgnoreSaveData || IsLoggedIn());
        EXPECT_EQ(game.GetStage().TimeScale(), 1);
        EXPECT_EQ(Save().Gold, gold);
        // A login that did not finish must leave the save unbound, or a later one would treat it
        // as the account's own.
        EXPECT_FALSE(Save().userID);
    }
}

TEST_F(Login, OfflineSaysSoAndLeavesTheSilentLoginForLater) {
    game.StartWith(save);
    game.network.online = false;
    game.AskToLogIn(Facebook);
    EXPECT_TRUE(game.ShowsText("No internet connection."));
    game.network.online = true;
    game.LogIn(Facebook);

    game.network.online = false;
    game.Restart();
    game.Settle();
    EXPECT_TRUE(IsLoggedIn());
    // The single sign-in request is from the login above. The offline start adds none, yet the
    // player still counts as logged in.
    EXPECT_EQ(game.network.Requests(kSignIn).size(), 1U);
}

TEST_F(Login, TheNextAccountNeverGetsTheLastOnesEnvelope) {
    // Alex's record is the envelope that the first login leaves in memory.
    AccountGame::PutInCloud(game.server, AccountGame::UserId(Facebook), AccountGame::SaveAfter("0_1_5", 222));
    game.StartWith(save);
    game.LogIn(Facebook);
    game.OpenProfile();
    game.Tap("LogOut");
    game.Settle();
    Save().Gold = 333;
    // With a time of 0 this save is older than Alex's envelope, so a comparison by time with that
    // leftover would replace 333 by 222.
    Save().SaveTime = 0;

    // Sam's record cannot be read, so there is nothing of Sam's to compare with. The push that
    // follows must not fill Sam's record either.
    game.network.Fail(".json");
    game.LogIn(Facebook, "Sam");
    game.network.ClearScripts();
    game.Push();
    EXPECT_EQ(Save().Gold, 333);
    EXPECT_TRUE(AccountGame::CloudRecord(game.server, AccountGame::UserId(Facebook, "Sam")).IsEmpty());
}

// Something that gets lost between two runs; `happen` is called while the game is closed.
struct Mishap {
    const char* name;
    LoginType provider;
    std::function<void(AccountGame&)> happen;
};

const Mishap kMishaps[] = {
    {"FacebookForgotTheAccount", Facebook, [](AccountGame&) { platform::Facebook().LogOut(); }},
    {"AppleForgotTheAccount", Apple, [](AccountGame&) { platform::Prefs().DeleteKey(StandInApple::kAccountKey); }},
    {"TheAppleUserIsLost", Apple, [](AccountGame&) { platform::Prefs().DeleteKey("AppleUserId"); }},
    {"TheAppleTokenIsLost", Apple, [](AccountGame& game) { game.keyring.secrets.clear(); }},
};

// GoogleTest finds this by its name and prints the mishap's name instead of the bytes of the
// struct.
void PrintTo(const Mishap& mishap, std::ostream* out) {
    *out << mishap.name;
}

class SilentLogin : public Login, public testing::WithParamInterface<Mishap> {};

TEST_P(SilentLogin, WithNothingToLogInWithAsksNobodyAndTheGameGoesOn) {
    const auto& [name, provider, happen] = GetParam();
    game.StartWith(save);
    game.LogIn(provider);
    game.Push();
    // Reads the record anew at each call. It throws when there is no save in it, so a push has to
    // come first.
    const auto cloudGold = [&, user = AccountGame::UserId(provider)] {
        return AccountGame::CloudRecord(game.server, user).GameData.value().Gold;
    };
    const int gold = cloudGold();
    game.Close();
    happen(game);
    game.Start();
    game.Settle();
    EXPECT_FALSE(game.Exists("TestSheet"));
    // Exactly one line: the silent login gave up once and did not try again.
    EXPECT_EQ(game.log.Count("The silent login has no"), 1);
    EXPECT_TRUE(game.CanTap("Hud/Play"));
    // The game can still be played and saved, but without a login the new gold must not reach the
    // cloud.
    ++Save().Gold;
    game.Push();
    EXPECT_EQ(cloudGold(), gold);
}

// GoogleTest allows only letters, digits and underscores in these names, which is why the mishaps
// are named without spaces.
INSTANTIATE_TEST_SUITE_P(, SilentLogin, testing::ValuesIn(kMishaps),
                         [](const auto& mishap) { return std::string(mishap.param.name); });

TEST_F(Login, AppleLogsOutOnlyWhenThePlayerConfirms) {
    game.StartWith(save);
    game.LogIn(Apple);
    game.OpenProfile();
    game.Tap("LogOutApple");
    game.Run(0.5);
    game.Screenshot("account_log_out");
    game.Tap("LogOutPanel/Stay");
    EXPECT_TRUE(IsLoggedIn());
    game.Tap("LogOutApple");
    game.Tap("LogOutPanel/LogOut");
    game.Run(0.5);
    EXPECT_FALSE(IsLoggedIn());
    EXPECT_TRUE(game.CanTap("LogIn"));
}

TEST_F(Login, TheAccountAlertGoesOnWithTheChosenSave) {
    StartAtHome(game, save);
    game.Settle();
    const GameData cloud = AccountGame::SaveAfter("0_1_5", 2220);
    // Nobody has logged in here, so the envelope that a login would have fetched is filled in by
    // hand before the alert appears.
    DatabaseController::Instance().data = {"someone", cloud.SaveTime, cloud};
    AccountAlert::Spawn(Save(), cloud);
    // Nothing is chosen yet, so this tap must not finish the login, and the alert stays open for
    // the taps below.
    game.Tap("AccountAlert/Continue");
    EXPECT_FALSE(IsLoggedIn());
    game.Tap("AccountAlert/Local");
    // The later choice replaces the earlier one, which is why 2220 is expected at the end.
    game.Tap("AccountAlert/Remote");
    game.Run(0.5);
    game.Screenshot("account_alert");
    game.Tap("AccountAlert/Continue");
    game.Settle();
    EXPECT_EQ(game.Scene().name, "GamePlay");
    EXPECT_EQ(Save().Gold, 2220);
}

TEST_F(Login, ThePopupsThatTheProfileOpensHideItWhole) {
    StartAtHome(game, save);
    game.Settle();
    // The overlap of the two windows equals the panel only if the popup covers all of it. The
    // popup is closed afterwards, so the next step finds the profile.
    const auto expectCovered = [this](const std::string& popup) {
        game.Run(1);
        const Rect panel = game.Find("LevelPanel/Window").WorldBox();
        EXPECT_EQ(game.Find(popup + "/Window").WorldBox().Intersection(panel), panel) << popup;
        game.Screenshot("profile_under_" + popup);
        game.Tap(popup + "/Close");
    };
    game.OpenProfile();
    game.Tap("LogIn");
    expectCovered("LoginPanel");
    game.LogIn(Apple);
    game.OpenProfile();
    game.Tap("LogOutApple");
    expectCovered("LogOutPanel");
}

TEST_F(Login, TheAnswerAboutTrackingIsReportedAndAskedOnce) {
    game.StartEmpty();
    platform::TrackingPermission().Request(ATTPanelController::OnAuthorizationRequestDone);
    game.Tap("TestSheet/Deny");
    // No sheet is answered this time: the remembered answer goes to the callback again, so two
    // equal events are expected.
    platform::TrackingPermission().Request(ATTPanelController::OnAuthorizationRequestDone);
    game.Step();
    const RecordedAnalytics::Parameters selected{{"selected", "1"}};
    EXPECT_THAT(game.analytics.Named("att_DENIED"), testing::ElementsAre(selected, selected));
    EXPECT_TRUE(game.log.Has("AuthorizationStatus: DENIED"));
}

TEST(AppleNonce, IsFreshAndHashedAsTheCloudExpects) {
    const auto make = AppleSignInController::GenerateRandomString;
    EXPECT_THAT(*make(32), MatchesRegex("[0-9A-Za-z._-]{32}"));
    EXPECT_NE(*make(32), *make(32));
    // A length of zero is an error, not an empty nonce.
    EXPECT_EQ(make(0).Error(), "Expected nonce to have positive length");
    // This is the well-known SHA-256 test value for "abc", in lower-case hex.
    EXPECT_EQ(AppleSignInController::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace dwellmix
