/*
 * Stands in for the sign-in and tracking dialogs with test sheets. The chosen account's id, or the
 * tracking answer, goes into the preferences, and later questions are answered from there, so a
 * choice outlasts the run of the game. Tokens are not stored but made from the account when
 * needed.
 */
#include "platform/standin/stand_in_logins.h"

#include "platform/crypto.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/standin/test_accounts.h"
#include "platform/standin/test_sheet.h"
#include "platform/url.h"

namespace dwellmix {
namespace {

constexpr char kFacebookAccountKey[] = "standin_facebook_account";
constexpr char kTrackingKey[] = "standin_tracking_status";
constexpr float kGraphTimeoutSeconds = 20;

/// Offers the test accounts, and keeps the chosen one under `key`.
void AskForAccount(std::string title, const char* key, const std::function<void(const Result<TestAccount>&)>& done) {
    std::vector<TestChoice> choices;
    for (const TestAccount& account : TestAccounts()) {
        // The sheet is answered after this function has returned, so `[=]` copies the account and
        // `done`. `key` is copied only as a pointer, and must point to text that stays.
        choices.push_back({account.id, Translate("txt_test_continue_as", account.name), [=] {
                               // Stored before `done` runs, so that a callback which asks for the
                               // access token already gets the new account's.
                               platform::Prefs().SetString(key, account.id);
                               done(account);
                           }});
    }
    // Neither this nor the failure touches the stored key, so an earlier choice stays.
    choices.push_back(TestChoice::Cancel([done] { done(Failure{"Canceled by the player"}); }));
    choices.push_back(TestChoice::Fail([done] { done(Failure{"Failed as the test sheet was told to"}); }));
    ShowTestSheet(std::move(title), Translate("txt_test_login"), std::move(choices));
}

}  // namespace

void StandInFacebook::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    onHideGame_ = std::move(onHideGame);
    platform::MainThread().Post(std::move(onInitComplete));
}

void StandInFacebook::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                               std::function<void()> done) {
    // Before `Init`, `done` still runs but no sheet appears, so a caller is not left waiting.
    if (!IsInitialized()) return platform::MainThread().Post(std::move(done));
    onHideGame_(false);
    AskForAccount(Translate("txt_login_facebook"), kFacebookAccountKey, [this, done](const auto& account) {
        if (!account) LogInfo("Facebook login: {}", account.Error());
        // Told true whether or not the login worked, and before `done`, so the game is back when
        // the caller goes on.
        onHideGame_(true);
        done();
    });
}

void StandInFacebook::LogOut() {
    // This alone signs the player out, since `AccessToken` reads the key at each call.
    platform::Prefs().DeleteKey(kFacebookAccountKey);
}

std::string StandInFacebook::AccessToken() const {
    // With no stored id, or one that is no test account's, the token is empty.
    const TestAccount* account = FindTestAccount(platform::Prefs().GetString(kFacebookAccountKey));
    return account ? ProviderToken{account}.Text(ProviderToken::kFacebook) : "";
}

WebRequest StandInFacebook::GraphGet(const std::string& query) {
    // The token joins a query that is there or starts one: "/me?fields=name" gets `&`, and
    // "/me/picture" gets `?`.
    const std::string url = fmt::format("{}{}{}access_token={}", platform::Settings().Server("graphUrl"), query,
                                        query.find('?') == query.npos ? '?' : '&', EscapeUrl(AccessToken()));
    return platform::Http().Send(HttpRequest::Get(url, kGraphTimeoutSeconds));
}

void StandInApple::LoginWithAppleId(const AppleLoginOptions& options,
                                    std::function<void(const Result<AppleIdCredential>&)> done) {
    // The nonce is copied, as `options` need not live until the player answers. It goes into the
    // identity token along with the account.
    AskForAccount(Translate("txt_login_apple"), kAccountKey, [nonce = options.nonce, done](const auto& account) {
        if (!account) return done(Failure{account.Error()});
        done(AppleIdCredential{account->id, ProviderToken{&*account, nonce}.Text(ProviderToken::kApple),
                               "test-code~" + SecureRandomToken()});
    });
}

void StandInApple::GetCredentialState(const std::string& user,
                                      std::function<void(const Result<CredentialState>&)> done) {
    using enum CredentialState;
    const bool agreed = platform::Prefs().GetString(kAccountKey) == user;
    // An id that is no test account's is not found, whatever is stored. A known one is authorized
    // only while it is the last chosen: after a sign-in with a second account, the first is
    // revoked.
    const CredentialState state = !FindTestAccount(user) ? NotFound : agreed ? Authorized : Revoked;
    platform::MainThread().Post([done, state] { done(state); });
}

AuthorizationStatus StandInTracking::Status() const {
    return AuthorizationStatus(platform::Prefs().GetInt(kTrackingKey));
}

void StandInTracking::Request(std::function<void(AuthorizationStatus)> done) {
    using enum AuthorizationStatus;
    // Once allowed or denied, the player is not asked again, and the stored answer comes back
    // through the main thread.
    if (Status() != NOT_DETERMINED) return platform::MainThread().Post([done, status = Status()] { done(status); });
    // Makes the action for one button: it stores that status, then reports it. Cancelling stores
    // `NOT_DETERMINED`, so the next request shows the sheet again.
    const auto answer = [done](AuthorizationStatus status) {
        return [done, status] {
            platform::Prefs().SetInt(kTrackingKey, int(status));
            done(status);
        };
    };
    ShowTestSheet(Translate("txt_test_tracking_title"), Translate("txt_test_tracking"),
                  {{"Allow", Translate("txt_test_allow"), answer(AUTHORIZED)},
                   {"Deny", Translate("txt_test_deny"), answer(DENIED)},
                   TestChoice::Cancel(answer(NOT_DETERMINED))});
}

std::string StandInTracking::AdvertisingIdentifier() const {
    // `:d` prints the comparison as a digit, so the identifier ends in 1 when tracking is allowed
    // and is all zeros otherwise.
    return fmt::format("00000000-0000-0000-0000-00000000000{:d}", Status() == AuthorizationStatus::AUTHORIZED);
}

}  // namespace dwellmix
