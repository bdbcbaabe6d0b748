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

struct ProviderToken {
    static constexpr char kFacebook[] = "facebook.com";
    static constexpr char kApple[] = "apple.com";

    /// Null for a text that is no token of the provider.
    const TestAccount* account = nullptr;
    /// What the provider was asked to vouch for.
    std::string nonce;

    static ProviderToken Parse(std::string_view provider, std::string_view text);
    std::string Text(std::string_view provider) const;
};

}  // namespace dwellmix
