// Logs the player in, keeps a copy of the save in the cloud, and settles which save goes on after a login.
//
// A save is *bound* to an account, by its `userID`, only once it has been compared with that account's cloud copy, and
// only a bound save is pushed. That is what keeps a new game from overwriting a player's progress.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/ports.h"
#include "foundation/toolkit/manager.h"
#include "platform/cloud_client.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/signal.h"
#include "services/account/database_client.h"

namespace dwellmix {

class AppleSignInController;
class InGameNotification;
enum class LoginType;

class DatabaseController : public Manager<DatabaseController>, public ICloudSave {
public:
    Template loadingPanelPrefab;
    /// For messages where there is no HUD, or where the HUD is about to go.
    Ref<InGameNotification> toast;
    /// What the last login read from the cloud.
    DatabaseClient data;

    void OnCreate() override;
    void OnUpdate(float deltaTime) override;
    /// Only a login has flags to act on.
    Due UpdateDue() const override { return login_ ? Due::NextFrame() : Due::Never(); }
    void SetUpFirebaseAuth() override;
    void PostData(std::string_view saveJson) override;

    // Logging in and out

    /// Once a run, when online.
    void CheckSilentLogin();
    /// With `ignoreCheckData` the login is silent.
    void LoginWithFaceBook(bool irgnoreCheckInternet, bool ignoreCheckData);
    void LoginWithAppleID();
    void QuickLoginWithAppleID();
    /// Whichever the provider. The cloud's sign-in stays.
    void LogOutFacebook();
    /// Binds the save to the account of `data`, after replacing it with that account's if `writeOver`, and reloads.
    void ProgressAfterLogin(bool writeOver);

    /// While it shows, pauses and changes of focus do not save.
    void SpawnLoadingOverlay();
    void DespawnLoadingOverlay();

    // The player's Facebook profile

    void GetFBUserName() { StartRoutine(FetchName()); }
    void GetFacebookProfilePicture() { StartRoutine(FetchPicture()); }

    // For `AppleSignInController`

    /// Takes the place of any login under way.
    void BeginLogin(bool ignoreCheckData);
    /// Makes a callback that does nothing once the present login has ended or been replaced.
    template <class Callback>
    auto DuringLogin(Callback callback) const {
        return WhileAlive(*login_, std::move(callback));
    }
    void SignInToCloud(const CloudCredential& credential, std::function<void(const Result<CloudUser>&)> done) const;
    void AuthAppleIDCallBack(const Result<CloudUser>& task, bool ignoreCheckData);
    /// The provider gave no credential: the login ends, and the save is loaded again.
    void GiveUpLogin() { login_->isRefused = true; }

private:
    /// One attempt. Answers only raise its flags; `OnUpdate` acts on them when no scene switch is running.
    struct Login : Tracked {
        bool isLoginFb = false;
        /// Silent: the player did not ask for it.
        bool ignoreCheckData = false;
        std::string user;
        bool readFailed = false;
        /// The save's `userID`, while the save itself goes without.
        std::optional<std::string> heldBinding;

        bool isRefused = false;
        bool isTokenExpired = false;
        bool isNoServerData = false;
        bool pulldata = false;
        bool dataReady = false;
    };
    using Reading = Result<CloudClient::Snapshot>;

    void StartFacebookLogin(bool irgnoreCheckInternet);
    void OnProbed(bool online);
    void OnFacebookAnswered();
    void OnTokenExpired();
    void MarkLoggedIn(LoginType type);
    void RestoreBinding();
    void LookForRecord(const std::string& user);
    void OnRecordLookedFor(const Reading& record);
    void PullRecord();
    void Reconcile();
    void AdoptCloudSave();
    void EndLogin(bool reload);
    void Tell(std::string_view key) const;

    Routine FetchName();
    Routine FetchPicture();

    Ref<dwellmix::AppleSignInController> AppleSignInController;
    Ref<SceneObject> activeLoadingPanel;
    /// Null until the cloud services have turned out to be available.
    CloudClient* auth = nullptr;
    std::unique_ptr<Login> login_;
    /// This run's silent login is spent.
    bool ignoreCheckSilent = false;
    /// Retries after a failed sign-in with Facebook.
    int countLogin = 0;
};

}  // namespace dwellmix
