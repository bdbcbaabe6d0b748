// The headless game with a player who logs in, and a look into the cloud from behind.
#pragma once

#include <string>

#include "foundation/store/stored_progress.h"
#include "services/account/database_client.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {

class AccountGame : public HeadlessGame {
public:
    /// Past the tutorial, with the login reward taken so that nothing covers the home screen.
    static GameData SaveAfter(std::string_view lastDoneTask, int gold);

    /// Starts at the title screen.
    void StartWith(const GameData& save);
    /// From the title screen or the profile, as far as the provider's sheet.
    void AskToLogIn(LoginType provider);
    /// Picks from the sheet, if one comes, and lets the login run to its end.
    void LogIn(LoginType provider, const std::string& choice = "Alex");
    void OpenProfile();
    /// Runs until logins, scene switches and curtains are over.
    void Settle() { Run(6, 0.05F); }
    /// Minimises the game for a moment, which saves and pushes.
    void Push();

    static std::string UserId(LoginType provider, const std::string& account = "Alex");
    static DatabaseClient CloudRecord(const StandInServer& cloud, const std::string& user);
    static void PutInCloud(const StandInServer& cloud, const std::string& user, GameData save);
};

}  // namespace dwellmix
