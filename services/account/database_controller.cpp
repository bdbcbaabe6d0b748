/*
 * Runs a login from the first request to the choice between two saves, and pushes later saves to
 * the cloud. The state of one attempt lives in `login_`. Answers that arrive set flags there, and
 * `OnUpdate` acts on them, one step a frame. A successful attempt goes through the provider,
 * `SignInToCloud`, `LookForRecord`, `PullRecord` when a record exists, and `Reconcile`. `EndLogin`
 * destroys `login_`, so nothing may use it afterwards.
 */
#include "services/account/database_controller.h"

#include <utility>

#include "foundation/assets/haulcraft.h"
#include "foundation/clock/global_timer.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/stored_progress.h"
#include "platform/facebook.h"
#include "platform/files.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/scene/stage.h"
#include "progression/level/panel_level_controller.h"
#include "progression/level/profile_pic_controller.h"
#include "progression/popups/in_game_notification.h"
#include "services/account/apple_sign_in_controller.h"

namespace dwellmix {
namespace {

GameData& Save() {
    return DataController::Instance().GetGameData();
}

void ActivateFacebook() {
    // Asked here as well because this is also the callback of `Init`, which can return without
    // having succeeded.
    if (!platform::Facebook().IsInitialized()) return LogWarning("Failed to Initialize the Facebook SDK");
    platform::Facebook().ActivateApp();
}

/// Loading reads the file, which would drop all that was played since the last save.
void Reload() {
    DataController::Instance().WriteSaveFile();
    DataController::Instance().LoadData();
}

}  // namespace

void DatabaseController::OnCreate() {
    AppleSignInController = Object().Get<dwellmix::AppleSignInController>();
    if (platform::Facebook().IsInitialized()) return ActivateFacebook();
    // The second callback stops game time while Facebook covers the game and starts it again
    // afterwards.
    platform::Facebook().Init(ActivateFacebook,
                              [](bool isGameShown) { Stage::Current().SetTimeScale(isGameShown ? 1 : 0); });
}

void DatabaseController::SetUpFirebaseAuth() {
    // Until this call `auth` is null: `PostData` then sends nothing and `SignInToCloud` reports a
    // failure.
    auth = &platform::Cloud();
    countLogin = 0;
}

void DatabaseController::PostData(std::string_view saveJson) {
    const CloudUser* user = auth ? auth->CurrentUser() : nullptr;
    // Under the overlay the cloud copy is about to be compared, and may be the better one.
    if (!IsLoggedIn() || !user || Save().userID != user->UserId || activeLoadingPanel) return;
    auth->Write(user->UserId, DatabaseClient::Write(user->UserId, Save().SaveTime, saveJson));
}

void DatabaseController::CheckSilentLogin() {
    // Offline, the method returns before it sets the flag, so a later call can still try.
    if (ignoreCheckSilent || !Haulcraft::Instance().hasInternet) return;
    if (StoredLoginType() == LoginType::Apple) QuickLoginWithAppleID();
    if (StoredLoginType() == LoginType::Facebook) LoginWithFaceBook(false, true);
    ignoreCheckSilent = true;
}

void DatabaseController::BeginLogin(bool ignoreCheckData) {
    login_ = std::make_unique<Login>();
    login_->ignoreCheckData = ignoreCheckData;
    // Drops what an earlier attempt downloaded. An empty envelope cannot win in `CloudSaveWins`,
    // so a failed download leaves the local save in place.
    data = {};
    if (!ignoreCheckData) DataController::Instance().WriteSaveFile();
}

void DatabaseController::LoginWithFaceBook(bool irgnoreCheckInternet, bool ignoreCheckData) {
    // A second request during a Facebook login is ignored; a login of the other kind is replaced.
    if (login_ && login_->isLoginFb) return;
    BeginLogin(ignoreCheckData);
    StartFacebookLogin(irgnoreCheckInternet);
}

void DatabaseController::StartFacebookLogin(bool irgnoreCheckInternet) {
    login_->isLoginFb = true;
    // True relies on the last known connection state instead of probing again.
    if (irgnoreCheckInternet) return OnProbed(Haulcraft::Instance().hasInternet);
    Haulcraft::Instance().CheckInternetConnectionGoogle(DuringLogin([this](bool online) { OnProbed(online); }));
}

void DatabaseController::OnProbed(bool online) {
    if (!online) {
        EndLogin(false);
        return Port<IHud>::IsBound() ? Hud().ShowInGameNotification(Translate("txt_no_internet"))
                                     : Tell("txt_no_internet");
    }
    if (!login_->ignoreCheckData) {
        SpawnLoadingOverlay();
        // The player's own login makes the silent one needless.
        ignoreCheckSilent = true;
    }
    if (platform::Facebook().IsLoggedIn()) return OnFacebookAnswered();
    // The player asked for nothing, so no sheet may ask them.
    if (login_->ignoreCheckData) {
        LogWarning("The silent login has no Facebook account to log in with");
        return GiveUpLogin();
    }
    platform::Facebook().LogInWithReadPermissions({"public_profile"}, DuringLogin([this] { OnFacebookAnswered(); }));
}

void DatabaseController::OnFacebookAnswered() {
    // The answer carries no result, so a cancelled sheet shows only in this state.
    if (!platform::Facebook().IsLoggedIn()) return GiveUpLogin();
    MarkLoggedIn(LoginType::Facebook);
    SignInToCloud(CloudCredential::Facebook(platform::Facebook().AccessToken()), [this](const auto& user) {
        if (user) return LookForRecord(user->UserId);
        LogWarning("The cloud sign-in failed: {}", user.Error());
        // Left to `OnUpdate`, because `OnTokenExpired` may reload and that has to wait for a scene
        // switch to finish.
        login_->isTokenExpired = true;
    });
}

// Should the game end before the saves are compared, the next run is logged in, and would push a bound save unseen.
void DatabaseController::MarkLoggedIn(LoginType type) {
    // Takes the account id out of the save, and out of its file, until the comparison; without it
    // `PostData` sends nothing. A silent login keeps its binding.
    if (!login_->ignoreCheckData && Save().userID) {
        login_->heldBinding = std::exchange(Save().userID, std::nullopt);
        DataController::Instance().WriteSaveFile();
    }
    StoreLoginType(type);
}

void DatabaseController::RestoreBinding() {
    if (login_->heldBinding) Save().userID = std::exchange(login_->heldBinding, std::nullopt);
}

void DatabaseController::OnTokenExpired() {
    // Without a stored type the next run does not try a silent login with an account that has just
    // failed.
    platform::Prefs().DeleteKey(kLoginTypeKey);
    platform::Prefs().Save();
    // Must come before `EndLogin`, which destroys the held id along with `login_`.
    RestoreBinding();
    // The first failure raises the count from 0 to 1 and tries again; the next one finds 1, tells
    // the player and ends.
    if (countLogin > 0) {
        Tell("txt_login_failed");
        return EndLogin(true);
    }
    ++countLogin;
    // The retry is of the same kind: a player who asked to log in is still owed the comparison of the saves.
    StartFacebookLogin(false);
}

void DatabaseController::LoginWithAppleID() {
    ignoreCheckSilent = true;
    AppleSignInController->PerformLoginWithAppleIdAndFirebase();
}

void DatabaseController::QuickLoginWithAppleID() {
    AppleSignInController->AttemptQuickLogin();
}

void DatabaseController::AuthAppleIDCallBack(const Result<CloudUser>& task, bool ignoreCheckData) {
    if (task) {
        LogInfo("Firebase auth complete : {}", task->Email);
        return LookForRecord(task->UserId);
    }
    const CloudUser* user = auth ? auth->CurrentUser() : nullptr;
    LogWarning("Firebase auth failed : {} ({})", user ? user->UserId : "", task.Error());
    if (!ignoreCheckData) Tell("txt_login_failed");
    EndLogin(false);
}

void DatabaseController::SignInToCloud(const CloudCredential& credential,
                                       std::function<void(const Result<CloudUser>&)> done) const {
    // Calls `done` directly, before this method returns, so a caller must be ready for the answer
    // at once.
    if (!auth) return done(Failure{"the cloud services are not available"});
    auth->SignIn(credential, DuringLogin(std::move(done)));
}

void DatabaseController::LookForRecord(const std::string& user) {
    // Stored before the read, because the steps that follow take the account id from `login_`.
    login_->user = user;
    auth->Read(user, DuringLogin([this](const Reading& record) { OnRecordLookedFor(record); }));
}

void DatabaseController::OnRecordLookedFor(const Reading& record) {
    // A silent login whose save is already bound to this account has nothing to compare, whether
    // or not the read succeeded.
    if (login_->ignoreCheckData && Save().userID == login_->user) return EndLogin(false);
    if (!record) {
        LogWarning("Get data firebase fail : True ({})", record.Error());
        // With `data` still empty, `Reconcile` keeps the local save but does not bind it to the
        // account.
        login_->readFailed = login_->dataReady = true;
        return;
    }
    // An Apple login counts only once the cloud could be read; a Facebook login was marked before
    // its cloud sign-in.
    if (!login_->isLoginFb) {
        LogInfo("Get data firebase IsCompleted : {}", login_->user);
        MarkLoggedIn(LoginType::Apple);
    }
    if (!*record) LogInfo("isNoServerData");
    (*record ? login_->pulldata : login_->isNoServerData) = true;
}

void DatabaseController::OnUpdate(float /*deltaTime*/) {
    // A reload that is asked for during a switch would be dropped, and leave the scene playing a replaced save.
    if (!login_ || SceneController::Instance().IsLoading()) return;
    if (login_->isRefused) return EndLogin(true);
    // Cleared as they are taken, since the retry and the download span many frames and must not
    // start again in each. The two flags below need no clearing, because `Reconcile` ends the
    // login.
    if (std::exchange(login_->isTokenExpired, false)) return OnTokenExpired();
    if (std::exchange(login_->pulldata, false)) return PullRecord();
    if (login_->isNoServerData || login_->dataReady) Reconcile();
}

void DatabaseController::PullRecord() {
    LogInfo("auth.CurrentUser.UserId: {}", login_->user);
    auth->Read(login_->user, DuringLogin([this](const Reading& record) {
                   if (record) {
                       // A record that is gone or cannot be parsed leaves `data` empty without
                       // counting as a failed read, so the local save wins and is bound to the
                       // account.
                       data = DatabaseClient::Parse(record->value_or(""));
                   } else {
                       LogWarning("Cant download player data, use local one ({})", record.Error());
                   }
                   login_->readFailed = !record;
                   login_->dataReady = true;
               }));
}

void DatabaseController::Reconcile() {
    const bool isAskedFor = !login_->ignoreCheckData;
    // Has to come before the comparison, which depends on whether both saves belong to one
    // account.
    RestoreBinding();
    if (CloudSaveWins(data, Save())) return AdoptCloudSave();
    if (!login_->readFailed) {
        // Binds the winning local save to the account, which is what allows `PostData` to send it.
        Save().userID = login_->user;
    } else {
        // Even a save of this account may have been overtaken on another device; the next login compares them.
        if (Save().userID == login_->user) Save().userID.reset();
        if (isAskedFor) Tell("txt_cloud_unreachable");
    }
    DataController::Instance().WriteSaveFile();
    EndLogin(isAskedFor);
}

void DatabaseController::AdoptCloudSave() {
    bool isWritten = false;
    // The handler refers to a local variable and is tied to `login_`, so `EndLogin` has to run
    // before this method returns.
    DataController::Instance().SaveWritten.Connect(*login_, [&isWritten] { isWritten = true; });
    // Uses the id that signed in, whatever the envelope says, so the adopted save is bound to the
    // current account.
    data.ClientID = login_->user;
    ProgressAfterLogin(true);
    // On a full disk the reload has brought back the save that lost, which must not reach the cloud.
    if (!isWritten) Save().userID.reset();
    // No reload is asked for, as `ProgressAfterLogin` has just done one.
    EndLogin(false);
}

void DatabaseController::ProgressAfterLogin(bool writeOver) {
    if (!data.IsEmpty()) {
        if (writeOver) DataController::Instance().SaveData(*data.GameData);
        // Set after `SaveData`, so the id lands on the save now in use, and before `Reload`, which
        // writes it to the file.
        Save().userID = data.ClientID;
    }
    Reload();
}

void DatabaseController::EndLogin(bool reload) {
    login_.reset();
    if (reload) Reload();
    // The overlay goes last, so `PostData` stays blocked while the save is written and loaded
    // again.
    DespawnLoadingOverlay();
}

void DatabaseController::LogOutFacebook() {
    // Ends an attempt still under way first. The save keeps its `userID`, so a later login to the
    // same account compares the two saves by time.
    EndLogin(false);
    platform::Prefs().DeleteKey(kLoginTypeKey);
    platform::Facebook().LogOut();
    RemoveFile(platform::Files().DataPath(ProfilePicController::kFileName));
    platform::Prefs().DeleteKey(PanelLevelController::kUserNameKey);
}

void DatabaseController::SpawnLoadingOverlay() {
    // A retry comes through here again and must not leave a second overlay behind. It also has to
    // precede the flag below, which it clears.
    DespawnLoadingOverlay();
    activeLoadingPanel = Instantiate(loadingPanelPrefab, Object());
    GlobalTimer::Instance().IgnoreSaveData = true;
}

void DatabaseController::DespawnLoadingOverlay() {
    // The pointer is cleared before the object is destroyed, and a call without an overlay only
    // resets the flag.
    if (activeLoadingPanel) std::exchange(activeLoadingPanel, nullptr)->Destroy();
    GlobalTimer::Instance().IgnoreSaveData = false;
}

void DatabaseController::Tell(std::string_view key) const {
    toast->OnShow(Translate(key));
}

}  // namespace dwellmix
