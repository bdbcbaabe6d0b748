// Gets an Apple credential for the cloud's sign-in. It shares its object with `DatabaseController`, which takes over.
#pragma once

#include <string>
#include <string_view>

#include "platform/apple_sign_in.h"
#include "platform/scene/component.h"

namespace dwellmix {

class AppleSignInController : public Component {
public:
    /// A preference.
    static constexpr char AppleUserIdKey[] = "AppleUserId";
    /// In the secure storage.
    static constexpr char kTokenKey[] = "AppleUserIdKeyToken";
    static constexpr char kCodeKey[] = "AppleUserIdKeyauthorizationCode";

    /// A raw nonce. Only the cloud gets it; Apple gets its hash.
    static Result<std::string> GenerateRandomString(int length);
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

    void PerformLoginWithAppleIdAndFirebase();
    /// Signs in with the stored credential. The player is asked again when that is revoked, unknown or lost.
    void AttemptQuickLogin();

private:
    /// Without a credential, takes the stored one.
    void PerformFirebaseAuthentication(const AppleIdCredential* appleIdCredential, const std::string& rawNonce,
                                       bool ignoreCheckData);
    void OnCredentialState(const Result<CredentialState>& state);
};

}  // namespace dwellmix
