// Stand-ins for the phone's Facebook login, Sign in with Apple and tracking permission. Each asks on a test sheet, and
// remembers the player's choice, never a token, in the preferences.
#pragma once

#include "platform/apple_sign_in.h"
#include "platform/facebook.h"
#include "platform/tracking_permission.h"

namespace dwellmix {

class StandInFacebook final : public IFacebook {
public:
    bool IsInitialized() const override { return onHideGame_ != nullptr; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
    /// There is nobody to tell.
    void ActivateApp() override {}

    bool IsLoggedIn() const override { return !AccessToken().empty(); }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> done) override;
    void LogOut() override;
    std::string AccessToken() const override;
    WebRequest GraphGet(const std::string& query) override;

private:
    std::function<void(bool)> onHideGame_;
};

class StandInApple final : public IAppleSignIn {
public:
    /// Who last signed in. Emptied, their leave counts as revoked.
    static constexpr char kAccountKey[] = "standin_apple_account";

    bool IsCurrentPlatformSupported() const override { return true; }
    void LoginWithAppleId(const AppleLoginOptions& options,
                          std::function<void(const Result<AppleIdCredential>&)> done) override;
    void GetCredentialState(const std::string& user, std::function<void(const Result<CredentialState>&)> done) override;
};

class StandInTracking final : public ITrackingPermission {
public:
    AuthorizationStatus Status() const override;
    void Request(std::function<void(AuthorizationStatus)> done) override;
    std::string AdvertisingIdentifier() const override;
};

}  // namespace dwellmix
