// The cloud's authentication and realtime database, in Firebase's REST forms. It is called on the main thread; answers
// arrive on the courier's, and are handed to their callbacks through the main thread's queue, in order.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/result.h"

namespace dwellmix {

class ICourier;
class MainThreadQueue;

/// What an identity provider vouches for the player with. It is a secret.
struct CloudCredential {
    std::string postBody;

    static CloudCredential Facebook(const std::string& accessToken);
    static CloudCredential Apple(const std::string& identityToken, const std::string& rawNonce,
                                 const std::string& authorizationCode);
};

struct CloudUser {
    std::string UserId;
    std::string Email;
};

/// Nobody is signed in at the start of a run. No error text quotes a token, an address or an answer.
class CloudClient {
public:
    /// JSON text; nothing when the child does not exist.
    using Snapshot = std::optional<std::string>;

    CloudClient(ICourier& courier, MainThreadQueue& mainThread) : courier_(courier), mainThread_(mainThread) {}

    /// A failure leaves whoever was signed in.
    void SignIn(const CloudCredential& credential, std::function<void(const Result<CloudUser>&)> done);
    /// Null while nobody is signed in.
    const CloudUser* CurrentUser() const;

    /// Both are about a child of the database's root, and renew the user's token when it has run out.
    void Read(const std::string& child, std::function<void(const Result<Snapshot>&)> done);
    /// A failure is only logged.
    void Write(const std::string& child, std::string json);

private:
    class Session;

    ICourier& courier_;
    MainThreadQueue& mainThread_;
    std::shared_ptr<Session> session_;
};

struct HttpResponse;
/// What failed, with the service's own code for it, such as "HTTP status 400: INVALID_IDP_RESPONSE". The rest of a
/// refusal is left out, since it may quote the token that was refused.
std::string ExplainRefusal(const HttpResponse& response);

class SettingsTable;
/// Says so when a real server is named without the key that it asks every request for.
std::optional<std::string> MissingApiKeyWarning(const SettingsTable& settings);

namespace platform {
CloudClient& Cloud();
}

}  // namespace dwellmix
