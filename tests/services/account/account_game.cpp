#include "tests/services/account/account_game.h"

#include <gtest/gtest.h>

#include "foundation/startup/scene_controller.h"
#include "platform/crypto.h"
#include "platform/standin/test_accounts.h"
#include "progression/hud/ui_controller.h"

namespace dwellmix {
namespace {

std::string RecordPath(const StandInServer& cloud, const std::string& user) {
    return cloud.Files().DataPath("database/" + user + ".json");
}

}  // namespace

GameData AccountGame::SaveAfter(std::string_view lastDoneTask, int gold) {
    GameData save = PreparedSave(lastDoneTask);
    save.Gold = gold;
    save.hasClaimLoginReward = 1;
    return save;
}

void AccountGame::StartWith(const GameData& save) {
    WriteSave(save);
    Start();
    WaitForScene(SceneName::Login);
}

void AccountGame::OpenProfile() {
    Tap("Level");
    if (!IsShown("ProfilePage")) Tap("ProfileTab");
}

void AccountGame::AskToLogIn(LoginType provider) {
    // Without a UIController the title screen is showing, and its own LogIn button is tapped
    // directly.
    if (UIController::instance && !IsShown("LogIn")) OpenProfile();
    Tap("LogIn");
    Tap(provider == LoginType::Apple ? "LoginPanel/Apple" : "LoginPanel/Facebook");
    Run(0.5);
}

void AccountGame::LogIn(LoginType provider, const std::string& choice) {
    AskToLogIn(provider);
    if (IsShown("TestSheet")) Tap("TestSheet/" + choice);
    Settle();
}

void AccountGame::Push() {
    GoAway(1);
    Step(5);
}

std::string AccountGame::UserId(LoginType provider, const std::string& account) {
    const char* name = provider == LoginType::Apple ? ProviderToken::kApple : ProviderToken::kFacebook;
    // The provider's name is part of the hash, so "Alex" has a different id with each provider.
    return Sha256Hex(name + account).substr(0, 28);
}

DatabaseClient AccountGame::CloudRecord(const StandInServer& cloud, const std::string& user) {
    // A missing file reads as empty text, which parses to an empty record.
    return DatabaseClient::Parse(ReadFile(RecordPath(cloud, user)).ValueOr(""));
}

// Takes the save by value, so the caller's copy keeps its own userID.
void AccountGame::PutInCloud(const StandInServer& cloud, const std::string& user, GameData save) {
    save.userID = user;
    ASSERT_TRUE(WriteFile(RecordPath(cloud, user), ToJson(DatabaseClient{user, save.SaveTime, save})));
}

}  // namespace dwellmix
