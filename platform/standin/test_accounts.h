// The make-believe people whom the login sheets offer, and the tokens with which the stand-in providers vouch for them
// to the stand-in server. Whoever can see a sheet can be either of them, so these tokens prove nothing elsewhere.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace dwellmix {

struct TestAccount {
    /// Also the name of its button on a sheet.
    const char* id;
    const char* name;
    /// Behind its portrait.
    Colour colour;
};

std::span<const TestAccount> TestAccounts();
/// Null when there is none.
const TestAccount* FindTestAccount(std::string_view id);

/// The identity tokens of the stand-in providers: web tokens without a signature, in the form that the cloud's local
/// twin takes as test credentials.
struct ProviderToken {
    static constexpr char kFacebook[] = "facebook.com";
    static constexpr char kApple[] = "apple.com";
    /// Whom the providers vouch to: this game.
    static constexpr char kAudience[] = "com.vantoro.dwellmix";

    /// Null for a text that is no token of the provider for this game.
    const TestAccount* account = nullptr;
    /// What the provider was asked to vouch for; Apple is given the hash of a raw nonce.
    std::string nonce;

    /// Takes the claims as a web token, or as plain JSON.
    static ProviderToken Parse(std::string_view provider, std::string_view text);
    /// Claims `iss`, `aud`, `sub` (the account's id) and `email`, and `nonce` when there is one.
    std::string Text(std::string_view provider) const;
    std::string Email() const;
};

}  // namespace dwellmix
