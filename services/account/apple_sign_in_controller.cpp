/*
 * Obtains an Apple identity token and passes it with a raw nonce to the cloud's sign-in. A login
 * the player asks for opens Apple's sheet and stores the token and code it returns. The quick
 * login only asks for the state of the remembered user id and, when that is authorized, reads the
 * token and code back from secure storage. Both begin with `BeginLogin`, because the later answers
 * are wrapped by `DuringLogin`. `AuthAppleIDCallBack` takes over once the cloud has answered.
 */
#include "services/account/apple_sign_in_controller.h"

#include "platform/crypto.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/secure_storage.h"
#include "services/account/database_controller.h"

namespace dwellmix {
namespace {

constexpr int kNonceLength = 32;
constexpr std::size_t kBatchBytes = 16;
constexpr std::string_view kNonceLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
static_assert(kNonceLetters.size() == 64);

DatabaseController& Database() {
    return DatabaseController::Instance();
}

void SignIn(const CloudCredential& credential, bool ignoreCheckData) {
    Database().SignInToCloud(credential,
                             [=](const auto& user) { Database().AuthAppleIDCallBack(user, ignoreCheckData); });
    // Flushes the preferences, among them the Apple user id that the sheet's answer has just set.
    platform::Prefs().Save();
}

}  // namespace

Result<std::string> AppleSignInController::GenerateRandomString(int length) {
    if (length <= 0) return Failure{"Expected nonce to have positive length"};
    std::string nonce;
    while (std::ssize(nonce) < length) {
        for (const unsigned char byte : SecureRandomBytes(kBatchBytes)) {
            // A byte of 64 or more is dropped, which leaves each letter equally likely. A quarter
            // of the bytes pass, so a batch of 16 gives 4 letters on average and a nonce of 32
            // takes about eight batches. The second test stops within a batch once the length is
            // reached.
            if (byte < kNonceLetters.size() && std::ssize(nonce) < length) nonce += kNonceLetters[byte];
        }
    }
    return nonce;
}

std::string AppleSignInController::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return Sha256Hex(rawNonce);
}

void AppleSignInController::PerformLoginWithAppleIdAndFirebase() {
    Database().BeginLogin(false);
    Database().SpawnLoadingOverlay();
    if (!platform::AppleSignIn().IsCurrentPlatformSupported()) return Database().GiveUpLogin();

    // Dereferenced without a check, since the generator fails only for a length that is not
    // positive.
    const std::string rawNonce = *GenerateRandomString(kNonceLength);
    // Takes the nonce by value, because the answer can come after this method has returned. The
    // cloud hashes the raw nonce and compares it with the hash Apple put in the token, so both
    // must stem from this one string.
    const auto onAnswer = [this, rawNonce](const Result<AppleIdCredential>& credential) {
        if (!credential) {
            LogInfo("Sign in with Apple: {}", credential.Error());
            return Database().GiveUpLogin();
        }
        // `AttemptQuickLogin` asks Apple about this id on a later run.
        platform::Prefs().SetString(AppleUserIdKey, credential->user);
        PerformFirebaseAuthentication(&*credential, rawNonce, false);
    };
    platform::AppleSignIn().LoginWithAppleId(
        {.includeFullName = true, .includeEmail = true, .nonce = GenerateSHA256NonceFromRawNonce(rawNonce)},
        Database().DuringLogin(onAnswer));
}

void AppleSignInController::PerformFirebaseAuthentication(const AppleIdCredential* appleIdCredential,
                                                          const std::string& rawNonce, bool ignoreCheckData) {
    ISecureStorage& storage = platform::SecureStorage();
    // The pointer is used only inside this branch, so it may point into the argument of a
    // callback.
    if (appleIdCredential) {
        const auto& [user, token, code] = *appleIdCredential;
        storage.Write(kTokenKey, token);
        storage.Write(kCodeKey, code);
        return SignIn(CloudCredential::Apple(token, rawNonce, code), ignoreCheckData);
    }
    // The reads are chained: the code is read only after a token has been found, so `SignIn` has
    // both. An empty token means that none is kept.
    const auto withToken = [=, &storage](const std::string& token) {
        if (token.empty()) {
            LogWarning("The silent login has no Apple account to log in with: no identity token is kept");
            return Database().GiveUpLogin();
        }
        storage.Read(kCodeKey, Database().DuringLogin([=](const std::string& code) {
            SignIn(CloudCredential::Apple(token, rawNonce, code), ignoreCheckData);
        }));
    };
    storage.Read(kTokenKey, Database().DuringLogin(withToken));
}

void AppleSignInController::AttemptQuickLogin() {
    // Passing true marks the login as silent: no overlay is shown, and the save is not written
    // first.
    Database().BeginLogin(true);
    if (!platform::AppleSignIn().IsCurrentPlatformSupported()) return Database().GiveUpLogin();
    platform::AppleSignIn().GetCredentialState(
        platform::Prefs().GetString(AppleUserIdKey),
        Database().DuringLogin([this](const auto& state) { OnCredentialState(state); }));
}

void AppleSignInController::OnCredentialState(const Result<CredentialState>& state) {
    if (!state) {
        LogWarning("Quick Login Failed {}", state.Error());
        return Database().GiveUpLogin();
    }
    // The quick login is silent: where only Apple's sheet could go on, the player, who asked for nothing, is not asked.
    switch (*state) {
        case CredentialState::Revoked:
            LogWarning("The silent login has no Apple account to log in with: the user id was revoked");
            return Database().GiveUpLogin();
        case CredentialState::NotFound:
            LogWarning("The silent login has no Apple account to log in with: the user id was not found");
            return Database().GiveUpLogin();
        case CredentialState::Authorized:
            LogInfo("{}", platform::Prefs().GetString(AppleUserIdKey));
            return PerformFirebaseAuthentication(nullptr, *GenerateRandomString(kNonceLength), true);
        case CredentialState::Transferred: return;
    }
}

}  // namespace dwellmix
