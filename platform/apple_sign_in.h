// Sign in with Apple. Callbacks run on the main thread, never before the call has returned.
#pragma once

#include <functional>
#include <string>

#include "platform/result.h"

namespace dwellmix {

struct AppleIdCredential {
    std::string user;
    /// Both are secrets.
    std::string identityToken;
    std::string authorizationCode;
};

struct AppleLoginOptions {
    bool includeFullName = false;
    bool includeEmail = false;
    /// The identity token vouches for it.
    std::string nonce;
};

enum class CredentialState { Revoked, Authorized, NotFound, Transferred };

/// An error is the name of its code, such as "Canceled", and then its text.
class IAppleSignIn {
public:
    virtual ~IAppleSignIn() = default;

    virtual bool IsCurrentPlatformSupported() const = 0;
    virtual void LoginWithAppleId(const AppleLoginOptions& options,
                                  std::function<void(const Result<AppleIdCredential>&)> done) = 0;
    virtual void GetCredentialState(const std::string& user,
                                    std::function<void(const Result<CredentialState>&)> done) = 0;
};

namespace platform {
IAppleSignIn& AppleSignIn();
}

}  // namespace dwellmix
