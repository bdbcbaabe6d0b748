/*
 * Writes and reads the unsigned identity tokens of two fixed test accounts. `Text` joins a header,
 * the claims and an empty signature with dots; `Parse` undoes that and accepts the claims only if
 * issuer and audience fit. Both get the issuer from the provider's name, so one provider's token
 * is refused for the other.
 */
#include "platform/standin/test_accounts.h"

#include <fmt/core.h>

#include "platform/json.h"
#include "platform/url.h"

namespace dwellmix {
namespace {

constexpr TestAccount kAccounts[] = {{"Alex", "Alex Tester", Colour::Hex(0x4BAEF2)},
                                     {"Sam", "Sam Tester", Colour::Hex(0xFF98B5)}};

struct Header {
    std::string alg;
    std::string typ;

    void Fields(JsonFields& field) {
        field("alg", alg);
        field("typ", typ);
    }
};

struct Claims {
    std::string iss;
    std::string aud;
    std::string sub;
    std::string email;
    std::string nonce;

    void Fields(JsonFields& field) {
        field("iss", iss);
        field("aud", aud);
        field("sub", sub);
        field("email", email);
        // Left out of the JSON when empty, but when reading it must be visited regardless, since
        // it is still empty then.
        if (!field.IsWriting() || !nonce.empty()) field("nonce", nonce);
    }
};

/// Empty for a provider that has no test accounts.
std::string Issuer(std::string_view provider) {
    if (provider == ProviderToken::kApple) return "https://appleid.apple.com";
    if (provider == ProviderToken::kFacebook) return "https://www.facebook.com";
    return {};
}

}  // namespace

std::span<const TestAccount> TestAccounts() {
    return kAccounts;
}

// The id must match exactly: "Sam" is found, "sam" is not.
const TestAccount* FindTestAccount(std::string_view id) {
    for (const TestAccount& account : kAccounts) {
        if (account.id == id) return &account;
    }
    return nullptr;
}

ProviderToken ProviderToken::Parse(std::string_view provider, std::string_view text) {
    std::optional<std::string> json = std::string(text);
    if (!text.starts_with('{')) {
        // With no dot at all, `header` is `npos` and `header + 1` wraps to 0, so the second search
        // fails too and one check covers both.
        const std::size_t header = text.find('.'), payload = text.find('.', header + 1);
        if (payload == text.npos ||
            FromJson<Header>(DecodeBase64Url(text.substr(0, header)).value_or("")).ValueOr({}).alg != "none") {
            return {};
        }
        // In "aa.bb." the dots are at 2 and 5, so 5 - 2 - 1 = 2 characters are taken.
        json = DecodeBase64Url(text.substr(header + 1, payload - header - 1));
    }
    const auto claims = FromJson<Claims>(json.value_or(""));
    // The test for an empty issuer matters: claims without `iss` would otherwise fit an unknown
    // provider.
    if (!claims || Issuer(provider).empty() || claims->iss != Issuer(provider) || claims->aud != kAudience) return {};
    return {FindTestAccount(claims->sub), claims->nonce};
}

// Needs a non-null `account`, as does `Email`. The closing dot must stay, since `Parse` looks for
// two.
std::string ProviderToken::Text(std::string_view provider) const {
    const Claims claims{Issuer(provider), kAudience, account->id, Email(), nonce};
    return fmt::format("{}.{}.", EncodeBase64Url(ToJson(Header{"none", "JWT"})), EncodeBase64Url(ToJson(claims)));
}

std::string ProviderToken::Email() const {
    return account->id + std::string("@example.com");
}

}  // namespace dwellmix
